/*
 * Turns the catalogue XML and the PNG sheets into plain values for the solver, and writes images
 * back to PNG. A row's dataRectangle passes through parseRect into a Rect, and gridOf or
 * pieceCounts then reads that region out of an Image filled by loadPng. Image keeps colours
 * unpremultiplied while cairo keeps them premultiplied, so loadPng and savePng convert in opposite
 * directions. The region readers do no bounds check, so rectInside must hold for a Rect before
 * they use it on an Image.
 */
#include "puzzle_io.h"

#include "cairo_ptr.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <memory>
#include <sstream>

namespace tg::content {

namespace {

// Blank text gives npos for `a` and returns early, since substr would throw on that start. " 12 "
// gives a = 1, b = 2 and so two characters.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

}  // namespace

// `out` is written only once all four fields have passed, so a failed call leaves it alone.
// Negative numbers are accepted here; rectInside is what refuses them.
bool parseRect(const std::string& text, Rect& out) {
    int v[4];
    int n = 0;
    std::stringstream ss(text);
    std::string part;
    while (std::getline(ss, part, ',')) {
        part = trim(part);
        // The count is tested before the write, so a fifth field never lands past the end of `v`.
        // An empty field needs its own test because strtol would read it as 0 with nothing left
        // over.
        if (n >= 4 || part.empty()) return false;
        char* end = nullptr;
        long x = std::strtol(part.c_str(), &end, 10);
        // strtol stops at the first character it can't use, so "5x" leaves "x" and is refused.
        if (*end != 0) return false;
        v[n++] = int(x);
    }
    if (n != 4) return false;
    out = Rect{v[0], v[1], v[2], v[3]};
    return true;
}

std::vector<CatalogueRow> loadCatalogue(const std::string& path, std::string& error) {
    std::vector<CatalogueRow> rows;
    pugi::xml_document doc;
    pugi::xml_parse_result res = doc.load_file(path.c_str());
    if (!res) {
        error = path + ": " + res.description();
        return rows;
    }
    pugi::xml_node root = doc.child("PicrossMap");
    if (!root) {
        error = path + ": no PicrossMap root";
        return rows;
    }
    for (pugi::xml_node n : root.children()) {
        // Non-element nodes carry no attributes. The element's name is not checked, so each
        // element under the root counts as a row.
        if (n.type() != pugi::node_element) continue;
        CatalogueRow row;
        // pugixml gives "" for a missing attribute, so a row without dataRectangle fails in
        // parseRect.
        row.uniqueMapName = n.attribute("uniqueMapName").value();
        row.pixelCategory = n.attribute("pixelCategory").value();
        row.dataRectangle = n.attribute("dataRectangle").value();
        row.titleLabel = n.attribute("titleLabel").value();
        // One bad rectangle drops the whole catalogue, including the rows already read.
        if (!parseRect(row.dataRectangle, row.rect)) {
            error = path + ": bad dataRectangle \"" + row.dataRectangle + "\" in " + row.uniqueMapName;
            return {};
        }
        // Titles are not trimmed: "a, b" gives "a" and " b".
        std::stringstream ss(row.titleLabel);
        std::string part;
        while (std::getline(ss, part, ',')) row.titles.push_back(part);
        rows.push_back(std::move(row));
    }
    return rows;
}

bool loadPng(const std::string& path, Image& out, std::string& error) {
    Surface s(cairo_image_surface_create_from_png(path.c_str()));
    // cairo reports failure through the surface's status, not through a null pointer.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        error = path + ": " + cairo_status_to_string(cairo_surface_status(s.get()));
        return false;
    }
    cairo_surface_flush(s.get());
    int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
    int stride = cairo_image_surface_get_stride(s.get());
    bool hasAlpha = cairo_image_surface_get_format(s.get()) == CAIRO_FORMAT_ARGB32;
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    out.width = w;
    out.height = h;
    out.pixels.assign(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            // Without an alpha channel the top byte means nothing, so alpha is taken as 255.
            // Opaque black then becomes 0xFF000000 and stays distinct from an empty cell.
            uint32_t a = hasAlpha ? p >> 24 : 255;
            if (a == 0) continue;  // fully transparent: value 0
            uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            if (a != 255) {  // undo premultiplication
                // Adding a / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) /
                // 128 = 128.
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            out.pixels[size_t(y) * size_t(w) + size_t(x)] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return true;
}

bool savePng(const std::string& path, const Image& img, std::string& error) {
    Surface s = makeSurface(img.width, img.height);
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot create surface";
        return false;
    }
    cairo_surface_flush(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < img.height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < img.width; ++x) {
            uint32_t p = img.at(x, y), a = p >> 24;
            uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            if (a != 255) {
                // The reverse of loadPng: 128 at alpha 128 gives (16384 + 127) / 255 = 64.
                r = (r * a + 127) / 255;
                g = (g * a + 127) / 255;
                b = (b * a + 127) / 255;
            }
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // cairo must be told of pixels written behind its back before it uses the surface again.
    cairo_surface_mark_dirty(s.get());
    cairo_status_t st = cairo_surface_write_to_png(s.get(), path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        error = path + ": " + cairo_status_to_string(st);
        return false;
    }
    return true;
}

// Grid coordinates start at the region's corner, so cell (0, 0) is pixel (r.x, r.y).
solver::Grid gridOf(const Image& img, const Rect& r) {
    solver::Grid g(r.w, r.h);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) g.set(x, y, img.at(r.x + x, r.y + y) != 0);
    return g;
}

bool rectInside(const Rect& r, int width, int height) {
    // Touching the far edge is allowed: x = 5 with w = 5 fits a width of 10.
    return r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= width && r.y + r.h <= height;
}

bool rectsOverlap(const Rect& a, const Rect& b) {
    // Sharing an edge is no overlap: x = 0, w = 5 and x = 5, w = 5 fail on 5 < 5.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool pieceCounts(const Image& img, const Rect& r) {
    int filled = 0;
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) filled += img.at(r.x + x, r.y + y) != 0;
    // A quarter without division: in a 5 by 5 piece, 7 filled pixels count (28 >= 25) and 6 don't
    // (24).
    return filled * 4 >= r.w * r.h;
}

}  // namespace tg::content
