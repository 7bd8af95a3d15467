// The bitmap reader refuses what it cannot read safely instead of reading
// past its data.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Dib.h"

namespace vlnovec {
namespace {

void Put32(std::vector<std::uint8_t>& d, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) d[at + i] = std::uint8_t(v >> (8 * i));
}

// A 3 x 2 one-bit BMP file: top row black white black, bottom row all white.
std::vector<std::uint8_t> TinyBmp() {
  std::vector<std::uint8_t> d(14 + 40 + 8 + 2 * 4, 0);
  d[0] = 'B';
  d[1] = 'M';
  Put32(d, 2, std::uint32_t(d.size()));
  Put32(d, 10, 14 + 40 + 8);
  Put32(d, 14, 40);
  Put32(d, 18, 3);
  Put32(d, 22, 2);
  d[26] = 1;
  d[28] = 1;
  // palette: black, white
  d[58] = d[59] = d[60] = 255;
  d[62] = 0xE0;  // bottom row (stored first): 111
  d[66] = 0x40;  // top row: 010
  return d;
}

TEST(Dib, ReadsBottomUpRowsThroughThePalette) {
  const auto bytes = TinyBmp();
  const Dib dib = ParseDib(bytes);
  EXPECT_EQ(dib.Width, 3);
  EXPECT_EQ(dib.Height, 2);
  EXPECT_EQ(dib.ColorAt(0, 0), clBlack);
  EXPECT_EQ(dib.ColorAt(1, 0), clWhite);
  EXPECT_EQ(dib.ColorAt(2, 0), clBlack);
  EXPECT_EQ(dib.ColorAt(0, 1), clWhite);
  // The same bitmap without its file header reads the same.
  const Dib bare = ParseDib(std::span(bytes).subspan(14));
  EXPECT_EQ(bare.Indices, dib.Indices);
}

TEST(Dib, MalformedBitmapsAreRefused) {
  const std::vector<std::pair<std::string, std::function<void(std::vector<std::uint8_t>&)>>>
      breakages = {
          {"cut in the header", [](auto& d) { d.resize(30); }},
          {"cut in the pixels", [](auto& d) { d.resize(d.size() - 1); }},
          {"pixels said to lie past the end", [](auto& d) { Put32(d, 10, 5000); }},
          {"24 bits per pixel", [](auto& d) { d[28] = 24; }},
          {"compressed", [](auto& d) { d[30] = 1; }},
          {"zero width", [](auto& d) { Put32(d, 18, 0); }},
          {"absurd height", [](auto& d) { Put32(d, 22, 0x7FFFFFFF); }},
          {"more colours than the depth allows", [](auto& d) { Put32(d, 46, 3); }},
      };
  for (const auto& [what, breakIt] : breakages) {
    auto bytes = TinyBmp();
    breakIt(bytes);
    EXPECT_THROW(ParseDib(bytes), DibError) << what;
  }
}

// Told by their size alone, before anything is computed from it (the most
// negative height has no positive counterpart).
TEST(Dib, AbsurdSizesAreRefusedAsSuch) {
  for (const std::uint32_t height : {0x7FFFFFFFu, 0x80000001u, 0x80000000u, 0u, 16385u}) {
    auto bytes = TinyBmp();
    Put32(bytes, 22, height);
    try {
      ParseDib(bytes);
      ADD_FAILURE() << "height " << height << " was read";
    } catch (const DibError& e) {
      EXPECT_STREQ(e.what(), "bitmap: bad size") << "height " << height;
    }
  }
}

}  // namespace
}  // namespace vlnovec
