/*
 * Steps the number in a line edit from two arrow buttons or the Up and Down keys, all through
 * Step(); no copy of the number is kept, so typed text counts at the next step.
 */
#include "ui/UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace vlnovec {

UpDown::UpDown(QLineEdit& associate, int min, int max, QWidget* parent)
    : QWidget(parent),
      associate_(associate),
      min_(min),
      max_(max),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)) {
  for (QToolButton* button : {up_, down_}) {
    button->setAutoRepeat(true);
    // Clicking an arrow leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
  }
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
  // The arrow keys in the field work the arrows too.
  associate_.installEventFilter(this);
}

int UpDown::Position() const {
  bool ok = false;
  const int value = associate_.text().trimmed().toInt(&ok);
  return ok ? value : 0;
}

void UpDown::SetPosition(int position) {
  // Only here is the range applied: with 1 to 20, a typed 50 stepped down gives 49, stored as 20.
  associate_.setText(QString::number(std::clamp(position, min_, max_)));
}

void UpDown::Step(int delta) { SetPosition(Position() + delta); }

void UpDown::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  // Takes the odd pixel: a height of 25 splits into 12 and 13.
  down_->setGeometry(0, half, width(), height() - half);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &associate_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? +1 : -1);
      // Keeps the key from reaching the field as well.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vlnovec
