// Counts the pixels of one colour in a box of a window, as the X server
// shows it:
//   window_colour_count WINDOW-ID X Y WIDTH HEIGHT RRGGBB
// The whole-program tests look with it for text in a colour of its own
// (a slow link's round trip, say), where no pixel stands still enough to
// ask for one by its place.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: %s WINDOW-ID X Y WIDTH HEIGHT RRGGBB\n", argv[0]);
    return 2;
  }
  const auto window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
  const auto x = std::int16_t(std::atoi(argv[2]));
  const auto y = std::int16_t(std::atoi(argv[3]));
  const auto width = std::uint16_t(std::atoi(argv[4]));
  const auto height = std::uint16_t(std::atoi(argv[5]));
  const auto colour = std::uint32_t(std::strtoul(argv[6], nullptr, 16));
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      connection,
      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, width, height, ~0u), nullptr);
  // The tests' Xvfb runs at depth 24, four bytes a pixel.
  if (!image || xcb_get_image_data_length(image) != int(width) * height * 4) {
    std::fprintf(stderr, "cannot read the window's box at %d,%d\n", x, y);
    std::free(image);
    xcb_disconnect(connection);
    return 1;
  }
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
  long count = 0;
  for (int i = 0; i < int(width) * height; ++i) count += (pixels[i] & 0xFFFFFF) == colour;
  std::printf("%ld\n", count);
  std::free(image);
  xcb_disconnect(connection);
  return 0;
}
