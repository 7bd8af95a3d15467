// Whether the X server shows a pointer where it now is: prints "shown" when
// the current cursor image has a visible pixel, "hidden" when it is wholly
// transparent (a blank cursor).
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  std::free(xcb_xfixes_query_version_reply(connection, xcb_xfixes_query_version(connection, 4, 0),
                                           nullptr));
  xcb_xfixes_get_cursor_image_reply_t* image = xcb_xfixes_get_cursor_image_reply(
      connection, xcb_xfixes_get_cursor_image(connection), nullptr);
  if (!image) {
    std::fprintf(stderr, "cannot read the cursor\n");
    xcb_disconnect(connection);
    return 1;
  }
  const std::uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(image);
  const int count = xcb_xfixes_get_cursor_image_cursor_image_length(image);
  bool visible = false;
  for (int i = 0; i < count && !visible; ++i) visible = (pixels[i] >> 24) != 0;
  std::printf("%s\n", visible ? "shown" : "hidden");
  std::free(image);
  xcb_disconnect(connection);
  return 0;
}
