// Pet photos, the pictures players will drop most: an animal off-centre on
// a cluttered ground (a wall and a floor, grass, a checked blanket, a sofa)
// with grain. Each becomes a fair puzzle that shows the pet, not the
// clutter; grounds with no pet, or one too faint to tell, are refused.
#include "content/picture_puzzle.h"

#include <gtest/gtest.h>

#include "support/pet_photos.h"

using namespace tg;
using content::PictureVerdict;

namespace {

content::Bitmap bitmapOf(const tg::testing::PetScene& s)
{
    content::Bitmap b(s.width, s.height);
    b.pixels = tg::testing::drawPetScene(s);
    return b;
}

// The pet's own mask at a grid's size, fitted as the answer is: its
// bounding box, the longer side edge to edge.
struct Overlap {
    double onPet = 0;     // share of filled cells the pet covers at least a quarter
    double petFilled = 0; // share of the cells the pet covers three quarters that are filled
};

Overlap overlap(const tg::testing::PetScene& s, const content::PicturePuzzle& p)
{
    // The pet's pixels, and their bounding box in the picture.
    const int w = s.width, h = s.height;
    std::vector<char> pet(std::size_t(w) * std::size_t(h), 0);
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double u = ((x + 0.5) / w - s.boxX) / s.boxW, v = ((y + 0.5) / h - s.boxY) / s.boxH;
            if (u < 0 || u > 1 || v < 0 || v > 1 || !s.shape(u, v)) continue;
            pet[std::size_t(y * w + x)] = 1;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    const int side = std::max(x1 - x0 + 1, y1 - y0 + 1);
    const int sx = x0 - (side - (x1 - x0 + 1)) / 2, sy = y0 - (side - (y1 - y0 + 1)) / 2;
    int filled = 0, filledOnPet = 0, petCells = 0, petCellsFilled = 0;
    for (int cy = 0; cy < p.size; ++cy)
        for (int cx = 0; cx < p.size; ++cx) {
            int in = 0, all = 0;
            for (int y = sy + cy * side / p.size; y < sy + (cy + 1) * side / p.size; ++y)
                for (int x = sx + cx * side / p.size; x < sx + (cx + 1) * side / p.size; ++x) {
                    ++all;
                    if (x >= 0 && y >= 0 && x < w && y < h) in += pet[std::size_t(y * w + x)];
                }
            const bool touched = in * 4 >= all, covered = in * 4 >= all * 3;
            const bool on = p.answer.cells[std::size_t(cy * p.size + cx)] != 0;
            filled += on, filledOnPet += on && touched, petCells += covered, petCellsFilled += on && covered;
        }
    return {filled ? double(filledOnPet) / filled : 0, petCells ? double(petCellsFilled) / petCells : 0};
}

std::string picture(const content::PicturePuzzle& p)
{
    std::string s;
    for (int y = 0; y < p.size; ++y) {
        for (int x = 0; x < p.size; ++x) s += p.answer.cells[std::size_t(y * p.size + x)] ? '#' : '.';
        s += '\n';
    }
    return s;
}

}  // namespace

TEST(PetPhotos, APetOnAClutteredGroundBecomesAFairPuzzleOfThePet)
{
    for (const tg::testing::PetScene& s : tg::testing::petPhotos()) {
        SCOPED_TRACE(s.name);
        const content::PicturePuzzle p = content::makePicturePuzzle(bitmapOf(s));
        EXPECT_EQ(int(p.verdict), int(PictureVerdict::Made)) << p.why;
        if (p.verdict != PictureVerdict::Made) continue;
        const solver::Report r = solver::analyse(p.answer);
        EXPECT_EQ(r.verdict, solver::Verdict::Unique);
        EXPECT_TRUE(r.lineSolvable);
        EXPECT_LE(p.changed, content::repairBudget(p.size));
        const Overlap o = overlap(s, p);
        EXPECT_GE(o.onPet, 0.9) << "the filled cells lie on the pet, not the clutter\n" << picture(p);
        EXPECT_GE(o.petFilled, 0.8) << "and cover most of it\n" << picture(p);
    }
}

TEST(PetPhotos, NoPetOrOneTooFaintIsRefused)
{
    const PictureVerdict expected[] = {PictureVerdict::Busy, PictureVerdict::Busy, PictureVerdict::Busy,
                                       PictureVerdict::LowContrast};
    const auto scenes = tg::testing::petlessPhotos();
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        SCOPED_TRACE(scenes[i].name);
        const content::PicturePuzzle p = content::makePicturePuzzle(bitmapOf(scenes[i]));
        EXPECT_EQ(int(p.verdict), int(expected[i])) << p.why << "\n" << (p.verdict == PictureVerdict::Made ? picture(p) : "");
        EXPECT_FALSE(p.why.empty());
    }
}
