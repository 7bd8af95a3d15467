// Reads back what the X server shows of the arena, wherever and however
// large it is, and compares it with the background picture: for every
// picture pixel that some screen pixel shows whole (at a whole scale every
// one; at 1.28x about one in twenty), that screen pixel must be the
// picture's colour or a player's.
//   arena_shot BACK.bmp AX AY AW AH [options]
//     AX AY AW AH   where the arena should be on the screen, in pixels
//     --skip X Y W H  a dialog over the arena: not compared
//     --bands         the rest of the screen must be the dark around the arena
//     --heads FILE    "slot x y" lines: the head stamp of each slot must show
//                     its colours there (when not under the skipped box)
//     --ppm FILE      also writes the whole screen as a picture
// Prints "compared N", "picture N", "players N", "other N", then "bands N
// other M" and "heads H of V" when asked.
#include <xcb/xcb.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/Arena.h"
#include "engine/Dib.h"
#include "engine/SlotDefaults.h"

namespace {

using vlnovec::TColor;

// The dark the game puts around the arena in full screen.
constexpr std::uint32_t kSurround = 0x0A0C18;
// The window's rounded corners cut the picture; their squares are left out.
constexpr int kCorner = 128;

std::uint32_t ToServerPixel(TColor c) {
  return std::uint32_t(vlnovec::RedOf(c)) << 16 | std::uint32_t(vlnovec::GreenOf(c)) << 8 |
         vlnovec::BlueOf(c);
}

struct Rect {
  int X = 0, Y = 0, W = 0, H = 0;
  bool Contains(int x, int y) const { return x >= X && y >= Y && x < X + W && y < Y + H; }
};

struct Screen {
  int Width = 0, Height = 0;
  std::vector<std::uint32_t> Pixels;
  std::uint32_t At(int x, int y) const { return Pixels[std::size_t(y) * Width + x] & 0xFFFFFF; }
};

std::optional<Screen> ReadScreen() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) return std::nullopt;
  const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  Screen screen{root->width_in_pixels, root->height_in_pixels, {}};
  screen.Pixels.reserve(std::size_t(screen.Width) * screen.Height);
  // In strips: one request may not carry a whole 4K screen.
  constexpr int kStrip = 256;
  for (int y = 0; y < screen.Height; y += kStrip) {
    const int rows = std::min(kStrip, screen.Height - y);
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root->root, 0, std::int16_t(y),
                      std::uint16_t(screen.Width), std::uint16_t(rows), ~0u),
        nullptr);
    // The tests' Xvfb runs at depth 24, four bytes a pixel.
    if (!image || xcb_get_image_data_length(image) != screen.Width * rows * 4) {
      std::free(image);
      xcb_disconnect(connection);
      return std::nullopt;
    }
    const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
    screen.Pixels.insert(screen.Pixels.end(), data, data + std::size_t(screen.Width) * rows);
    std::free(image);
  }
  xcb_disconnect(connection);
  return screen;
}

// The screen column (or row) that shows picture pixel i whole, if any: the
// arena's n screen pixels stand for the picture's m, so screen pixel d covers
// [d * m, (d + 1) * m) where picture pixel i covers [i * n, (i + 1) * n).
std::optional<int> WholePixel(int i, int n, int m) {
  const long long start = (static_cast<long long>(i) * n + m - 1) / m;  // first d with d*m >= i*n
  if ((start + 1) * m <= static_cast<long long>(i + 1) * n) return int(start);
  return std::nullopt;
}

int SlotOfColour(std::uint32_t shown) {
  for (int slot = 1; slot <= vlnovec::kSlotCount; ++slot)
    if (shown == ToServerPixel(vlnovec::SlotColor(slot)) ||
        shown == ToServerPixel(vlnovec::SlotColor(slot) / 2))
      return slot;
  return 0;
}

