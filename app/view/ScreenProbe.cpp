/*
 * Asks the X server about screens and window managers through xcb. ProbePrimaryScreen and
 * XServerAnswers open a connection of their own and close it on return, so they work without a Qt
 * application, while WindowManagerRunning borrows the one Qt holds and must leave it open. Each
 * request waits for its reply, and a missing reply falls back to a plain answer: the whole
 * screen's size, no DPI, or false.
 */
#include "app/view/ScreenProbe.h"

#include <QGuiApplication>
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace vlnovec {

namespace {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// xcb replies are allocated with malloc and belong to the caller, so they are released with free
// rather than delete. A null reply stays a null pointer that callers test.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
  return {reply, &std::free};
}

// Walks the screens counting number down to 0; null when the server has fewer.
xcb_screen_t* ScreenNumber(xcb_connection_t* connection, int number) {
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (; it.rem > 0; xcb_screen_next(&it), --number)
    if (number == 0) return it.data;
  return nullptr;
}

// The primary monitor, else the first; the whole X screen when RandR knows
// no monitors (one screen without RandR 1.5).
QSize MonitorSize(xcb_connection_t* connection, const xcb_screen_t& screen) {
  const QSize whole(screen.width_in_pixels, screen.height_in_pixels);
  // The monitor request exists from RandR 1.5 on, so the version is settled before it is sent.
  const auto version = Owned(xcb_randr_query_version_reply(
      connection, xcb_randr_query_version(connection, 1, 5), nullptr));
  if (!version || version->major_version < 1 ||
      (version->major_version == 1 && version->minor_version < 5))
    return whole;
  const auto monitors = Owned(xcb_randr_get_monitors_reply(
      connection, xcb_randr_get_monitors(connection, screen.root, 1), nullptr));
  if (!monitors) return whole;
  QSize first;
  for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem > 0;
       xcb_randr_monitor_info_next(&it)) {
    const QSize size(it.data->width, it.data->height);
    if (it.data->primary) return size;
    // Kept in case no monitor is marked primary; monitors of empty size are passed over.
    if (first.isEmpty()) first = size;
  }
  return first.isEmpty() ? whole : first;
}

// Xft.dpi from the resources the desktop put on the root window.
int XftDpi(xcb_connection_t* connection, const xcb_screen_t& screen) {
  // Counted in 32-bit words, as the request wants it: 65536 words are 256 KiB.
  constexpr std::uint32_t kMaxResourceWords = 1 << 16;
  const auto reply = Owned(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, screen.root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0,
                       kMaxResourceWords),
      nullptr));
  if (!reply) return 0;
  // The property's value has no terminating zero, so its length is passed along.
  const std::string resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                              std::size_t(xcb_get_property_value_length(reply.get())));
  const std::string key = "Xft.dpi:";
  for (std::size_t line = 0; line < resources.size();) {
    const std::size_t end = resources.find('\n', line);
    // On a last line without a newline end is npos, and substr cuts the huge count down to what is
    // left.
    const std::string entry = resources.substr(line, end - line);
    // atoi skips the blank after the colon and gives 0 for text that is no number, which the
    // caller treats as no scale. An entry of 192 becomes 192 / 96 = 2.0.
    if (entry.compare(0, key.size(), key) == 0) return std::atoi(entry.c_str() + key.size());
    if (end == std::string::npos) break;
    line = end + 1;
  }
  return 0;
}

}  // namespace

std::optional<ScreenFacts> ProbePrimaryScreen(const char* displayName) {
  int screenNumber = 0;
  const Connection connection(xcb_connect(displayName, &screenNumber), &xcb_disconnect);
  // xcb_connect returns an object even when it fails, so the error has to be asked for, and that
  // object still needs its disconnect.
  if (xcb_connection_has_error(connection.get())) return std::nullopt;
  const xcb_screen_t* screen = ScreenNumber(connection.get(), screenNumber);
  if (!screen) return std::nullopt;
  constexpr double kBaseDpi = 96;
  const int dpi = XftDpi(connection.get(), *screen);
  return ScreenFacts{MonitorSize(connection.get(), *screen), dpi > 0 ? dpi / kBaseDpi : 1.0};
}

bool XServerAnswers(const char* displayName) {
  const Connection connection(xcb_connect(displayName, nullptr), &xcb_disconnect);
  return !xcb_connection_has_error(connection.get());
}

bool WindowManagerRunning() {
  const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return false;
  const char name[] = "_NET_SUPPORTING_WM_CHECK";
  // The 1 asks only for an existing atom: if no client ever named it, the reply holds
  // XCB_ATOM_NONE and nothing is created on the server. The length leaves out the terminating
  // zero.
  const auto atom = Owned(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr));
  if (!atom || atom->atom == XCB_ATOM_NONE) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const auto reply = Owned(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
  // The length is in bytes, so this holds only when exactly one window id came back; an absent
  // property has length 0.
  return reply && xcb_get_property_value_length(reply.get()) == sizeof(xcb_window_t);
}

}  // namespace vlnovec
