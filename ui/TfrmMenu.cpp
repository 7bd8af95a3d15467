/*
 * Runs the setup dialog, where players, keys, rounds, speed and sound are chosen before a match.
 * Names, player types and keys are written to the game as soon as they change; the speed follows
 * when the focus leaves its bar, and both speed and rounds are stored when a match is started. The
 * panels can also show a network game's table, and keySlots_ then tells which of this machine's
 * players a panel's key fields belong to. Guest mode locks what the host decides. The controls are
 * built and filled before their signals are connected.
 */
#include "ui/TfrmMenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "engine/MatchLimits.h"
#include "engine/TGame.h"
#include "input/PadCodes.h"
#include "input/PadEvent.h"
#include "input/VirtualKey.h"
#include "ui/DialogLook.h"
#include "ui/DialogPlace.h"
#include "ui/DialogResult.h"
#include "ui/Fonts.h"
#include "ui/LinkLabel.h"
#include "ui/MessageBox.h"
#include "ui/Palette.h"
#include "ui/RadioGroup.h"
#include "ui/TfrmInfo.h"
#include "ui/UpDown.h"

namespace vlnovec {

namespace {

// The grid leaves 2 pixels between columns (8 + 177 + 2 = 187) and 1 between rows (8 + 104 + 1 =
// 113). The lower row ends at 217, just above the status text, which starts at 220.
constexpr int kPanelWidth = 177;
constexpr int kPanelHeight = 104;
constexpr int kPanelLefts[] = {8, 187, 366};
constexpr int kPanelTops[] = {8, 113};
const QString kVersionLine = QStringLiteral("Vlnovec 1.0");

// Object names are the base and the slot number: Name("eKeyL", 2) gives "eKeyL2".
QString Name(const char* base, int slot) { return QLatin1String(base) + QString::number(slot); }

// The bold font has to be set before adjustSize, which measures the text with it. The size in
// place is replaced; its corner stays.
QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& place, bool bold = false) {
  auto* label = new QLabel(text, parent);
  if (bold) label->setFont(DialogFont(kDialogFontPx, true));
  label->setGeometry(place);
  label->adjustSize();  // a label takes the size of its text
  return label;
}

}  // namespace

