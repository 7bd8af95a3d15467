#include "ui/MessageBox.h"

#include <QAbstractButton>

#include "input/PadCodes.h"
#include "input/PadEvent.h"

namespace vlnovec {

namespace {

// A pad answers a box with A for "Ano" (or OK) and B for "Ne" (or whatever
// Esc would press); Start and Back reach it as Enter and Esc.
class PadAnswers final : public QObject {
 public:
  explicit PadAnswers(QMessageBox& box) : QObject(&box), box_(box) { box.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != PadEvent::EventType()) return false;
    const auto& pad = *static_cast<PadEvent*>(event);
    if (pad.What() != PadEvent::Kind::Press || PadOfCode(pad.Code()) == 0) return false;
    const PadInput input = InputOfCode(pad.Code());
    QAbstractButton* button = nullptr;
    if (input == PadInput::A) {
      button = box_.button(QMessageBox::Yes);
      if (!button) button = box_.button(QMessageBox::Ok);
    } else if (input == PadInput::B) {
      button = box_.button(QMessageBox::No);
      if (!button) button = box_.escapeButton();
    }
    if (!button) return false;
    button->click();
    event->accept();
    return true;
  }

 private:
  QMessageBox& box_;
};
}  // namespace

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, const MessageRequest& request) {
  QMessageBox box(request.Icon, request.Caption, request.Text, request.Buttons, parent);
  new PadAnswers(box);
  return QMessageBox::StandardButton(box.exec());
}

}  // namespace vlnovec