void WritePpm(const Screen& screen, const char* file) {
  std::FILE* out = std::fopen(file, "wb");
  if (!out) return;
  std::fprintf(out, "P6\n%d %d\n255\n", screen.Width, screen.Height);
  for (const std::uint32_t p : screen.Pixels) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                  static_cast<unsigned char>(p >> 8), static_cast<unsigned char>(p)};
    std::fwrite(rgb, 1, 3, out);
  }
  std::fclose(out);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: %s BACK.bmp AX AY AW AH [--skip X Y W H] [--bands] "
                         "[--heads FILE] [--ppm FILE]\n", argv[0]);
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  const vlnovec::Dib picture = vlnovec::ParseDib(bytes);
  const Rect arena{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
  Rect skip;
  bool bands = false;
  const char* headsFile = nullptr;
  const char* ppm = nullptr;
  for (int i = 6; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--skip") && i + 4 < argc) {
      skip = {std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3]),
              std::atoi(argv[i + 4])};
      i += 4;
    } else if (!std::strcmp(argv[i], "--bands")) {
      bands = true;
    } else if (!std::strcmp(argv[i], "--heads") && i + 1 < argc) {
      headsFile = argv[++i];
    } else if (!std::strcmp(argv[i], "--ppm") && i + 1 < argc) {
      ppm = argv[++i];
    }
  }
  const std::optional<Screen> screen = ReadScreen();
  if (!screen) {
    std::fprintf(stderr, "cannot read the screen\n");
    return 1;
  }
  if (ppm) WritePpm(*screen, ppm);
  if (arena.X < 0 || arena.Y < 0 || arena.X + arena.W > screen->Width ||
      arena.Y + arena.H > screen->Height) {
    std::fprintf(stderr, "the arena is not on the screen\n");
    return 1;
  }
  const int pw = vlnovec::kArenaWidth, ph = vlnovec::kArenaHeight;
  const auto shownAt = [&](int x, int y) -> std::optional<std::uint32_t> {
    const auto dx = WholePixel(x, arena.W, pw);
    const auto dy = WholePixel(y, arena.H, ph);
    if (!dx || !dy || skip.Contains(arena.X + *dx, arena.Y + *dy)) return std::nullopt;
    return screen->At(arena.X + *dx, arena.Y + *dy);
  };

  long compared = 0, same = 0, players = 0, other = 0;
  for (int y = 0; y < ph; ++y) {
    for (int x = 0; x < pw; ++x) {
      if ((x < kCorner || x >= pw - kCorner) && (y < kCorner || y >= ph - kCorner)) continue;
      const auto shown = shownAt(x, y);
      if (!shown) continue;
      ++compared;
      if (*shown == ToServerPixel(picture.ColorAt(x, y)))
        ++same;
      else if (SlotOfColour(*shown))
        ++players;
      else
        ++other;
    }
  }
  std::printf("compared %ld\npicture %ld\nplayers %ld\nother %ld\n", compared, same, players, other);

  if (bands) {
    long dark = 0, notDark = 0;
    for (int y = 0; y < screen->Height; ++y)
      for (int x = 0; x < screen->Width; ++x) {
        if (arena.Contains(x, y) || skip.Contains(x, y)) continue;
        (screen->At(x, y) == kSurround ? dark : notDark) += 1;
      }
    std::printf("bands %ld other %ld\n", dark, notDark);
  }

  if (headsFile) {
    std::ifstream heads(headsFile);
    int slot = 0, shownHeads = 0, visible = 0;
    double hx = 0, hy = 0;
    while (heads >> slot >> hx >> hy) {
      // The stamp's middle four pixels around the rounded head position.
      const int px = int(std::nearbyint(hx)), py = int(std::nearbyint(hy));
      bool seen = false, hidden = false;
      for (int y = py - 1; y <= py; ++y)
        for (int x = px - 1; x <= px; ++x) {
          const auto shown = shownAt(x, y);
          if (!shown) hidden = true;
          else if (SlotOfColour(*shown) == slot) seen = true;
        }
      if (hidden && !seen) continue;  // under the dialog, or no whole pixel shows it
      ++visible;
      if (seen) ++shownHeads;
    }
    std::printf("heads %d of %d\n", shownHeads, visible);
  }
  return 0;
}