// setMusic may be empty; cSfxClick checks it before calling. Keys_ gets this dialog as the parent
// for its messages.
TfrmMenu::TfrmMenu(TGame& game, std::function<void(bool)> setMusic, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      game_(game),
      setMusic_(std::move(setMusic)),
      Keys_(this) {
  setObjectName(QStringLiteral("frmMenu"));
  setWindowTitle(QStringLiteral("Vlnovec"));
  setFixedSize(552, 330);
  UseDialogLook(*this);

  // Both groups of controls must exist before SetTabOrder and FormCreate, which use their pointers
  // without checking them.
  for (int slot = 1; slot <= kSlotCount; ++slot) CreatePanel(slot);
  CreateBottomControls();
  SetTabOrder();
  FormCreate();
  // Only now, so filling the controls writes nothing back.
  ConnectHandlers();
  bOK->setFocus();
}

// Slots count from 1 and fill the grid row by row: slot 5 has index 4, so it takes column 4 % 3 =
// 1 and row 4 / 3 = 1, at 187, 113.
void TfrmMenu::CreatePanel(int slot) {
  TPlayerPanel& p = panels_[std::size_t(slot - 1)];
  p.Panel = new QFrame(this);
  p.Panel->setObjectName(Name("Panel", slot));
  p.Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  p.Panel->setLineWidth(1);
  p.Panel->setGeometry(kPanelLefts[(slot - 1) % 3], kPanelTops[(slot - 1) / 3], kPanelWidth,
                       kPanelHeight);

  p.eName = new QLineEdit(p.Panel);
  p.eName->setObjectName(Name("eName", slot));
  p.eName->setGeometry(4, 8, 168, 32);
  p.eName->setFont(DialogFont(kNameFontPx));
  p.eName->setToolTip(tr("Zadejte jméno hráče"));

  //: The three player types: off, a person at the keyboard, the computer.
  p.rType = new RadioGroup({tr("[ ]"), tr("Člověk"), tr("Komp")}, p.Panel);
  p.rType->setObjectName(Name("rType", slot));
  p.rType->setGeometry(4, 40, 68, 60);

  AddLabel(p.Panel, QStringLiteral("<"), {82, 54, 8, 13}, true);
  AddLabel(p.Panel, QStringLiteral(">"), {82, 76, 8, 13}, true);

  const auto makeKeyField = [&](const char* base, int top, const QString& tip) {
    auto* field = new QLineEdit(p.Panel);
    field->setObjectName(Name(base, slot));
    field->setGeometry(96, top, 76, 21);
    // Read-only because the field shows the name of a key, put there by eKeyKeyDown, and not the
    // character typed.
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    field->setFont(DialogFont(kDialogFontPx, true));
    field->setToolTip(tip);
    field->setContextMenuPolicy(Qt::NoContextMenu);
    QPalette colors = field->palette();
    colors.setColor(QPalette::Base, kNavy);
    colors.setColor(QPalette::Text, kSkyBlue);
    // A field entered by Tab selects its text; keep the selection in the
    // field's own colours so only the blue background marks the focus.
    colors.setColor(QPalette::Highlight, kBlue);
    colors.setColor(QPalette::HighlightedText, kSkyBlue);
    field->setPalette(colors);
    // The dialog sees the field's events first, which is how eventFilter catches the pressed key
    // and the focus changes.
    field->installEventFilter(this);
    return field;
  };
  p.eKeyL = makeKeyField("eKeyL", 51, tr("Zadejte klávesu pro pohyb vlevo"));
  p.eKeyR = makeKeyField("eKeyR", 73, RightKeyTip());
}

void TfrmMenu::CreateBottomControls() {
  const QFont bold = DialogFont(kDialogFontPx, true);

  bOK = new QPushButton(tr("Nová hra"), this);
  bOK->setObjectName(QStringLiteral("bOK"));
  bOK->setGeometry(8, 246, 177, 25);
  bOK->setFont(bold);
  bOK->setDefault(true);

  bExit = new QPushButton(tr("Konec hry"), this);
  bExit->setObjectName(QStringLiteral("bExit"));
  bExit->setGeometry(8, 278, 177, 25);
  bExit->setFont(bold);

  Label13 = AddLabel(this, tr("Počet kol"), {200, 242, 45, 13});
  Label13->setObjectName(QStringLiteral("Label13"));

  eRounds = new QLineEdit(this);
  eRounds->setObjectName(QStringLiteral("eRounds"));
  eRounds->setGeometry(280, 239, 19, 21);
  // Digits only, as many as the most rounds take.
  eRounds->setInputMask(QString(QString::number(kMaxRoundCount).size(), u'9') + QStringLiteral("; "));

  // Takes eRounds by reference, so the field has to be made first. The dialog reads and sets the
  // number of rounds through this control. It touches the field's right edge: 280 + 19 = 299.
  UpDown1 = new UpDown(*eRounds, kMinRoundCount, kMaxRoundCount, this);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setGeometry(299, 239, 15, 21);

  cSfx = new QCheckBox(tr("Hudba a pazvuky"), this);
  cSfx->setObjectName(QStringLiteral("cSfx"));
  cSfx->setGeometry(197, 266, 113, 17);
  // The caption stands left of the box, starting in line with the labels
  // above and below, and the box at the right end.
  cSfx->setLayoutDirection(Qt::RightToLeft);
  // The spacing takes up all the width left over, which pushes the caption to the left edge. With
  // an indicator of 13 pixels and a caption of 84 it is 113 - 13 - 84 - 3 = 13; a caption too wide
  // for the box still gets 4.
  const int indicator = cSfx->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, cSfx);
  const int gap = cSfx->width() - indicator - cSfx->fontMetrics().horizontalAdvance(cSfx->text()) - 3;
  cSfx->setStyleSheet(QStringLiteral("QCheckBox { spacing: %1px; }").arg(std::max(gap, 4)));

  Label14 = AddLabel(this, tr("Rychlost"), {200, 290, 41, 13});
  Label14->setObjectName(QStringLiteral("Label14"));

  tbSpeed = new QSlider(Qt::Horizontal, this);
  tbSpeed->setObjectName(QStringLiteral("tbSpeed"));
  // The style draws the ticks at the bottom edge; a lower box keeps them
  // right under the slider, where they belong.
  tbSpeed->setGeometry(265, 286, 53, 26);
  // Positions are indexes into kSpeedFactors, so this range also bounds the lookup in tbSpeedExit.
  tbSpeed->setRange(0, kSpeedPositions - 1);
  tbSpeed->setSingleStep(1);
  tbSpeed->setPageStep(2);
  tbSpeed->setTickPosition(QSlider::TicksBelow);
  tbSpeed->setTickInterval(1);
  tbSpeed->installEventFilter(this);

  StaticText1 = new QLabel(this);
  // It also shows the address a player typed: as it is, never as markup.
  StaticText1->setTextFormat(Qt::PlainText);
  StaticText1->setText(kVersionLine);
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  // Grows upwards into the free room below the panels: a host's lines about
  // the network (its port and guests, then the address friends type) wrap
  // there, the version stays where it always was.
  StaticText1->setGeometry(384, 220, 153, 54);
  // Aligned to the bottom, the last line ends right above the link: 220 + 54 = 274.
  StaticText1->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  StaticText1->setWordWrap(true);
  StaticText1->setTextFormat(Qt::PlainText);
  SetColor(*StaticText1, QPalette::WindowText, kNavy);

  StaticText2 = new LinkLabel(tr("více informací..."), this);
  StaticText2->setObjectName(QStringLiteral("StaticText2"));
  StaticText2->setGeometry(384, 274, 153, 17);
  StaticText2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont link = bold;
  link.setUnderline(true);
  StaticText2->setFont(link);
  SetColor(*StaticText2, QPalette::WindowText, kNavy);

  bNet = new QPushButton(tr("Síťová hra…"), this);
  bNet->setObjectName(QStringLiteral("bNet"));
  bNet->setGeometry(384, 300, 153, 25);
  bNet->setFont(bold);
}

