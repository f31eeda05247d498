// Reading the player's picture files: the four formats, shrunk as they are
// decoded, and every kind of bad file refused with its reason.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/picture_file.h"

using namespace tg;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(TG_SOURCE_DIR) / "tests/platform/fixtures";

// cairo calls this for each piece of the PNG it writes, so the pieces are appended to the string
// behind out. A status other than success would stop the writing.
cairo_status_t toString(void* out, const unsigned char* data, unsigned int n)
{
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), n);
    return CAIRO_STATUS_SUCCESS;
}

// A w x h PNG: an opaque left half of `left`, a right half half-transparent red.
std::string png(int w, int h, uint32_t left)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, ((left >> 16) & 255) / 255.0, ((left >> 8) & 255) / 255.0, (left & 255) / 255.0);
    cairo_rectangle(cr, 0, 0, w / 2, h);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 0, 0, 0.5);
    // An odd w leaves its extra column to this half, so the two halves cover the picture.
    cairo_rectangle(cr, w / 2, 0, w - w / 2, h);
    cairo_fill(cr);
    cairo_destroy(cr);
    std::string out;
    cairo_surface_write_to_png_stream(s, toString, &out);
    cairo_surface_destroy(s);
    return out;
}

std::string jpeg(int w, int h)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 30, 90, 200));
    // IMG_SaveJPG takes a file name, so the bytes go through a temporary file, which is removed
    // once read.
    const std::string file = (std::filesystem::temp_directory_path() / "tg-picture-test.jpg").string();
    IMG_SaveJPG(s, file.c_str(), 90);
    SDL_FreeSurface(s);
    std::ifstream in(file, std::ios::binary);
    std::string out((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(file);
    return out;
}

std::string fixture(const char* name)
{
    std::ifstream in(kFixtures / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The check sum PNG uses, one bit at a time: it starts from all ones, folds in each byte from the
// low end and is inverted at the end.
uint32_t crc32(const std::string& bytes, size_t from, size_t n)
{
    uint32_t c = 0xffffffffu;
    for (size_t i = from; i < from + n; ++i) {
        c ^= static_cast<unsigned char>(bytes[i]);
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

// The PNG with its header's size changed (and the header's check sum made
// good again, so only the size is wrong).
std::string claimingSize(std::string bytes, uint32_t w, uint32_t h)
{
    // PNG stores the width at bytes 16 to 19 and the height at 20 to 23, high byte first: 60000 is
    // written as 00 00 ea 60.
    for (int i = 0; i < 4; ++i) {
        bytes[size_t(16 + i)] = char(w >> (24 - 8 * i));
        bytes[size_t(20 + i)] = char(h >> (24 - 8 * i));
    }
    // The sum covers the 4 bytes of the chunk's name and its 13 bytes of data, 17 from byte 12,
    // and is stored right after them at 29.
    const uint32_t c = crc32(bytes, 12, 17);
    for (int i = 0; i < 4; ++i) bytes[size_t(29 + i)] = char(c >> (24 - 8 * i));
    return bytes;
}

} // namespace

TEST(PictureFile, EachFormatIsReadAndShrunkByItsAreas)
{
    // 600 x 300, cut to at most 100 a side: 100 x 50, each pixel the mean of a 6 x 6 block.
    const PictureFile p = readPictureBytes(png(600, 300, 0x2040c0), 100);
    // Stops here on failure, since the pixel reads below need a filled array.
    ASSERT_EQ(p.problem, PictureFileProblem::None) << p.detail;
    EXPECT_STREQ(p.format, "PNG");
    // width is the file's own size, while smallWidth is that of the pixels returned.
    EXPECT_EQ(p.width, 600);
    EXPECT_EQ(p.smallWidth, 100);
    EXPECT_EQ(p.smallHeight, 50);
    EXPECT_EQ(p.pixels[0], 0xff2040c0u);
    // Half-transparent red stays red: a clear pixel gives no colour to the mean.
    const uint32_t right = p.pixels[99];
    // Index 99 is the last pixel of the first row, well inside the right half; half of 255 is
    // about 128.
    EXPECT_NEAR(int(right >> 24), 128, 2);
    EXPECT_EQ(right & 0xffffff, 0xff0000u);

    struct Format {
        const char* name;
        std::string bytes;
        long long width, height;
    } formats[] = {
        {"JPEG", jpeg(320, 200), 320, 200},
        {"WebP", fixture("disc.webp"), 12, 8},
        {"WebP", fixture("disc-lossy.webp"), 12, 8},
        // The first frame of a one-pixel GIF, its one colour clear.
        {"GIF", std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x01\x00\x00\x00\x00"
                            ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;", 43), 1, 1},
    };
    for (const Format& f : formats) {
        SCOPED_TRACE(f.name);
        // 400 is more than the longest side in the list, so nothing is shrunk and the small size
        // equals the file's own.
        const PictureFile r = readPictureBytes(f.bytes, 400);
        ASSERT_EQ(r.problem, PictureFileProblem::None) << r.detail;
        EXPECT_STREQ(r.format, f.name);
        EXPECT_EQ(r.width, f.width);
        EXPECT_EQ(r.height, f.height);
        EXPECT_EQ(r.smallWidth, f.width);
        EXPECT_EQ(r.pixels.size(), size_t(f.width * f.height));
    }
}

TEST(PictureFile, BadFilesAreRefusedWithTheirReason)
{
    const std::string good = png(64, 48, 0x804020);
    const auto dir = std::filesystem::temp_directory_path() / "tg-picture-bad";
    std::filesystem::create_directories(dir);
    // Both false sizes have a valid check sum. 60000 x 60000 is refused as too large, while 4000 x
    // 3000 is allowed as a size and fails because the data does not fill it. Cutting at 20 bytes
    // stops just after the width.
    struct Bad {
        const char* name;
        std::string bytes;
        PictureFileProblem problem;
    } cases[] = {
        {"a text file named .png", "just some words, not a picture\n", PictureFileProblem::NotAPicture},
        {"an empty file", "", PictureFileProblem::NotAPicture},
        {"a truncated PNG", good.substr(0, good.size() / 2), PictureFileProblem::Damaged},
        {"a PNG cut inside its header", good.substr(0, 20), PictureFileProblem::Damaged},
        {"a header claiming 60000 x 60000", claimingSize(good, 60000, 60000), PictureFileProblem::TooLarge},
        {"a header claiming a size it does not hold", claimingSize(good, 4000, 3000), PictureFileProblem::Damaged},
        {"a truncated JPEG", jpeg(320, 200).substr(0, 300), PictureFileProblem::Damaged},
        {"a JPEG with no frame header", std::string("\xff\xd8\xff\xd9", 4), PictureFileProblem::Damaged},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir / "picture.png";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before it is read. The name ends in .png even for the JPEGs and the text, so the kind
        // must be told from the bytes.
        std::ofstream(file, std::ios::binary) << c.bytes;
        const PictureFile r = readPictureFile(file, 256);
        EXPECT_EQ(int(r.problem), int(c.problem)) << r.detail;
        // A refusal comes with a reason and no half-read picture.
        EXPECT_FALSE(r.detail.empty());
        EXPECT_TRUE(r.pixels.empty());
    }
    EXPECT_EQ(readPictureFile(dir / "missing.png", 256).problem, PictureFileProblem::CannotOpen);
    // A path that exists but is a folder is treated like a missing one.
    EXPECT_EQ(readPictureFile(dir, 256).problem, PictureFileProblem::CannotOpen) << "a folder";
    std::filesystem::remove_all(dir);
}
