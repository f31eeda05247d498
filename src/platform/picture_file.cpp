/*
 * Turns a picture file into a shrunken ARGB pixel array in stages, each of which can refuse with a
 * problem and a reason. The file's byte size is tested first, then the header is parsed by hand
 * for format and claimed size, before the decoder makes any surface. SDL_image then decodes the
 * bytes, the real size is tested, and one pass averages square blocks of pixels into the output.
 * The header parsers work on raw file bytes, so each offset has to be compared with the byte count
 * before it is read.
 */
#include "platform/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

namespace tg {

namespace {

unsigned headerBe16(const unsigned char* p) { return unsigned(p[0]) << 8 | p[1]; }
unsigned headerLe16(const unsigned char* p) { return unsigned(p[1]) << 8 | p[0]; }
unsigned headerLe24(const unsigned char* p) { return unsigned(p[2]) << 16 | unsigned(p[1]) << 8 | p[0]; }
// The top byte is widened to unsigned first, so shifting it by 24 cannot run into a sign bit.
unsigned headerLe32(const unsigned char* p) { return unsigned(p[3]) << 24 | headerLe24(p); }

// A size of 0 by 0: the format is known but its size could not be read.
PictureHeader pngHeader(const unsigned char* d, std::size_t n)
{
    // IHDR has to be the first chunk: 8 signature bytes, 4 of length and 4 of type put the width
    // at 16 and the height at 20, hence 24 bytes.
    if (n < 24 || std::memcmp(d + 12, "IHDR", 4) != 0) return {"PNG", 0, 0};
    return {"PNG", (long long)headerBe16(d + 16) << 16 | headerBe16(d + 18), (long long)headerBe16(d + 20) << 16 | headerBe16(d + 22)};
}

// The frame's own size counts too: the decoder makes the first frame's surface.
PictureHeader gifHeader(const unsigned char* d, std::size_t n)
{
    if (n < 13) return {"GIF", 0, 0};
    long long w = headerLe16(d + 6), h = headerLe16(d + 8);
    std::size_t pos = 13;
    // The top bit announces a global colour table of 3 bytes per entry. Low bits of 7 mean 256
    // entries, and 3 << 8 skips 768 bytes.
    if (d[10] & 0x80) pos += std::size_t(3) << ((d[10] & 7) + 1);
    while (pos < n) {
        // An image descriptor: left and top take four bytes after the marker, so width sits at +5
        // and height at +7.
        if (d[pos] == 0x2c) {
            if (pos + 9 > n) break;
            w = std::max<long long>(w, headerLe16(d + pos + 5));
            h = std::max<long long>(h, headerLe16(d + pos + 7));
            break;
        }
        // Only extensions are stepped over; at any other byte the search ends and the screen size
        // read above stands.
        if (d[pos] != 0x21 || pos + 2 > n) break;
        // Past the marker and label come sub-blocks, each a length byte and that many data bytes,
        // up to a zero length. The later increment steps over that zero.
        pos += 2;
        while (pos < n && d[pos] != 0) pos += std::size_t(d[pos]) + 1;
        ++pos;
    }
    return {"GIF", w, h};
}

PictureHeader jpegHeader(const unsigned char* d, std::size_t n)
{
    std::size_t i = 2;
    while (i + 4 <= n) {
        if (d[i] != 0xff) break;
        const unsigned m = d[i + 1];
        // A marker may be padded with extra 0xff bytes, so this moves one byte and looks again.
        if (m == 0xff) { ++i; continue; }
        // These markers stand alone with no length field; reading one would jump to a wrong place.
        if (m == 0x01 || (m >= 0xd0 && m <= 0xd8)) { i += 2; continue; }
        if (m == 0xd9 || m == 0xda) break;  // the picture data begins with no frame header before it
        // The range c0 to cf holds the frame headers, except c4 (Huffman tables), c8 (reserved)
        // and cc (arithmetic coding settings).
        const bool frame = m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc;
        if (frame) {
            if (i + 9 > n) break;
            // Height comes before width: marker, length and one precision byte put height at +5
            // and width at +7.
            return {"JPEG", headerBe16(d + i + 7), headerBe16(d + i + 5)};
        }
        // The stored length counts its own two bytes but not the marker's, so a length of 16
        // advances 18.
        i += 2 + headerBe16(d + i + 2);
    }
    return {"JPEG", 0, 0};
}

PictureHeader webpHeader(const unsigned char* d, std::size_t n)
{
    // Lossy data: after the three start-code bytes, each side is 14 bits, and the mask drops the
    // two scaling bits above it.
    if (n >= 30 && std::memcmp(d + 12, "VP8 ", 4) == 0 && d[23] == 0x9d && d[24] == 0x01 && d[25] == 0x2a)
        return {"WebP", headerLe16(d + 26) & 0x3fff, headerLe16(d + 28) & 0x3fff};
    if (n >= 25 && std::memcmp(d + 12, "VP8L", 4) == 0 && d[20] == 0x2f) {
        // Lossless data packs both sides, each less one, into 14-bit fields: 640 x 480 is stored
        // as 639 and 479.
        const unsigned bits = headerLe32(d + 21);
        return {"WebP", (bits & 0x3fff) + 1, ((bits >> 14) & 0x3fff) + 1};
    }
    if (n >= 30 && std::memcmp(d + 12, "VP8X", 4) == 0) return {"WebP", headerLe24(d + 24) + 1ll, headerLe24(d + 27) + 1ll};
    return {"WebP", 0, 0};
}

PictureFile refused(PictureFileProblem p, std::string why)
{
    PictureFile f;
    f.problem = p;
    f.detail = std::move(why);
    return f;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Sums of one block of the shrunk picture, alpha-weighted so a transparent
// pixel gives no colour to its neighbours.
struct Block {
    std::uint64_t a = 0, r = 0, g = 0, b = 0;
    void add(unsigned pa, unsigned pr, unsigned pg, unsigned pb) { a += pa, r += pr * pa, g += pg * pa, b += pb * pa; }
    std::uint32_t pixel(std::uint64_t count) const
    {
        // A fully transparent block has no colour and would divide by zero below.
        if (a == 0) return 0;
        // Colour is divided by the alpha sum, alpha by the pixel count, both rounded to nearest.
        // One opaque red and one clear pixel sum to a = 255 and r = 65025, giving red 255 at alpha
        // 128 rather than a darkened red.
        const auto ch = [this](std::uint64_t s) { return std::uint32_t((s + a / 2) / a); };
        return std::uint32_t((a + count / 2) / count) << 24 | ch(r) << 16 | ch(g) << 8 | ch(b);
    }
};

// Reads pixel x of a row as straight ARGB, for the layouts decoders give:
// 8-bit channels in 3 or 4 bytes, or 8-bit palette indices.
struct RowReader {
    const SDL_PixelFormat* f;
    Uint32 key = 0;
    bool keyed = false;
    // Tells whether read() can handle this layout. It has to hold before read() is called, which
    // uses the palette without testing it and takes each channel as a full 8 bits.
    bool direct() const { return f->BytesPerPixel == 1 ? f->palette != nullptr :
        (f->BytesPerPixel == 3 || f->BytesPerPixel == 4) && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 &&
        (f->Amask == 0 || f->Aloss == 0); }
    void read(const unsigned char* row, int x, unsigned& a, unsigned& r, unsigned& g, unsigned& b) const
    {
        if (f->BytesPerPixel == 1) {
            const Uint8 i = row[x];
            // The colour-key index, and an index beyond the palette, both read as transparent.
            if ((keyed && i == key) || i >= f->palette->ncolors) { a = r = g = b = 0; return; }
            const SDL_Color& c = f->palette->colors[i];
            a = 255, r = c.r, g = c.g, b = c.b;
            return;
        }
        Uint32 p = 0;
        if (f->BytesPerPixel == 3) {
            const unsigned char* q = row + 3 * x;
            p = SDL_BYTEORDER == SDL_LIL_ENDIAN ? Uint32(q[0]) | Uint32(q[1]) << 8 | Uint32(q[2]) << 16
                                                : Uint32(q[2]) | Uint32(q[1]) << 8 | Uint32(q[0]) << 16;
        } else {
            // Copied rather than cast, so the row needs no particular alignment.
            std::memcpy(&p, row + 4 * x, 4);
        }
        r = (p & f->Rmask) >> f->Rshift;
        g = (p & f->Gmask) >> f->Gshift;
        b = (p & f->Bmask) >> f->Bshift;
        a = f->Amask ? (p & f->Amask) >> f->Ashift : 255;
    }
};

// Opaque pixels of 3 or 4 bytes (a photo): plain sums, byte by byte.
struct OpaqueBytes {
    int bytes, r, g, b;  // bytes a pixel, and each channel's byte in it
    // Gives the byte positions for the fast path, or nothing when pixels have alpha or a channel
    // is not a whole byte; shrink() then uses RowReader.
    static std::optional<OpaqueBytes> of(const SDL_PixelFormat* f)
    {
        if ((f->BytesPerPixel != 3 && f->BytesPerPixel != 4) || f->Amask != 0) return std::nullopt;
        for (Uint32 m : {f->Rmask, f->Gmask, f->Bmask})
            if (m != 0xff && m != 0xff00 && m != 0xff0000) return std::nullopt;
        // A shift of 16 is byte 2 in little-endian memory, but byte 1 of a 4-byte pixel in
        // big-endian.
        const auto at = [](Uint8 shift) { return SDL_BYTEORDER == SDL_LIL_ENDIAN ? shift / 8 : 3 - shift / 8; };
        if (SDL_BYTEORDER != SDL_LIL_ENDIAN && f->BytesPerPixel == 3) return std::nullopt;
        return OpaqueBytes{f->BytesPerPixel, at(f->Rshift), at(f->Gshift), at(f->Bshift)};
    }
    void addRow(const unsigned char* row, int w, int f, std::vector<Block>& band) const
    {
        const unsigned char* p = row;
        for (int x0 = 0, bx = 0; x0 < w; x0 += f, ++bx) {
            std::uint32_t sr = 0, sg = 0, sb = 0;
            // The last block of a row may be narrower than f.
            const int n = std::min(f, w - x0);
            for (int k = 0; k < n; ++k, p += bytes) sr += p[r], sg += p[g], sb += p[b];
            Block& blk = band[std::size_t(bx)];
            // Weighted by 255 as Block::add does for an opaque pixel, so pixel() serves both
            // paths.
            blk.a += 255u * unsigned(n), blk.r += 255u * sr, blk.g += 255u * sg, blk.b += 255u * sb;
        }
    }
};

// One pass over the rows, every output pixel the mean of an f x f block.
void shrink(SDL_Surface* s, int maxSide, PictureFile& out)
{
    const int w = s->w, h = s->h;
    // Rounded up so the longer side fits maxSide, and at least 1 so nothing is enlarged. For 1001
    // x 600 and maxSide 300, f is 4 and the result 251 x 150, its last column averaging blocks one
    // pixel wide.
    const int f = std::max(1, (std::max(w, h) + maxSide - 1) / maxSide);
    const int tw = (w + f - 1) / f, th = (h + f - 1) / f;
    out.smallWidth = tw;
    out.smallHeight = th;
    out.pixels.assign(std::size_t(tw) * std::size_t(th), 0);
    RowReader rd{s->format};
    rd.keyed = SDL_GetColorKey(s, &rd.key) == 0;
    const auto opaque = OpaqueBytes::of(s->format);
    // One row of output blocks, filled over f source rows and then reused, so memory follows the
    // small width.
    std::vector<Block> band(static_cast<std::size_t>(tw));
    // The pixel pointer is taken after locking, since a run-length encoded surface has readable
    // pixels only while locked.
    SDL_LockSurface(s);
    const auto* base = static_cast<const unsigned char*>(s->pixels);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, as they may carry padding.
        const unsigned char* row = base + std::size_t(y) * std::size_t(s->pitch);
        unsigned a, r, g, b;
        if (opaque) {
            opaque->addRow(row, w, f, band);
        } else {
            for (int x = 0, bx = 0, k = 0; x < w; ++x) {
                rd.read(row, x, a, r, g, b);
                band[std::size_t(bx)].add(a, r, g, b);
                if (++k == f) k = 0, ++bx;
            }
        }
        // A band is written out after f rows or at the last row. With h = 10 and f = 4 that is y =
        // 3, 7 and 9, the last band being 2 rows high.
        if ((y + 1) % f != 0 && y != h - 1) continue;
        const int ty = y / f, bh = y - ty * f + 1;
        for (int bx = 0; bx < tw; ++bx) {
            // Edge blocks divide by the pixels they really have; using f x f would make them
            // partly transparent.
            const int bw = std::min(f, w - bx * f);
            out.pixels[std::size_t(ty) * std::size_t(tw) + std::size_t(bx)] =
                band[std::size_t(bx)].pixel(std::uint64_t(bw) * std::uint64_t(bh));
            // Cleared for the next band, which would otherwise include these sums.
            band[std::size_t(bx)] = Block{};
        }
    }
    SDL_UnlockSurface(s);
}

} // namespace

// Goes by the leading bytes, not a file name. An empty result means an unknown format; a known one
// with an unreadable size comes back as 0 by 0.
std::optional<PictureHeader> readPictureHeader(const unsigned char* d, std::size_t n)
{
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n >= 8 && std::memcmp(d, png, 8) == 0) return pngHeader(d, n);
    if (n >= 6 && (std::memcmp(d, "GIF87a", 6) == 0 || std::memcmp(d, "GIF89a", 6) == 0)) return gifHeader(d, n);
    if (n >= 3 && d[0] == 0xff && d[1] == 0xd8 && d[2] == 0xff) return jpegHeader(d, n);
    if (n >= 16 && std::memcmp(d, "RIFF", 4) == 0 && std::memcmp(d + 8, "WEBP", 4) == 0) return webpHeader(d, n);
    return std::nullopt;
}