// Left alone, Tab would follow the order of creation and visit the panels before bOK. The wanted
// order is gathered in one list and then chained pair by pair from the front, each pair starting
// at the control just placed. A new control that takes the focus belongs in this list.
void TfrmMenu::SetTabOrder() {
  std::vector<QWidget*> order = {bOK, bExit};
  for (const TPlayerPanel& p : panels_) {
    order.push_back(p.eName);
    for (QAbstractButton* item : p.rType->Items()) order.push_back(item);
    order.push_back(p.eKeyL);
    order.push_back(p.eKeyR);
  }
  order.insert(order.end(), {eRounds, cSfx, StaticText2, tbSpeed, bNet});
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// The key table is filled first because FillPanel looks up key names in it. This must run once per
// dialog: a second AddGameKeys would find all 92 rows taken and raise a message for every key.
void TfrmMenu::FormCreate() {
  Keys_.AddGameKeys();
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TPlayerPanel& p = panels_[std::size_t(slot - 1)];
    FillPanel(slot, *p.eName, *p.eKeyL, *p.eKeyR, *p.rType);
  }
  UpDown1->SetPosition(game_.State().RoundCount);
  cSfx->setChecked(game_.SoundOn);
  ShowSpeed();
}

// Shows the game's own player of this slot. Once the handlers are connected, changes made here
// reach them too; they write back to the same slot what was just read from it, and Changed is
// emitted.
void TfrmMenu::FillPanel(int slot, QLineEdit& name, QLineEdit& keyLeft, QLineEdit& keyRight,
                         RadioGroup& type) {
  const TWorm& worm = game_.Worm(slot);
  SetColor(name, QPalette::Base, ToQColor(worm.FillColor));
  SetColor(name, QPalette::Text, ToQColor(worm.Color));
  name.setText(QString::fromStdString(worm.Name));
  name.setCursorPosition(0);  // a long name shows its beginning, not its end
  keyLeft.setText(KeyName(worm.KeyLeft));
  keyRight.setText(KeyName(worm.KeyRight));
  // An inactive player shows item 0 whatever Human says. SetPlayerType is the reverse of this
  // mapping, so the order of the items must stay the same in both.
  type.SetItemIndex(!worm.Active ? 0 : worm.Human ? 1 : 2);
}

