/*
 * Builds and runs the about box: bold labels, each above a read-only text field, and one button
 * that closes it. The constructor places everything at fixed pixel positions through two small
 * builders, then chains the Tab order and focuses the button. The button, Esc and the window's
 * close all end in done(), the first with DialogOk and the others with DialogCancel. The box
 * centres itself on its owner at every show, so one instance can be opened repeatedly.
 */
#include "ui/TfrmInfo.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include "ui/DialogLook.h"
#include "ui/DialogPlace.h"
#include "ui/DialogResult.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"

namespace vlnovec {

TfrmInfo::TfrmInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmInfo"));
  setWindowTitle(tr("Informace o hře Vlnovec"));
  setFixedSize(391, 374);
  UseDialogLook(*this);

  //: A joke: "close the window and stop airing the room".
  bClose = new QPushButton(tr("Zavřít okno a přestat větrat"), this);
  bClose->setObjectName(QStringLiteral("bClose"));
  bClose->setGeometry(8, 328, 377, 25);
  bClose->setDefault(true);
  connect(bClose, &QPushButton::clicked, this, [this] { done(DialogOk); });

  AddLabel(QStringLiteral("Label1"), tr("Informace:"), {8, 10, 61, 13});
  QWidget* info =
      AddField(QStringLiteral("mInfo"),
               tr("Vlnovec je hra pro jednoho až šest hráčů u jedné klávesnice. Každý řídí "
                  "svého červa, který se sám plazí vpřed a nechává za sebou stopu; zatáčí se "
                  "jen doleva a doprava, každý hráč svými dvěma klávesami. Kdo narazí do zdi, "
                  "do jakékoli stopy (i do své) nebo do hlavy jiného červa, vypadává. Čím "
                  "později hráč vypadne, tím víc bodů získá, a kdo vydrží poslední, dostane "
                  "nejvíc. Hra během kola zrychluje.\n"
                  "V menu zvolte, koho řídí člověk a koho počítač. Klávesu nastavíte tak, že "
                  "klepnete do jejího políčka a stisknete ji. Klávesou Esc hru pozastavíte a "
                  "můžete kolo ukončit. Vyhrává, kdo má po posledním kole nejvíc bodů."),
               {8, 32, 377, 129});
  AddLabel(QStringLiteral("Label2"), tr("Autor:"), {8, 178, 35, 13});
  QWidget* author =
      AddField(QStringLiteral("mAuthor"), tr("Vývojáři hry Vlnovec"), {8, 200, 377, 25});
  AddLabel(QStringLiteral("Label3"), tr("Poděkování:"), {8, 234, 73, 13});
  QWidget* thanks =
      AddField(QStringLiteral("mThanks"),
               tr("Děkujeme všem, kdo hru trpělivě zkoušeli. Hra stojí na svobodném softwaru: "
                  "Qt, SDL a SDL_mixer, FluidSynth a zvukové bance TimGM6mb."),
               {8, 256, 377, 49});

  // Tab goes from the button through the fields from top to bottom, so long texts can be scrolled
  // and copied without a mouse.
  setTabOrder(bClose, info);
  setTabOrder(info, author);
  setTabOrder(author, thanks);
  // With the focus here, Enter or Space closes the box straight away.
  bClose->setFocus();
}

// Only the corner of place survives, as adjustSize replaces its width and height: {8, 178, 35, 13}
// fixes just x 8 and y 178.
QLabel* TfrmInfo::AddLabel(const QString& objectName, const QString& text, const QRect& place) {
  auto* label = new QLabel(text, this);
  label->setObjectName(objectName);
  label->setFont(DialogFont(kDialogFontPx, true));
  SetColor(*label, QPalette::WindowText, kNavy);
  label->setGeometry(place);
  label->adjustSize();  // a label takes the size of its text
  return label;
}

QPlainTextEdit* TfrmInfo::AddField(const QString& objectName, const QString& text,
                                   const QRect& place) {
  auto* field = new QPlainTextEdit(text, this);
  field->setObjectName(objectName);
  field->setReadOnly(true);
  field->setFrameShape(QFrame::NoFrame);
  field->setTabChangesFocus(true);
  field->setFocusPolicy(Qt::StrongFocus);
  // Set after setReadOnly, which chooses interaction flags of its own and would replace these.
  field->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  field->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  field->document()->setDocumentMargin(2);
  // A text edit fills its background with Base, not Window. Changing a copy of its palette keeps
  // the other roles as they were.
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, kSkyBlue);
  palette.setColor(QPalette::Text, kNavy);
  field->setPalette(palette);
  field->setGeometry(place);
  return field;
}

void TfrmInfo::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnOwner(*this);
}

// Esc closes the box as its button does: it only shows texts.
void TfrmInfo::reject() { done(2); }

// Ends exec() with DialogCancel directly instead of leaving it to the base class, which would go
// through reject().
void TfrmInfo::closeEvent(QCloseEvent* event) {
  done(DialogCancel);
  event->accept();
}

}  // namespace vlnovec
