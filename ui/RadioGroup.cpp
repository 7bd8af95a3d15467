/*
 * Ties radio buttons to item numbers through a QButtonGroup, whose ids are the items' places in
 * the list, from 0.
 */
#include "ui/RadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>

namespace vlnovec {

RadioGroup::RadioGroup(const QStringList& items, QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)) {
  for (int i = 0; i < items.size(); ++i) buttons_->addButton(new QRadioButton(items[i], this), i);
  // A change toggles two buttons, the old one off and the new one on; passing on the second alone
  // gives one signal a change.
  connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) emit ItemIndexChanged(id);
  });
}

// -1 while no button is checked.
int RadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void RadioGroup::SetItemIndex(int index) {
  // An index without a button is ignored.
  if (QAbstractButton* button = buttons_->button(index)) button->setChecked(true);
}

QList<QAbstractButton*> RadioGroup::Items() const { return buttons_->buttons(); }

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  // Spread the items evenly over the inside of the frame.
  const QList<QAbstractButton*> items = buttons_->buttons();
  if (items.isEmpty()) return;
  const QRect inside = contentsRect().adjusted(5, 2, -2, -2);
  // Whole pixels: a height of 56 gives three items 18 each and leaves 2 at the bottom.
  const int step = inside.height() / int(items.size());
  for (int i = 0; i < items.size(); ++i)
    items[i]->setGeometry(inside.x(), inside.y() + i * step, inside.width(), step);
}

}  // namespace vlnovec