// Name and type are stored before Changed is emitted, so a listener finds the new values in the
// game. Rounds and speed emit Changed without being stored; ShownRounds and ShownSpeed give what
// the controls show.
void TfrmMenu::ConnectHandlers() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TPlayerPanel& p = panels_[std::size_t(slot - 1)];
    connect(p.eName, &QLineEdit::textChanged, this, [this, slot] {
      eNameChange(slot);
      emit Changed();
    });
    connect(p.rType, &RadioGroup::ItemIndexChanged, this, [this, slot, group = p.rType] {
      SetPlayerType(slot, *group);
      emit Changed();
    });
  }
  connect(eRounds, &QLineEdit::textChanged, this, &TfrmMenu::Changed);
  connect(tbSpeed, &QSlider::valueChanged, this, &TfrmMenu::Changed);
  // Without an openNetwork_ callback the button does nothing.
  connect(bNet, &QPushButton::clicked, this, [this] {
    if (openNetwork_) openNetwork_();
  });
  connect(cSfx, &QCheckBox::toggled, this, &TfrmMenu::cSfxClick);
  connect(StaticText2, &LinkLabel::clicked, this, &TfrmMenu::StaticText2Click);
  // A button's result is set before its handler, which may take it back to
  // keep the dialog open.
  connect(bOK, &QPushButton::clicked, this, [this] {
    setResult(DialogOk);
    bOKClick();
    // If bOKClick has put DialogNone back, done() is skipped and the dialog stays open.
    if (result() == DialogOk) done(DialogOk);
  });
  connect(bExit, &QPushButton::clicked, this, [this] { done(DialogCancel); });
}

// The keyboard table is asked first, then the names of pad inputs. An empty result makes
// eKeyKeyDown refuse the code.
QString TfrmMenu::KeyName(std::uint16_t code) const {
  const QString name = Keys_.KeyName(code);
  return name.isEmpty() ? PadInputName(code) : name;
}

void TfrmMenu::eNameChange(int slot) {
  game_.SetName(slot, panels_[std::size_t(slot - 1)].eName->text().toStdString());
}

// Stores a pressed key or pad input and shows its name. A code without a name leaves the old key
// in place, though LastKeyName_ is then empty. The key goes to the player in keySlots_, which may
// differ from the panel: if panel 4 shows this machine's player 1, the key is stored for player 1
// and its name appears in panel 4.
void TfrmMenu::eKeyKeyDown(int slot, bool left, std::uint16_t code) {
  const QString name = KeyName(code);
  LastKeyName_ = name;
  if (name.isEmpty()) return;
  const TPlayerPanel& p = panels_[std::size_t(slot - 1)];
  game_.SetKey(keySlots_[std::size_t(slot - 1)], left, code);
  (left ? p.eKeyL : p.eKeyR)->setText(name);
}

// The brighter blue marks the field that will take the next key; eKeyExit brings the navy back.
void TfrmMenu::eKeyEnter(QLineEdit& field) {
  SetColor(field, QPalette::Base, kBlue);
}

void TfrmMenu::eKeyExit(QLineEdit& field) {
  SetColor(field, QPalette::Base, kNavy);
}

