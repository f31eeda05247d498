#pragma once
// Where the hamsters of the yard stand: random places inside the lawn whose
// bounding boxes never overlap. Pure geometry, so it is tested on its own.
#include <functional>
#include <span>
#include <vector>

#include "platform/geometry.h"

namespace tg {

// Uniform in [0, 1).
using Random01 = std::function<double()>;

class YardPlacer {
public:
    // A few plain random tries come first, as cheap as they are lively; then a
    // scan of every free spot on this step picks one of those at random.
    static constexpr int kRandomTries = 6;
    static constexpr double kScanStep = 4;
    static constexpr int kPasses = 12;

    explicit YardPlacer(Rect area) : area_(area) {}
    const Rect& area() const { return area_; }

    // Origins for objects whose boxes (relative to their origins) are `boxes`,
    // in order. Each box ends up inside the area and clear of all the others
    // whenever they fit on a grid of the largest box; beyond that (far more
    // hamsters than the lawn holds) the last try is returned as it is.
    std::vector<Point> place(std::span<const Rect> boxes, const Random01& random) const;

    // One object against those already placed (boxes in area space); false
    // when no free spot is left.
    bool placeOne(const Rect& box, std::span<const Rect> placed, const Random01& random, Point& out) const;

private:
    bool gridPlace(std::span<const Rect> boxes, const Random01& random, std::vector<Point>& out) const;
    Rect area_;
};

} // namespace tg
