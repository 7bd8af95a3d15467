/*
 * Picks the window manager's close requests for one window out of the raw xcb events and calls
 * onClose_ for them. The constructor looks up the two atoms the filter compares with; without an
 * X11 connection they stay 0 and nothing is installed. The window is held by reference, so it must
 * outlive the filter.
 */
#include "app/start/CloseRequestFilter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <xcb/xcb.h>

namespace vlnovec {

namespace {

std::uint32_t InternAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const std::uint32_t atom = reply ? reply->atom : 0;
  std::free(reply);
  return atom;
}

}  // namespace

CloseRequestFilter::CloseRequestFilter(const QWidget& window, std::function<void()> onClose)
    : window_(window), onClose_(std::move(onClose)) {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  wmProtocols_ = InternAtom(x11->connection(), "WM_PROTOCOLS");
  wmDeleteWindow_ = InternAtom(x11->connection(), "WM_DELETE_WINDOW");
  QCoreApplication::instance()->installNativeEventFilter(this);
}

CloseRequestFilter::~CloseRequestFilter() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CloseRequestFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || wmDeleteWindow_ == 0) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks events sent by another client, as close requests are, so it is masked off:
  // 0xa1 & 0x7f gives 33, XCB_CLIENT_MESSAGE.
  if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  const auto* request = static_cast<const xcb_client_message_event_t*>(message);
  // internalWinId() only reads the id, where winId() would create a native window.
  if (request->window != window_.internalWinId() || request->format != 32 ||
      request->type != wmProtocols_ || request->data.data32[0] != wmDeleteWindow_)
    return false;
  onClose_();
  return true;  // handled here, whether a dialog blocks the window or not
}

}  // namespace vlnovec