// An index outside 0 to 2 changes nothing.
void TfrmMenu::SetPlayerType(int slot, const RadioGroup& group) {
  switch (group.ItemIndex()) {
    case 0:
      game_.SetActive(slot, false);  // Human stays, so "Člověk" or "Komp" comes back as it was saved
      break;
    case 1:
      game_.SetActive(slot, true);
      game_.SetHuman(slot, true);
      break;
    case 2:
      game_.SetActive(slot, true);
      game_.SetHuman(slot, false);
      break;
    default:
      break;
  }
}

// Switching the sound off stops the music at once; switching it on starts nothing here.
void TfrmMenu::cSfxClick() {
  game_.SetSoundOn(cSfx->isChecked());
  if (!game_.SoundOn && setMusic_) setMusic_(false);
}

void TfrmMenu::tbSpeedExit() {
  game_.SetSpeedFactor(kSpeedFactors[std::size_t(tbSpeed->value())]);
}

// A factor that matches no position leaves the bar where it is.
void TfrmMenu::ShowSpeed() {
  if (const auto position = SpeedPosition(game_.State().SpeedFactor)) tbSpeed->setValue(*position);
}

void TfrmMenu::StaticText2Click() {
  if (frmInfo_) frmInfo_->exec();
}

// Stores speed and rounds, then checks the number of active players. A refused start sets
// DialogNone, which the caller in ConnectHandlers reads as staying open; speed and rounds remain
// stored even then.
void TfrmMenu::bOKClick() {
  // The match goes at the speed the track bar shows, also when Enter starts
  // it with the focus still on the track bar.
  tbSpeedExit();
  int rounds = std::int16_t(UpDown1->Position());
  // A number that is too low is raised and shown in the control as well, so the player sees what
  // is handed to the game.
  if (rounds < kMinRoundCount) {
    rounds = kMinRoundCount;
    UpDown1->SetPosition(rounds);
  }
  eRounds->setText(QString::number(rounds));
  game_.SetRoundCount(rounds);

  const auto count = std::count_if(game_.State().Worms.begin(), game_.State().Worms.end(),
                                   [](const TWorm& worm) { return worm.Active; });
  if (count == 0) {
    ShowMessage(this, {QMessageBox::Warning, tr("Žádní hráči nejsou vybráni"),
                       tr("Myslím, že hra bez hráčů by byla poněkud jednotvárná ;-)\n"
                          "Zkuste nejprve některé hráče zapnout (buď do polohy "
                          "Člověk nebo Komp) a až pak spustit hru :-)"),
                       QMessageBox::Ok});
    setResult(DialogNone);
  } else if (count == 1) {
    const auto answer =
        ShowMessage(this, {QMessageBox::Warning, tr("Byl vybrán pouze jeden hráč"),
                           tr("Myslím, že hra s jedním hráčem bude poněkud jednotvárná ;-)\n"
                              "Skutečně to chcete? :-)"),
               QMessageBox::Yes | QMessageBox::No});
    // Anything but a clear Yes keeps the dialog open, including a box that was ended from outside.
    if (answer != QMessageBox::Yes) setResult(DialogNone);
  }
}

// Puts a panel back to the game's own player of that slot, undoing the key mapping and slow-link
// colours ShowNetSlot may have left. A remote player's controls are all locked. In guest mode a
// local player's name and type are locked, but the keys can still be changed.
void TfrmMenu::ShowSlot(int slot, bool remote) {
  const TPlayerPanel& p = panels_[std::size_t(slot - 1)];
  keySlots_[std::size_t(slot - 1)] = slot;
  ResetKeyColors(p);
  FillPanel(slot, *p.eName, *p.eKeyL, *p.eKeyR, *p.rType);
  for (QWidget* control : {static_cast<QWidget*>(p.eName), static_cast<QWidget*>(p.rType),
                           static_cast<QWidget*>(p.eKeyL), static_cast<QWidget*>(p.eKeyR)})
    control->setEnabled(!remote);
  // This comes after FillPanel, which has just written the key names that are replaced here.
  if (remote) {
    const QString elsewhere = tr("SÍŤ");
    p.eKeyL->setText(elsewhere);
    p.eKeyR->setText(elsewhere);
  } else if (guestMode_) {
    p.eName->setEnabled(false);
    p.rType->setEnabled(false);
  }
  p.Panel->setToolTip(remote ? tr("Hráč na jiném počítači") : QString());
}

