// Prints the colour the X server shows at one point of a window, as rrggbb:
//   window_pixel WINDOW-ID X Y
// or how many pixels of a box in it have one colour:
//   window_pixel WINDOW-ID X Y WIDTH HEIGHT RRGGBB
// The whole-program tests wait with it for something to appear that has no
// window of its own (a button shown late, say), or look at a text painted.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc != 4 && argc != 7) {
    std::fprintf(stderr, "usage: %s WINDOW-ID X Y [WIDTH HEIGHT RRGGBB]\n", argv[0]);
    return 2;
  }
  const auto window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
  const auto x = std::int16_t(std::atoi(argv[2]));
  const auto y = std::int16_t(std::atoi(argv[3]));
  const bool counting = argc == 7;
  const auto width = std::uint16_t(counting ? std::atoi(argv[4]) : 1);
  const auto height = std::uint16_t(counting ? std::atoi(argv[5]) : 1);
  const auto wanted = counting ? std::uint32_t(std::strtoul(argv[6], nullptr, 16)) : 0u;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      connection,
      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, width, height, ~0u),
      nullptr);
  // The tests' Xvfb runs at depth 24, four bytes a pixel.
  const std::size_t pixels = std::size_t(width) * height;
  if (!image || std::size_t(xcb_get_image_data_length(image)) != 4 * pixels) {
    std::fprintf(stderr, "cannot read the window's pixels at %d,%d\n", x, y);
    std::free(image);
    xcb_disconnect(connection);
    return 1;
  }
  const std::uint8_t* data = xcb_get_image_data(image);
  const auto pixelAt = [data](std::size_t i) {
    std::uint32_t pixel = 0;
    for (int b = 3; b >= 0; --b) pixel = pixel << 8 | data[4 * i + std::size_t(b)];
    return pixel & 0xFFFFFF;
  };
  if (counting) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < pixels; ++i)
      if (pixelAt(i) == wanted) ++n;
    std::printf("%zu\n", n);
  } else {
    std::printf("%06x\n", unsigned(pixelAt(0)));
  }
  std::free(image);
  xcb_disconnect(connection);
  return 0;
}
