// Writes cairo images as 24-bit and 32-bit BMP files.
#include "BmpFiles.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

// Collects a file's bytes in memory, lowest byte first. Taking them out by shifts makes the result
// independent of the machine's own byte order: u16(0x1234) appends 0x34, then 0x12.
class LittleEndian {
public:
    void u16(std::uint16_t v) { bytes(v, 2); }
    void u32(std::uint32_t v) { bytes(v, 4); }
    void raw(const char* s, std::size_t n) { data.insert(data.end(), s, s + n); }
    std::vector<char> data;

private:
    void bytes(std::uint32_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            data.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    }
};

// About 96 pixels per inch.
constexpr std::uint32_t pixelsPerMetre = 3780;

// Replaces an existing file. A stream that failed to open ignores the write and stays failed, so
// the one test after it covers both steps.
bool save(const LittleEndian& out, const std::string& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data.data(), static_cast<std::streamsize>(out.data.size()));
    if (!file) {
        std::fprintf(stderr, "Cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// These 14 bytes come first. The last field is where the pixels start: byte 54 with a 40-byte
// header, 138 with a 124-byte one.
void fileHeader(LittleEndian& out, std::uint32_t headerSize, std::uint32_t pixelBytes)
{
    out.raw("BM", 2);
    out.u32(14 + headerSize + pixelBytes);
    out.u32(0);
    out.u32(14 + headerSize);
}

// Writes exactly 40 bytes, whatever `headerSize` says; a caller announcing a longer header must
// append the rest itself. The height is written as positive, which in a BMP means that the bottom
// row comes first.
void infoHeader(LittleEndian& out, std::uint32_t headerSize, int width, int height, int bits,
                std::uint32_t compression, std::uint32_t pixelBytes)
{
    out.u32(headerSize);
    out.u32(static_cast<std::uint32_t>(width));
    out.u32(static_cast<std::uint32_t>(height));
    out.u16(1);
    out.u16(static_cast<std::uint16_t>(bits));
    out.u32(compression);
    out.u32(pixelBytes);
    out.u32(pixelsPerMetre);
    out.u32(pixelsPerMetre);
    out.u32(0);
    out.u32(0);
}

// Row 0 is the top one. The surface must have been flushed before.
const std::uint32_t* row(cairo_surface_t* image, int y)
{
    const unsigned char* data = cairo_image_surface_get_data(image);
    return reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(image));
}

}  // namespace

// The top byte of each pixel is dropped, so this suits RGB24 surfaces; colours multiplied by an
// alpha would be written as they are.
bool writeBmp24(cairo_surface_t* image, const std::string& path)
{
    cairo_surface_flush(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const std::uint32_t rowBytes = static_cast<std::uint32_t>(w) * 3;
    // BMP rows end on a multiple of four bytes: 5 pixels take 15 bytes and are padded to 16.
    const std::uint32_t padded = (rowBytes + 3) / 4 * 4;
    const std::uint32_t pixelBytes = padded * static_cast<std::uint32_t>(h);

    LittleEndian out;
    fileHeader(out, 40, pixelBytes);
    infoHeader(out, 40, w, h, 24, 0, pixelBytes);
    for (int y = h - 1; y >= 0; --y) {
        const std::uint32_t* px = row(image, y);
        for (int x = 0; x < w; ++x) {
            const char bgr[3] = {static_cast<char>(px[x] & 0xff),
                                 static_cast<char>((px[x] >> 8) & 0xff),
                                 static_cast<char>((px[x] >> 16) & 0xff)};
            out.raw(bgr, 3);
        }
        // The one byte copied from the empty literal is its closing zero.
        for (std::uint32_t pad = rowBytes; pad < padded; ++pad)
            out.raw("", 1);
    }
    return save(out, path);
}

// Expects an ARGB32 surface: cairo stores its colours multiplied by alpha, and they are divided
// out again here.
bool writeBmp32(cairo_surface_t* image, const std::string& path)
{
    cairo_surface_flush(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    // Four bytes a pixel need no row padding.
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(w * h * 4);
    constexpr std::uint32_t v5HeaderSize = 124;
    constexpr std::uint32_t bitFields = 3;

    LittleEndian out;
    fileHeader(out, v5HeaderSize, pixelBytes);
    infoHeader(out, v5HeaderSize, w, h, 32, bitFields, pixelBytes);
    // From here to the pixels 84 bytes follow, which bring the 40 written so far to the announced
    // 124. Adding or removing a field would shift the pixels away from their stated offset.
    out.u32(0x00ff0000);  // red
    out.u32(0x0000ff00);  // green
    out.u32(0x000000ff);  // blue
    out.u32(0xff000000);  // alpha
    out.u32(0x73524742);  // colour space 'sRGB'
    for (int i = 0; i < 9 + 3; ++i)
        out.u32(0);  // end points and gamma, unused with sRGB
    out.u32(4);      // rendering intent: pictures
    out.u32(0);      // no profile
    out.u32(0);
    out.u32(0);

    for (int y = h - 1; y >= 0; --y) {
        const std::uint32_t* px = row(image, y);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = px[x] >> 24;
            // Fully transparent pixels stay zero, which also avoids dividing by an alpha of 0.
            std::uint32_t straight = 0;
            if (a != 0) {
                straight = a << 24;
                for (int shift = 0; shift < 24; shift += 8) {
                    const std::uint32_t c = (px[x] >> shift) & 0xff;
                    // Adding a / 2 rounds to the nearest value: c = 64 with a = 128 gives (16320 +
                    // 64) / 128 = 128. The result fits its byte as long as c is no larger than a,
                    // as premultiplied colour guarantees.
                    straight |= ((c * 255 + a / 2) / a) << shift;
                }
            }
            out.u32(straight);
        }
    }
    return save(out, path);
}
