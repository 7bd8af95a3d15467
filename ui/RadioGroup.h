#pragma once

#include <QGroupBox>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;

namespace vlnovec {

// A captionless frame of radio buttons, one above the other, with exactly one
// item chosen; it tells when the chosen item changes, by mouse, keys or code.
class RadioGroup final : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QStringList& items, QWidget* parent);

  int ItemIndex() const;
  void SetItemIndex(int index);
  QList<QAbstractButton*> Items() const;

 signals:
  void ItemIndexChanged(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QButtonGroup* buttons_;
};

}  // namespace vlnovec
