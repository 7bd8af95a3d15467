// Reads back the whole screen of the X server in $DISPLAY over and over,
// until the file STOP exists, and prints the moment of each new picture in
// nanoseconds of the monotonic clock and how many pixels changed (a tick
// changes a few, a dialog coming or going a great many), then "reads N".
// In one process, so
// that a stall of the picture is seen within a read (a few ms), not within
// a program start:
//   screen_watch STOP
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstdint>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kBytesPerPixel = 4;  // Z pixmap of a 24-bit screen

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s STOP-FILE\n", argv[0]);
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  std::vector<std::uint8_t> last;
  long long reads = 0;
  while (access(argv[1], F_OK) != 0) {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, screen->width_in_pixels,
                      screen->height_in_pixels, ~0u),
        nullptr);
    if (!image) break;
    const std::uint8_t* data = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    ++reads;
    if (last.size() != std::size_t(length) || !std::equal(last.begin(), last.end(), data)) {
      const long long at = NowNs();
      long long changed = length / kBytesPerPixel;
      if (last.size() == std::size_t(length)) {
        changed = 0;
        for (int i = 0; i < length; i += kBytesPerPixel)
          changed += !std::equal(data + i, data + i + kBytesPerPixel, last.begin() + i);
      }
      last.assign(data, data + length);
      std::printf("%lld %lld\n", at, changed);
    }
    std::free(image);
  }
  std::printf("reads %lld\n", reads);
  xcb_disconnect(connection);
  return 0;
}
