#include "app/window/FullScreenKey.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace vlnovec {

FullScreenKey::FullScreenKey(std::function<void()> toggle) : toggle_(std::move(toggle)) {
  QCoreApplication::instance()->installEventFilter(this);
}

FullScreenKey::~FullScreenKey() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool FullScreenKey::eventFilter(QObject* watched, QEvent* event) {
  // A key press reaches the window once, then each widget it propagates
  // through: only the window's copy counts. A held key switches once.
  if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F11 && !key->isAutoRepeat()) toggle_();
  }
  return false;
}

}  // namespace vlnovec
