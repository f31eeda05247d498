#pragma once
// A filled rectangle: the simplest object that can be seen and hit.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/sprite.h"

namespace tg::testing_shapes {

inline std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h,
                                   std::uint32_t rgb = 0x00FF00) {
    auto s = make<Sprite>(name);
    s->graphics.beginFill(rgb);
    s->graphics.drawRect(0, 0, w, h);
    s->setPosition(x, y);
    return s;
}

} // namespace tg::testing_shapes
