#include "ui/MessageBox.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "input/PadCodes.h"
#include "input/PadEvent.h"
#include "ui/DialogPlace.h"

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

// Ctrl+C copies the box as text, as message boxes on Windows do: caption,
// text and buttons between dashed lines.
class CopyAsText final : public QObject {
 public:
  explicit CopyAsText(QMessageBox& box) : QObject(&box), box_(box) { box.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress ||
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
      return false;
    QGuiApplication::clipboard()->setText(MessageBoxText(box_));
    return true;
  }

 private:
  QMessageBox& box_;
};
// Qt guesses a frame the box does not have (10 pixels across and 40 down
// where no window manager frames it) and places it that much off the middle
// of the window it stands over: it goes to the middle itself.
class CentreWhenShown final : public QObject {
 public:
  explicit CentreWhenShown(QMessageBox& box) : QObject(&box), box_(box) { box.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The box takes its final size while it is being shown.
    if (event->type() == QEvent::Show || (event->type() == QEvent::Resize && box_.isVisible()))
      CentreOnOwner(box_);
    return false;
  }

 private:
  QMessageBox& box_;
};
}  // namespace

QString MessageBoxText(const QMessageBox& box) {
  const QString line = QStringLiteral("---------------------------\n");
  QString buttons;
  for (const QAbstractButton* button : box.buttons()) {
    QString label = button->text();
    // "&Ano" underlines the A; "&&" is a plain "&".
    label.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    buttons += label + QStringLiteral("   ");
  }
  return line + box.windowTitle() + u'\n' + line + box.text() + u'\n' + line + buttons + u'\n' +
         line;
}

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, const MessageRequest& request) {
  QMessageBox box(request.Icon, request.Caption, QString(), request.Buttons, parent);
  // Texts carry names, versions and reasons from peers and files: markup in
  // them is shown as it is, whoever calls.
  box.setTextFormat(Qt::PlainText);
  box.setText(request.Text);
  new PadAnswers(box);
  new CopyAsText(box);
  new CentreWhenShown(box);
  return QMessageBox::StandardButton(box.exec());
}

}  // namespace vlnovec
