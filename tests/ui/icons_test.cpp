// The icon table: every icon has its own name and paints ink inside the box
// it is given, centred and scaled to the box's shorter side.
#include <gtest/gtest.h>

#include <cairo.h>

#include <set>
#include <string>

#include "ui/icons.h"

namespace tg {
namespace {

struct Ink {
    int count = 0;
    int outside = 0;
};

// Paints one icon into a 64 x 40 surface, in a box of `box`, and counts the
// inked pixels inside and outside the box's centred square.
Ink inkOf(IconId id, const Rect& box)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 40);
    cairo_t* cr = cairo_create(s);
    paintIcon(cr, id, box, Colour::hex(0x000000));
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const double side = std::min(box.width, box.height);
    const Rect square{box.x + (box.width - side) / 2, box.y + (box.height - side) / 2, side, side};
    Ink ink;
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) {
            const auto px = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
            if ((px >> 24) == 0) continue;
            ++ink.count;
            if (!square.contains(x + 0.5, y + 0.5)) ++ink.outside;
        }
    cairo_surface_destroy(s);
    return ink;
}

TEST(Icons, EveryIconHasItsOwnName)
{
    std::set<std::string> names;
    for (int i = 0; i <= iconCount; ++i) {
        const std::string n = iconName(static_cast<IconId>(i));
        EXPECT_NE(n, "?") << i;
        EXPECT_TRUE(names.insert(n).second) << n;
    }
}

TEST(Icons, EachPaintsInsideItsBoxOnly)
{
    for (int i = 1; i <= iconCount; ++i) {
        const auto id = static_cast<IconId>(i);
        const Ink ink = inkOf(id, {12, 4, 48, 32}); // a wide box: the icon stands in its middle 32 x 32
        EXPECT_GT(ink.count, 32 * 32 / 20) << iconName(id);
        EXPECT_EQ(ink.outside, 0) << iconName(id);
    }
    EXPECT_EQ(inkOf(IconId::None, {0, 0, 40, 40}).count, 0);
    EXPECT_EQ(inkOf(IconId::Star, {0, 0, 0, 40}).count, 0) << "an empty box paints nothing";
}

} // namespace
} // namespace tg
