// Prints the colour the X server shows at one point of a window, as rrggbb:
//   window_pixel WINDOW-ID X Y
// The whole-program tests wait with it for something to appear that has no
// window of its own (a button shown late, say).
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s WINDOW-ID X Y\n", argv[0]);
    return 2;
  }
  const auto window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
  const auto x = std::int16_t(std::atoi(argv[2]));
  const auto y = std::int16_t(std::atoi(argv[3]));
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, 1, 1, ~0u),
      nullptr);
  // The tests' Xvfb runs at depth 24, four bytes a pixel.
  if (!image || xcb_get_image_data_length(image) != 4) {
    std::fprintf(stderr, "cannot read the window's pixel at %d,%d\n", x, y);
    std::free(image);
    xcb_disconnect(connection);
    return 1;
  }
  std::uint32_t pixel = 0;
  const std::uint8_t* data = xcb_get_image_data(image);
  for (int i = 3; i >= 0; --i) pixel = pixel << 8 | data[i];
  std::printf("%06x\n", unsigned(pixel & 0xFFFFFF));
  std::free(image);
  xcb_disconnect(connection);
  return 0;
}