// Shows one slot of the network table without storing it. For a player of this machine the key
// fields show and change the keys of OwnSlot: with slot 4 and OwnSlot 1, panel 4 edits the keys of
// player 1. For an active player elsewhere they show the machine and its round trip, and for an
// empty slot nothing.
void TfrmMenu::ShowNetSlot(int slot, const NetSlotView& view) {
  const TPlayerPanel& p = panels_[std::size_t(slot - 1)];
  const bool own = view.OwnSlot != 0;
  keySlots_[std::size_t(slot - 1)] = own ? view.OwnSlot : slot;
  {
    // Shown only: the handlers would write the table into our own players.
    const QSignalBlocker name(p.eName);
    const QSignalBlocker type(p.rType);
    const TWorm& colours = game_.Worm(slot);  // a slot's colours are the same everywhere
    SetColor(*p.eName, QPalette::Base, ToQColor(colours.FillColor));
    SetColor(*p.eName, QPalette::Text, ToQColor(colours.Color));
    p.eName->setText(QString::fromStdString(view.Name));
    p.eName->setCursorPosition(0);
    p.rType->SetItemIndex(!view.Active ? 0 : view.Human ? 1 : 2);
  }
  ResetKeyColors(p);
  if (own) {
    const TWorm& keys = game_.Worm(view.OwnSlot);
    p.eKeyL->setText(KeyName(keys.KeyLeft));
    p.eKeyR->setText(KeyName(keys.KeyRight));
  } else if (view.Active) {
    p.eKeyL->setText(view.Machine);
    // A round trip of -1 gives the plain network word, 80 gives "80 ms".
    p.eKeyR->setText(view.RoundTripMs < 0 ? tr("SÍŤ") : tr("%1 ms").arg(view.RoundTripMs));
    // The limit itself is not marked: 150 keeps the usual colour, 151 gets the warning colour and
    // tip.
    if (view.RoundTripMs > kSlowRoundTripMs) {
      SetColor(*p.eKeyR, QPalette::Text, kSlowLinkText);
      p.eKeyR->setToolTip(tr("Pomalé spojení: odezva přes %1 ms").arg(kSlowRoundTripMs));
    }
  } else {
    p.eKeyL->clear();
    p.eKeyR->clear();
  }
  // A guest may change its own keys but not its name or type here; whoever is not a guest may
  // change all of them for an own slot.
  const bool editable = own && !guestMode_;
  p.eName->setEnabled(editable);
  p.rType->setEnabled(editable);
  p.eKeyL->setEnabled(own);
  p.eKeyR->setEnabled(own);
  p.Panel->setToolTip(own || !view.Active ? QString() : tr("Hráč na jiném počítači: %1").arg(view.Machine));
}

QString TfrmMenu::RightKeyTip() { return tr("Zadejte klávesu pro pohyb vpravo"); }

// Undoes the slow-link mark, which touches only the right key field. It runs before a panel is
// filled anew, so that a mark does not outlast the link it was about.
void TfrmMenu::ResetKeyColors(const TPlayerPanel& p) {
  SetColor(*p.eKeyR, QPalette::Text, kSkyBlue);
  p.eKeyR->setToolTip(RightKeyTip());
}

