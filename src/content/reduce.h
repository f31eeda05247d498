// Picture to puzzle grid: find the subject against its background, fit it
// to the square and average it into cells. Pure pixels in, numbers out: no
// drawing library and no files, so the content tools and the game share it.
#pragma once

#include "solver/solver.h"

#include <cstdint>
#include <vector>

namespace tg::content {

// 32-bit ARGB pixels, straight (not premultiplied) alpha, row-major.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint32_t& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// What the subject stands out from. A picture whose border is mostly
// transparent is cut out already; otherwise the border's commonest colour
// is the backdrop and whatever differs from it is the subject.
struct Background {
    bool transparent = true;
    uint32_t colour = 0;  // opaque ARGB when not transparent
    // More colours the backdrop shows (a photo's floor and wall): a pixel
    // near any of them is backdrop too.
    std::vector<uint32_t> more;
};
Background findBackground(const Bitmap& picture);
// For photos: the commonest colours of the border, each showing on a good
// part of it, rather than the one commonest. A cut-out is as findBackground.
Background findPhotoBackground(const Bitmap& picture);
// Share of the picture's border that is subject against that backdrop: a
// subject that stands out leaves most of the border to its background.
double borderSubjectShare(const Bitmap& picture, const Background& backdrop);

// One size x size square of cells, row-major.
struct Cells {
    int size = 0;
    std::vector<double> coverage;   // share of each cell the subject covers, 0..1
    std::vector<int> paletteClass;  // index into palette, -1 where the subject is absent
    std::vector<uint32_t> palette;  // the subject's main colours (opaque ARGB), commonest first
    std::vector<double> paletteShare;  // each colour's share of the subject
};

// Averages the subject into cells. Its bounding box is fitted to the
// square, the longer side edge to edge and centred the other way, so no
// cell is spent on margin. A picture with no subject gives empty cells.
Cells reduce(const Bitmap& picture, int size);
Cells reduce(const Bitmap& picture, int size, const Background& backdrop);

// Filled where the subject covers a cell at least `cut`, except cells whose
// palette class is in `drop`: leaving an inner colour empty lets eyes,
// windows and stripes show.
solver::Grid threshold(const Cells& cells, double cut, const std::vector<int>& drop = {});

int colourDistance2(uint32_t a, uint32_t b);

}  // namespace tg::content
