#pragma once

#include <QLabel>

namespace vlnovec {

// A line of text that works like a link: hand cursor, and a click on it or
// Return or Space while it has the focus.
class LinkLabel final : public QLabel {
  Q_OBJECT

 public:
  LinkLabel(const QString& text, QWidget* parent);

 signals:
  void clicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vlnovec
