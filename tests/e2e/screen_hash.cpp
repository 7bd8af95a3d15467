// Reads back the whole screen of the X server in $DISPLAY and prints a hash
// of its pixels, so that whole-program tests can tell whether several
// servers show exactly the same picture:
//   screen_hash [PPM-FILE]     (the picture also written there, to look at)
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const int width = screen->width_in_pixels;
  const int height = screen->height_in_pixels;
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      connection,
      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, std::uint16_t(width),
                    std::uint16_t(height), ~0u),
      nullptr);
  // The tests' Xvfb runs at depth 24, four bytes a pixel.
  if (!image || xcb_get_image_data_length(image) != width * height * 4) {
    std::fprintf(stderr, "cannot read the screen\n");
    return 1;
  }
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (int i = 0; i < width * height; ++i) {
    const std::uint32_t pixel = pixels[i] & 0xFFFFFF;
    for (int shift = 0; shift < 24; shift += 8) {
      hash ^= (pixel >> shift) & 0xFF;
      hash *= 1099511628211ull;
    }
  }
  std::printf("%016llx\n", static_cast<unsigned long long>(hash));
  if (argc > 1) {
    if (std::FILE* out = std::fopen(argv[1], "wb")) {
      std::fprintf(out, "P6\n%d %d\n255\n", width, height);
      for (int i = 0; i < width * height; ++i) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixels[i] >> 16),
                                      static_cast<unsigned char>(pixels[i] >> 8),
                                      static_cast<unsigned char>(pixels[i])};
        std::fwrite(rgb, 1, 3, out);
      }
      std::fclose(out);
    }
  }
  std::free(image);
  xcb_disconnect(connection);
  return 0;
}
