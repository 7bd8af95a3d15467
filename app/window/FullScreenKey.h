#pragma once

#include <QObject>
#include <functional>

namespace vlnovec {

// F11 anywhere in the game (the arena, a dialog, a message box) switches
// between a window and full screen. The key goes on as before: it names no
// turn key, so nothing else takes it.
class FullScreenKey final : public QObject {
 public:
  explicit FullScreenKey(std::function<void()> toggle);
  ~FullScreenKey() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> toggle_;
};

}  // namespace vlnovec
