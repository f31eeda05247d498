#pragma once
// Reading a picture file the player hands the game (PNG, JPEG, WebP, or a
// GIF's first frame). The header is read first, so a file that is no picture
// or claims more than kMaxPicturePixels is refused before any pixel is
// decoded; the decoded picture is then shrunk at once, by averaging areas in
// one pass, so nothing after it ever holds the full-size pixels.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tg {

inline constexpr long long kMaxPicturePixels = 50'000'000;
// A file this large is refused unread (a 50-megapixel photo is far smaller).
inline constexpr std::uintmax_t kMaxPictureFileBytes = 256u << 20;

enum class PictureFileProblem {
    None,
    CannotOpen,   // missing, unreadable, a folder
    NotAPicture,  // none of the four formats
    TooLarge,     // over kMaxPicturePixels (or kMaxPictureFileBytes)
    Damaged,      // truncated, or its data does not hold what its header says
};

struct PictureFile {
    PictureFileProblem problem = PictureFileProblem::None;
    std::string detail;          // why, in a few words, for stderr
    const char* format = "";     // "PNG", "JPEG", "WebP", "GIF"
    long long width = 0, height = 0;  // as the file holds it
    // The picture shrunk so its longer side is at most the side asked for:
    // 32-bit ARGB, straight alpha, row-major.
    int smallWidth = 0, smallHeight = 0;
    std::vector<std::uint32_t> pixels;
};

struct PictureHeader {
    const char* format;
    long long width, height;
};
// The format and size a picture file's first bytes give, or nullopt when
// they are none of the four formats (or too short to tell).
std::optional<PictureHeader> readPictureHeader(const unsigned char* data, std::size_t size);

PictureFile readPictureFile(const std::filesystem::path& file, int maxSide);
PictureFile readPictureBytes(const std::string& bytes, int maxSide);

} // namespace tg
