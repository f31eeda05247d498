/*
 * Checks BitmapData by writing or drawing a few pixels and reading them back as 0xAARRGGBB values.
 * The first tests set and copy pixels directly, the next pass them through a PNG file, and the
 * later ones rasterise a Sprite's graphics into a bitmap. Each test builds its own bitmaps, and
 * those that write a file remove it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/bitmap.h"
#include "platform/sprite.h"
#include "platform/stage.h"

using namespace tg;

namespace {
// The process id keeps test programs running at the same time from writing to each other's files.
// Within one process, each test must pass a different name.
std::filesystem::path tempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("tg_bitmap_" + std::to_string(::getpid()) + "_" + name);
}
} // namespace

TEST(Bitmap, PixelsReadBackUnpremultipliedAndTransparentIsZero) {
    BitmapData b(4, 4);
    EXPECT_EQ(b.getPixel32(0, 0), 0u);
    b.setPixel32(1, 1, 0xFF336699);
    b.setPixel32(2, 2, 0x80FF0000);
    b.setPixel32(3, 3, 0x00FFFFFF);
    EXPECT_EQ(b.getPixel32(1, 1), 0xFF336699u);
    const std::uint32_t half = b.getPixel32(2, 2);
    EXPECT_EQ(half >> 24, 0x80u);
    // Colour kept multiplied by its alpha loses precision at half alpha, so the red channel may
    // come back up to 2 off.
    EXPECT_NEAR(static_cast<int>((half >> 16) & 0xFF), 0xFF, 2);
    EXPECT_EQ(b.getPixel32(3, 3), 0u) << "fully transparent reads as 0";
    EXPECT_EQ(b.getPixel32(-1, 0), 0u);
    EXPECT_EQ(b.getPixel32(4, 0), 0u);
}

TEST(Bitmap, FillCopyRectAndCopyPixels) {
    BitmapData sheet(20, 10);
    sheet.fillRect(5, 0, 5, 5, 0xFF00FF00);
    auto piece = sheet.copyRect(5, 0, 5, 5);
    ASSERT_EQ(piece->width(), 5);
    EXPECT_EQ(piece->getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_EQ(piece->getPixel32(4, 4), 0xFF00FF00u);
    BitmapData dst(10, 10, 0xFFFFFFFF);
    // Copies source columns 4 to 6 of row 0 to columns 0 to 2 of row 9. Column 4 lies just left of
    // the green square and is transparent, so it must wipe out the white below it; column 5 is the
    // first green one.
    dst.copyPixels(sheet, 4, 0, 3, 1, 0, 9);
    EXPECT_EQ(dst.getPixel32(0, 9), 0u) << "copying replaces, transparent included";
    EXPECT_EQ(dst.getPixel32(1, 9), 0xFF00FF00u);
    // A rectangle reaching past the sheet is cut to it.
    auto edge = sheet.copyRect(18, 8, 5, 5);
    EXPECT_EQ(edge->getPixel32(0, 0), 0u);
}

TEST(Bitmap, PngRoundTripKeepsEveryPixel) {
    // Three pixels get opaque colours and the other three stay transparent, so the comparison
    // below covers both kinds.
    BitmapData b(3, 2);
    b.setPixel32(0, 0, 0xFFB09383);
    b.setPixel32(1, 0, 0xFF000000);
    b.setPixel32(2, 1, 0xFFFFFFFF);
    const auto file = tempFile("rt.png");
    ASSERT_TRUE(b.savePng(file));
    auto back = BitmapData::loadPng(file);
    ASSERT_TRUE(back);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(back->getPixel32(x, y), b.getPixel32(x, y)) << x << "," << y;
    std::filesystem::remove(file);
}

TEST(Bitmap, LoadingAMissingOrBrokenPngGivesNull) {
    EXPECT_EQ(BitmapData::loadPng("/nonexistent/x.png"), nullptr);
    const auto file = tempFile("broken.png");
    { std::FILE* f = std::fopen(file.c_str(), "w"); std::fputs("not a png", f); std::fclose(f); }
    EXPECT_EQ(BitmapData::loadPng(file), nullptr);
    std::filesystem::remove(file);
}

TEST(Bitmap, DrawAnObjectWithATint) {
    auto s = make<Sprite>();
    s->graphics.beginFill(0xFFFFFF);
    s->graphics.drawRect(0, 0, 4, 4);
    BitmapData plain(8, 8), tinted(8, 8);
    plain.draw(*s);
    tinted.draw(*s, Matrix{}, 0xFF3366CCu);
    EXPECT_EQ(plain.getPixel32(1, 1), 0xFFFFFFFFu);
    // The mask drops alpha and compares colour alone. The shape is white, so the tint must come
    // out unchanged.
    EXPECT_EQ(tinted.getPixel32(1, 1) & 0xFFFFFF, 0x3366CCu);
    EXPECT_EQ(tinted.getPixel32(6, 6), 0u);
}

// A tinted drawing takes the same place and size as a plain one under any matrix.
TEST(Bitmap, ATintedDrawingIsScaledAndMovedLikeAPlainOne) {
    auto s = make<Sprite>();
    s->graphics.beginFill(0xFFFFFF);
    s->graphics.drawRect(1, 1, 48, 48);
    // The scales 1.16 and 0.58 put the square's edges between pixels: 1.16 takes 1..49 to
    // 1.16..56.84. Partly covered edge pixels would reveal a tinted drawing that is placed or
    // rounded differently.
    for (const Matrix& m : {Matrix{1.16, 0, 0, 1.16, 0, 0}, Matrix{0.58, 0, 0, 0.58, 3, 2}, Matrix{1, 0, 0, 1, 5, 0}}) {
        BitmapData plain(64, 64), tinted(64, 64);
        plain.draw(*s, m);
        tinted.draw(*s, m, 0xFF3366CCu);
        // Only alpha is compared, because the tint is meant to change the colours.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                ASSERT_EQ(tinted.getPixel32(x, y) >> 24, plain.getPixel32(x, y) >> 24) << m.a << " at " << x << "," << y;
    }
}

TEST(Bitmap, BitmapFillIsDrawnWithoutSmoothing) {
    auto pic = std::make_shared<BitmapData>(2, 1);
    pic->setPixel32(0, 0, 0xFF000000);
    pic->setPixel32(1, 0, 0xFFFFFFFF);
    auto s = make<Sprite>();
    Matrix m;
    // Each source pixel becomes 10 wide, so black covers columns 0 to 9 and white 10 to 19. The
    // checks on columns 9 and 10 pin the seam.
    m.a = 10;
    m.d = 10;
    s->graphics.beginBitmapFill(pic, m);
    s->graphics.drawRect(0, 0, 20, 10);
    BitmapData out(20, 10);
    out.draw(*s);
    // Every pixel is one of the two source colours: no blended edge at the seam.
    for (int x = 0; x < 20; ++x) {
        const std::uint32_t p = out.getPixel32(x, 5);
        EXPECT_TRUE(p == 0xFF000000u || p == 0xFFFFFFFFu) << std::hex << p << " at " << x;
    }
    EXPECT_EQ(out.getPixel32(9, 5), 0xFF000000u);
    EXPECT_EQ(out.getPixel32(10, 5), 0xFFFFFFFFu);
}

TEST(Bitmap, DisposedBitmapReadsEmptyAndIgnoresWrites) {
    BitmapData b(2, 2, 0xFF112233);
    b.dispose();
    // Writing after dispose must neither crash nor bring the pixels back.
    b.setPixel32(0, 0, 0xFFFFFFFF);
    EXPECT_EQ(b.getPixel32(0, 0), 0u);
}
