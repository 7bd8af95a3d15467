// Reads back what the X server shows in the game window and prints how much
// of it is the background picture and how many pixels carry each player's
// colour:
//   arena_pixels WINDOW-ID BACK.bmp
//   picture 97.3          (per cent of the inner arena equal to the picture)
//   slots 210 188 0 ...   (pixels in the colour of players 1 to 6)
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/Arena.h"
#include "engine/Dib.h"
#include "engine/SlotDefaults.h"

namespace {

using vlnovec::TColor;

// The rounded corners are not the window's; a margin keeps them out.
constexpr int kMargin = 40;

std::uint32_t ToServerPixel(TColor c) {
  return std::uint32_t(vlnovec::RedOf(c)) << 16 | std::uint32_t(vlnovec::GreenOf(c)) << 8 |
         vlnovec::BlueOf(c);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s WINDOW-ID BACK.bmp\n", argv[0]);
    return 2;
  }
  std::ifstream file(argv[2], std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  const vlnovec::Dib picture = vlnovec::ParseDib(bytes);
  const int width = vlnovec::kArenaWidth;
  const int height = vlnovec::kArenaHeight;

  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  const auto window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      connection,
      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, std::uint16_t(width),
                    std::uint16_t(height), ~0u),
      nullptr);
  // The test's Xvfb runs at depth 24, four bytes a pixel.
  if (!image || xcb_get_image_data_length(image) != width * height * 4) {
    std::fprintf(stderr, "cannot read the window's pixels\n");
    return 1;
  }
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));

  long same = 0;
  long inner = 0;
  long slots[vlnovec::kSlotCount] = {};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t shown = pixels[y * width + x] & 0xFFFFFF;
      for (int slot = 1; slot <= vlnovec::kSlotCount; ++slot)
        if (shown == ToServerPixel(vlnovec::SlotColor(slot))) ++slots[slot - 1];
      if (x < kMargin || y < kMargin || x >= width - kMargin || y >= height - kMargin) continue;
      ++inner;
      if (shown == ToServerPixel(picture.ColorAt(x, y))) ++same;
    }
  }
  std::printf("picture %.1f\nslots", 100.0 * double(same) / double(inner));
  for (const long count : slots) std::printf(" %ld", count);
  std::printf("\n");
  std::free(image);
  xcb_disconnect(connection);
  return 0;
}
