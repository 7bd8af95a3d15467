#include "ui/DialogPlace.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

namespace vlnovec {

namespace {

constexpr auto kFrameWatchName = "vlnovec-frame-watch";

// The frame a window manager has put around a window; none until it has.
QMargins FrameOf(const QWidget& dialog) {
  // The window's own answer: the widget's copy is only brought up to date
  // on some later events.
  const QWindow* window = dialog.windowHandle();
  return window && dialog.isVisible() ? window->frameMargins() : QMargins();
}

// A player sees the framed window as the dialog, but its frame is only known
// once the window manager has put it there, after the dialog is shown, and
// Qt tells nothing of it: the X events that bring a frame (the window taken
// into one, the frame's extents set) centre the dialog again, once for each
// frame it gets.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit FrameWatch(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {
    setObjectName(QLatin1String(kFrameWatchName));
    dialog.installEventFilter(this);
  }

  void Placed(const QRect& area, const QMargins& frame) {
    area_ = area;
    frame_ = frame;
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  // Only a dialog on screen is watched: a hidden one may be on its way out.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) QCoreApplication::instance()->removeNativeEventFilter(this);
    return false;
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t" || !dialog_.isVisible()) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    xcb_window_t window = XCB_NONE;
    switch (event->response_type & ~0x80) {
      case XCB_REPARENT_NOTIFY:
        window = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window;
        break;
      case XCB_PROPERTY_NOTIFY:
        window = reinterpret_cast<const xcb_property_notify_event_t*>(event)->window;
        break;
      default:
        return false;
    }
    // After Qt has taken the event in, so that it asks for the new frame.
    if (window == dialog_.internalWinId()) QMetaObject::invokeMethod(this, &FrameWatch::Check, Qt::QueuedConnection);
    return false;
  }

 private:
  void Check() {
    if (dialog_.isVisible() && FrameOf(dialog_) != frame_) CentreOn(dialog_, area_);
  }

  QWidget& dialog_;
  QRect area_;
  QMargins frame_;
};

}  // namespace

bool WindowSystemPlacesWindows() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void CentreOn(QWidget& dialog, const QRect& area) {
  if (WindowSystemPlacesWindows()) return;
  // Placed through the window's own area, with its frame's margins added
  // around it: a place given for the frame is taken once for a frame Qt
  // only guesses and again, differently, once the frame is known, so the
  // dialog came back lower on each later showing.
  const QMargins frame = FrameOf(dialog);
  const QSize size = dialog.size();
  const QSize framed = size.grownBy(frame);
  const QPoint topLeft = area.topLeft() +
                         QPoint((area.width() - framed.width()) / 2, (area.height() - framed.height()) / 2) +
                         QPoint(frame.left(), frame.top());
  auto* watch = static_cast<FrameWatch*>(
      dialog.findChild<QObject*>(QLatin1String(kFrameWatchName), Qt::FindDirectChildrenOnly));
  if (!watch) watch = new FrameWatch(dialog);
  watch->Placed(area, frame);
  if (dialog.geometry() != QRect(topLeft, size)) dialog.setGeometry(QRect(topLeft, size));
}

void CentreOnOwner(QWidget& dialog) {
  if (const QWidget* owner = dialog.parentWidget())
    CentreOn(dialog, owner->window()->geometry());
  else if (const QScreen* screen = QGuiApplication::primaryScreen())
    CentreOn(dialog, screen->geometry());
}

}  // namespace vlnovec
