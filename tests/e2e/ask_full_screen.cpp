// Asks the window manager to put a window into full screen or take it out,
// as a window manager's own key binding or a pager does: a
// _NET_WM_STATE client message to the root window.
//   ask_full_screen WINDOW-ID add|remove
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "XAtom.h"

namespace {

constexpr std::uint32_t kRemove = 0;
constexpr std::uint32_t kAdd = 1;
constexpr std::uint32_t kFromPager = 2;

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3 || (std::strcmp(argv[2], "add") != 0 && std::strcmp(argv[2], "remove") != 0)) {
    std::fprintf(stderr, "usage: %s WINDOW-ID add|remove\n", argv[0]);
    return 2;
  }
  const auto window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = window;
  request.type = Atom(connection, "_NET_WM_STATE");
  request.data.data32[0] = std::strcmp(argv[2], "add") == 0 ? kAdd : kRemove;
  request.data.data32[1] = Atom(connection, "_NET_WM_STATE_FULLSCREEN");
  request.data.data32[3] = kFromPager;
  xcb_generic_error_t* error = xcb_request_check(
      connection,
      xcb_send_event_checked(
          connection, 0, screen->root,
          XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
          reinterpret_cast<const char*>(&request)));
  const int status = error ? 1 : 0;
  if (error) std::fprintf(stderr, "the X server refused the request (error %d)\n", error->error_code);
  std::free(error);
  xcb_disconnect(connection);
  return status;
}