PictureFile readPictureBytes(const std::string& bytes, int maxSide)
{
    const auto* d = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto header = readPictureHeader(d, bytes.size());
    if (!header) return refused(PictureFileProblem::NotAPicture, "not a PNG, JPEG, WebP or GIF picture");
    const std::string fmt = header->format;
    if (header->width <= 0 || header->height <= 0)
        return refused(PictureFileProblem::Damaged, "a damaged " + fmt + " file: its size cannot be read");
    const std::string claimed = std::to_string(header->width) + " x " + std::to_string(header->height);
    if (header->width * header->height > kMaxPicturePixels)
        return refused(PictureFileProblem::TooLarge, "a " + fmt + " of " + claimed + " pixels, over 50 megapixels");
    // The stream reads the string in place, so the bytes must stay alive until decoding ends. The
    // 1 passed to IMG_Load_RW makes it close the stream, even on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr s(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!s) return refused(PictureFileProblem::Damaged, "a damaged " + fmt + " file (" + IMG_GetError() + ")");
    // Tested on the surface itself, since the header's size was only a claim.
    if ((long long)s->w * s->h > kMaxPicturePixels || s->w <= 0 || s->h <= 0)
        return refused(PictureFileProblem::TooLarge, "a " + fmt + " that decodes to over 50 megapixels");
    PictureFile out;
    out.format = header->format;
    out.width = s->w;
    out.height = s->h;
    RowReader probe{s->format};
    // Layouts such as 16-bit pixels are converted to ARGB8888, which RowReader reads directly.
    if (!probe.direct()) {
        SurfacePtr argb(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!argb) return refused(PictureFileProblem::Damaged, "a " + fmt + " in a pixel layout that cannot be read");
        s = std::move(argb);
    }
    // A maxSide of zero or less becomes 1, because shrink() divides by it.
    shrink(s.get(), std::max(1, maxSide), out);
    return out;
}

PictureFile readPictureFile(const std::filesystem::path& file, int maxSide)
{
    std::error_code ec;
    // A folder, or a path whose status cannot be read, is turned away here too.
    if (!std::filesystem::is_regular_file(file, ec))
        return refused(PictureFileProblem::CannotOpen, "no such file");
    const auto bytes = std::filesystem::file_size(file, ec);
    if (ec) return refused(PictureFileProblem::CannotOpen, "cannot read it: " + ec.message());
    if (bytes > kMaxPictureFileBytes) return refused(PictureFileProblem::TooLarge, "a file over 256 MB");
    std::ifstream in(file, std::ios::binary);
    std::string data(static_cast<std::size_t>(bytes), '\0');
    // A file that became shorter since its size was taken fails this read. An empty file passes
    // and is then refused as not a picture.
    if (!in || !in.read(data.data(), static_cast<std::streamsize>(data.size())))
        return refused(PictureFileProblem::CannotOpen, "cannot read it");
    return readPictureBytes(data, maxSide);
}

} // namespace tg
