#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace vlnovec {

// Up and down arrows beside a number field. The field's text is the
// position: the arrows read it, step it within the range and write it back.
class UpDown final : public QWidget {
  Q_OBJECT

 public:
  UpDown(QLineEdit& associate, int min, int max, QWidget* parent);

  // The number the field shows; 0 when it shows none.
  int Position() const;
  void SetPosition(int position);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Step(int delta);

  QLineEdit& associate_;
  int min_;
  int max_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace vlnovec