// Locks or frees the controls the host decides on; sound, network and exit stay usable. Names and
// types are freed in every panel, even one showing a remote player, so the slots have to be shown
// again afterwards to lock those. A call that changes nothing returns early and leaves the focus
// and the shown values alone.
void TfrmMenu::SetGuestMode(bool guest) {
  if (guest == guestMode_) return;
  guestMode_ = guest;
  for (const TPlayerPanel& p : panels_) {
    p.eName->setEnabled(!guest);
    p.rType->setEnabled(!guest);
  }
  for (QWidget* control : {static_cast<QWidget*>(bOK), static_cast<QWidget*>(eRounds),
                           static_cast<QWidget*>(UpDown1), static_cast<QWidget*>(tbSpeed)})
    control->setEnabled(!guest);
  if (guest) return;
  // While a guest, the dialog may have shown the host's rounds and speed; the game's own values
  // return here.
  UpDown1->SetPosition(game_.State().RoundCount);
  ShowSpeed();
  bOK->setFocus();
}

// Shows the host's choice without storing it in the game. speedPosition is a position of the bar,
// as ShownSpeed returns it, not a speed factor. Changed may be emitted.
void TfrmMenu::ShowHostSettings(int rounds, int speedPosition) {
  UpDown1->SetPosition(rounds);
  tbSpeed->setValue(speedPosition);
}

// An empty status brings the version line back.
void TfrmMenu::ShowNetStatus(const QString& status) {
  StaticText1->setText(status.isEmpty() ? kVersionLine : status);
}

// Clamped because the field may hold an unfinished number while the player is typing: a position
// of 0, for one, is given as at least kMinRoundCount.
int TfrmMenu::ShownRounds() const { return std::clamp(int(std::int16_t(UpDown1->Position())), kMinRoundCount, kMaxRoundCount); }

int TfrmMenu::ShownSpeed() const { return tbSpeed->value(); }

// Esc must not end the setup dialog, so the base class's closing is left out. The buttons, the
// window's close and done() called from outside still end it.
void TfrmMenu::reject() {}

// The base class would close through reject(), which does nothing here, and the window would stay
// open.
void TfrmMenu::closeEvent(QCloseEvent* event) {
  done(DialogCancel);
  event->accept();
}

void TfrmMenu::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Over the middle of the arena, which stands in the middle of the screen.
  CentreOnOwner(*this);
}

// Handles the speed bar losing the focus, and keys, pad presses and focus changes in the key
// fields. Other events go on to the base class.
bool TfrmMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tbSpeed) {
    // Only a move to another control of this dialog takes the speed over, not
    // the dialog closing or another window coming to the front.
    if (event->type() == QEvent::FocusOut) {
      const QWidget* now = QApplication::focusWidget();
      // When FocusOut arrives, focusWidget() already names the control that gets the focus, or is
      // null when no widget of the program has it.
      if (now && now != tbSpeed && isAncestorOf(now)) tbSpeedExit();
    }
    return QDialog::eventFilter(watched, event);
  }
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const TPlayerPanel& p = panels_[std::size_t(slot - 1)];
    if (watched != p.eKeyL && watched != p.eKeyR) continue;
    auto& field = *static_cast<QLineEdit*>(watched);
    if (event->type() == PadEvent::EventType()) {
      // A pad input pressed in a key field is taken like a key.
      const auto& pad = *static_cast<PadEvent*>(event);
      // Other pad events, such as a release, go on to the field, so one push sets the key once.
      if (pad.What() != PadEvent::Kind::Press) return false;
      eKeyKeyDown(slot, watched == p.eKeyL, pad.Code());
      event->accept();
      return true;
    }
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // Tab and Enter belong to the dialog: next control, default button.
        const bool dialogKey = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab ||
                               key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        // The field's side tells left from right, and a key without a name is dropped in
        // eKeyKeyDown.
        if (!dialogKey) eKeyKeyDown(slot, watched == p.eKeyL, VirtualKeyCode(key));
        break;  // the key goes on to the field as well
      }
      case QEvent::FocusIn:
        eKeyEnter(field);
        break;
      case QEvent::FocusOut:
        eKeyExit(field);
        break;
      default:
        break;
    }
    // The field has been found, so the other panels need no look.
    break;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vlnovec
