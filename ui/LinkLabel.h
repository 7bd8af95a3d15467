#pragma once

#include <QLabel>

namespace vlnovec {

// A line of text that works like a link: hand cursor, and a click on it.
class LinkLabel final : public QLabel {
  Q_OBJECT

 public:
  LinkLabel(const QString& text, QWidget* parent);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace vlnovec
