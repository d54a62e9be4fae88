// The linked-in assets are the files under assets/, byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Assets.h"

namespace {

// Compares each linked-in asset with its file under ASSET_DIR, reading the file whole in binary
// mode so that no byte is translated.
std::vector<unsigned char> readFile(const std::string& name)
{
    std::ifstream in(std::string(ASSET_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Embedded {
    const char* file;
    const unsigned char* data;
    unsigned int size;
    std::size_t expectedSize;
};

TEST(EmbeddedFiles, EqualTheAssetFilesByteForByte)
{
    const Embedded cases[] = {
        {"LiberationSans-Regular.ttf", font_ttf, font_ttf_size, 410712},
        {"card_atlas.bmp", card_atlas_bmp, card_atlas_bmp_size, 6988854},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto bytes = readFile(c.file);
        // A file that cannot be opened reads as empty and fails here. Both sizes must match before
        // memcmp, which would otherwise run past the shorter buffer.
        ASSERT_EQ(bytes.size(), c.expectedSize);
        ASSERT_EQ(c.size, c.expectedSize);
        EXPECT_EQ(std::memcmp(bytes.data(), c.data, c.size), 0);
    }
}

}  // namespace
