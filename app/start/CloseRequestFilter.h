#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

class QWidget;

namespace vlnovec {

// Hears the window system asking the game window to close (a taskbar's
// Close, Alt+F4, a session ending) also while a modal dialog is open, when
// Qt itself drops the request because the window is blocked. Only X11 tells
// the program directly; elsewhere Qt's own close event is all there is.
class CloseRequestFilter final : public QAbstractNativeEventFilter {
 public:
  CloseRequestFilter(const QWidget& window, std::function<void()> onClose);
  ~CloseRequestFilter() override;
  CloseRequestFilter(const CloseRequestFilter&) = delete;
  CloseRequestFilter& operator=(const CloseRequestFilter&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  const QWidget& window_;
  std::function<void()> onClose_;
  std::uint32_t wmProtocols_ = 0;
  std::uint32_t wmDeleteWindow_ = 0;
};

}  // namespace vlnovec
