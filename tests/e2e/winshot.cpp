// Screenshots for the end-to-end scripts, read back in one quick process
// each: the scripts take thousands of them, and a round of ImageMagick's
// import and convert costs a seventh of a second where this costs a few
// milliseconds.
//
//   winshot grab WID FILE                the window's client area as binary PPM
//   winshot pixel FILE X Y               "r,g,b" of one pixel
//   winshot count FILE X Y W H RRGGBB    how many pixels of the rectangle have
//                                        exactly that colour
//   winshot differ A B [X Y W H]         how many pixels differ between two
//                                        shots (in the rectangle, or all)
//   winshot sum FILE X Y W H             a checksum of the rectangle's pixels
//
// Rectangles are clipped to the picture. Exit code 2 for a wrong call or an
// unreadable file, 1 when the window cannot be read.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // three bytes a pixel, rows top down
};

struct Rect {
    int x, y, w, h;
};

[[noreturn]] void usage(const char* why)
{
    std::fprintf(stderr, "winshot: %s\n", why);
    std::exit(2);
}

int number(const char* text)
{
    char* end = nullptr;
    const long n = std::strtol(text, &end, 0);
    if (end == text || *end != '\0')
        usage("not a number");
    return static_cast<int>(n);
}

// The shift that brings a colour mask's lowest bit to bit 0.
int shiftOf(unsigned long mask)
{
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

int grab(const char* window, const char* file)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const auto id = static_cast<Window>(std::strtoul(window, nullptr, 0));
    XWindowAttributes attributes;
    XImage* image = nullptr;
    if (XGetWindowAttributes(display, id, &attributes))
        image = XGetImage(display, id, 0, 0, static_cast<unsigned>(attributes.width),
                          static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        XCloseDisplay(display);
        return 1;
    }
    const int rs = shiftOf(image->red_mask), gs = shiftOf(image->green_mask),
              bs = shiftOf(image->blue_mask);
    const std::string header =
        "P6\n" + std::to_string(image->width) + " " + std::to_string(image->height) + "\n255\n";
    std::string out(header.size() + static_cast<std::size_t>(image->width * image->height * 3),
                    '\0');
    std::copy(header.begin(), header.end(), out.begin());
    std::size_t next = header.size();
    const bool plain = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            // 32-bit little-endian pixels, as X servers on PCs keep them, read
            // straight; anything else through Xlib.
            std::uint32_t word = 0;
            if (plain)
                std::memcpy(&word, image->data + y * image->bytes_per_line + x * 4, 4);
            const unsigned long p = plain ? word : XGetPixel(image, x, y);
            out[next++] = static_cast<char>((p & image->red_mask) >> rs);
            out[next++] = static_cast<char>((p & image->green_mask) >> gs);
            out[next++] = static_cast<char>((p & image->blue_mask) >> bs);
        }
    XDestroyImage(image);
    XCloseDisplay(display);
    // Written beside and renamed, so that a reader never sees half a shot.
    const std::string part = std::string(file) + ".part";
    std::ofstream(part, std::ios::binary) << out;
    return std::rename(part.c_str(), file) == 0 ? 0 : 1;
}

Picture load(const char* file)
{
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    Picture p;
    in >> magic >> p.width >> p.height >> maxValue;
    in.get();  // the one blank before the pixels
    if (!in || magic != "P6" || maxValue != 255 || p.width <= 0 || p.height <= 0)
        usage("not a shot of winshot grab");
    p.rgb.resize(static_cast<std::size_t>(p.width * p.height * 3));
    in.read(reinterpret_cast<char*>(p.rgb.data()), static_cast<std::streamsize>(p.rgb.size()));
    if (!in)
        usage("a shot cut short");
    return p;
}

Rect clipped(const Picture& p, Rect r)
{
    const int x0 = std::clamp(r.x, 0, p.width), y0 = std::clamp(r.y, 0, p.height);
    const int x1 = std::clamp(r.x + r.w, 0, p.width), y1 = std::clamp(r.y + r.h, 0, p.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rect rectOf(char** argv)
{
    return {number(argv[0]), number(argv[1]), number(argv[2]), number(argv[3])};
}

const std::uint8_t* at(const Picture& p, int x, int y)
{
    return &p.rgb[static_cast<std::size_t>((y * p.width + x) * 3)];
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "grab" && argc == 4)
        return grab(argv[2], argv[3]);
    if (command == "pixel" && argc == 5) {
        const Picture p = load(argv[2]);
        const Rect r = clipped(p, {number(argv[3]), number(argv[4]), 1, 1});
        if (r.w == 0 || r.h == 0)
            usage("outside the shot");
        const std::uint8_t* c = at(p, r.x, r.y);
        std::printf("%d,%d,%d\n", c[0], c[1], c[2]);
        return 0;
    }
    if (command == "count" && argc == 8) {
        const Picture p = load(argv[2]);
        const Rect r = clipped(p, rectOf(argv + 3));
        const auto colour = std::strtoul(argv[7], nullptr, 16);
        const std::uint8_t want[3] = {static_cast<std::uint8_t>(colour >> 16),
                                      static_cast<std::uint8_t>(colour >> 8),
                                      static_cast<std::uint8_t>(colour)};
        long n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                n += std::equal(want, want + 3, at(p, x, y));
        std::printf("%ld\n", n);
        return 0;
    }
    if (command == "differ" && (argc == 4 || argc == 8)) {
        const Picture a = load(argv[2]), b = load(argv[3]);
        if (a.width != b.width || a.height != b.height)
            usage("shots of different sizes");
        const Rect r = clipped(a, argc == 8 ? rectOf(argv + 4) : Rect{0, 0, a.width, a.height});
        long n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                n += !std::equal(at(a, x, y), at(a, x, y) + 3, at(b, x, y));
        std::printf("%ld\n", n);
        return 0;
    }
    if (command == "sum" && argc == 7) {
        const Picture p = load(argv[2]);
        const Rect r = clipped(p, rectOf(argv + 3));
        std::uint64_t h = 14695981039346656037u;  // FNV-1a
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                for (int c = 0; c < 3; ++c)
                    h = (h ^ at(p, x, y)[c]) * 1099511628211u;
        std::printf("%016llx\n", static_cast<unsigned long long>(h));
        return 0;
    }
    usage("winshot grab WID FILE | pixel FILE X Y | count FILE X Y W H RRGGBB | "
          "differ A B [X Y W H] | sum FILE X Y W H");
}
