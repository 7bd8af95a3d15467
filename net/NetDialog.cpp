/*
 * Builds the network dialog and turns its buttons into calls on a NetControl, whose state it
 * mirrors instead of keeping its own. Hosting is answered at once by what StartHosting returns;
 * joining goes on after the click and is answered later by the Changed and JoinFailed signals.
 * Both signals lead to ShowState, which reads mode and status afresh and closes a visible dialog
 * once the mode is Joined. The list of local games is rebuilt when the LanBrowser reports a
 * change, and a picked entry goes through the same address field as a typed one.
 */
#include "net/NetDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "net/LanBrowser.h"
#include "net/NetConstants.h"
#include "net/NetControl.h"
#include "settings/NetworkSettings.h"
#include "ui/DialogLook.h"
#include "ui/Fonts.h"
#include "ui/Palette.h"

namespace vlnovec::net {

namespace {
// The item's "host:port" text is kept under this role, apart from its label, which also holds the
// game's name.
constexpr int kHostRole = Qt::UserRole;
}  // namespace

NetDialog::NetDialog(NetControl& control, LanBrowser* lan, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      control_(control),
      lan_(lan) {
  setObjectName(QStringLiteral("frmNet"));
  setWindowTitle(tr("Síťová hra"));
  UseDialogLook(*this);

  auto* hosting = new QGroupBox(tr("Hostovat hru na tomto počítači"), this);
  auto* hostForm = new QFormLayout(hosting);
  hostPort_ = new QSpinBox(hosting);
  hostPort_->setObjectName(QStringLiteral("hostPort"));
  // Keeps the value within 16 bits for the cast in HostClicked, and keeps out port 0, which would
  // let the system pick one.
  hostPort_->setRange(1, 65535);
  hostPort_->setValue(kDefaultPort);
  hostForm->addRow(tr("Port UDP:"), hostPort_);
  hostPassword_ = new QLineEdit(hosting);
  hostPassword_->setObjectName(QStringLiteral("hostPassword"));
  hostPassword_->setEchoMode(QLineEdit::Password);
  hostPassword_->setPlaceholderText(tr("nepovinné"));
  hostForm->addRow(tr("Heslo:"), hostPassword_);
  askRouter_ = new QCheckBox(tr("Požádat router o otevření portu pro internet"), hosting);
  askRouter_->setObjectName(QStringLiteral("askRouter"));
  // The box is the opposite of the stored setting: a saved lanOnly of true leaves it unchecked.
  askRouter_->setChecked(!ReadHostLanOnly());
  hostForm->addRow(askRouter_);
  hostButton_ = new QPushButton(tr("Hostovat"), hosting);
  hostButton_->setObjectName(QStringLiteral("hostButton"));
  hostForm->addRow(hostButton_);

  auto* joining = new QGroupBox(tr("Připojit se ke hře"), this);
  auto* joinForm = new QFormLayout(joining);
  address_ = new QLineEdit(joining);
  address_->setObjectName(QStringLiteral("address"));
  address_->setPlaceholderText(tr("např. 192.168.1.5 nebo pocitac.local:%1").arg(kDefaultPort));
  joinForm->addRow(tr("Adresa:"), address_);
  joinPassword_ = new QLineEdit(joining);
  joinPassword_->setObjectName(QStringLiteral("joinPassword"));
  joinPassword_->setEchoMode(QLineEdit::Password);
  joinPassword_->setPlaceholderText(tr("jen když ho hostitel chce"));
  joinForm->addRow(tr("Heslo:"), joinPassword_);
  lanGames_ = new QListWidget(joining);
  lanGames_->setObjectName(QStringLiteral("lanGames"));
  lanGames_->setFixedHeight(80);
  joinForm->addRow(tr("Hry v místní síti:"), lanGames_);
  lanNote_ = new QLabel(joining);
  lanNote_->setWordWrap(true);
  joinForm->addRow(lanNote_);
  joinButton_ = new QPushButton(tr("Připojit"), joining);
  joinButton_->setObjectName(QStringLiteral("joinButton"));
  joinForm->addRow(joinButton_);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("status"));
  // Reasons carry host names and versions from outside: shown as they are.
  status_->setTextFormat(Qt::PlainText);
  status_->setWordWrap(true);
  // It may quote what a router said.
  status_->setTextFormat(Qt::PlainText);
  SetColor(*status_, QPalette::WindowText, kNavy);

  auto* buttons = new QDialogButtonBox(this);
  stopButton_ = buttons->addButton(tr("Ukončit síťovou hru"), QDialogButtonBox::ActionRole);
  stopButton_->setObjectName(QStringLiteral("stopButton"));
  QPushButton* close = buttons->addButton(tr("Zavřít"), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("closeButton"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hosting);
  layout->addWidget(joining);
  layout->addWidget(status_);
  layout->addWidget(buttons);
  setFixedWidth(380);

  // Enter belongs to the field it is pressed in (below); a default button
  // would take it as well, and hosting after a join undoes the join.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  connect(hostButton_, &QPushButton::clicked, this, &NetDialog::HostClicked);
  connect(hostPassword_, &QLineEdit::returnPressed, this, &NetDialog::HostClicked);
  connect(joinButton_, &QPushButton::clicked, this, &NetDialog::JoinClicked);
  connect(address_, &QLineEdit::returnPressed, this, &NetDialog::JoinClicked);
  connect(joinPassword_, &QLineEdit::returnPressed, this, &NetDialog::JoinClicked);
  // The dialog stays open; the widgets change when the control emits Changed.
  connect(stopButton_, &QPushButton::clicked, this, [this] { control_.StopNetwork(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(&control_, &NetControl::Changed, this, &NetDialog::ShowState);
  connect(&control_, &NetControl::JoinFailed, this, &NetDialog::ShowProblem);
  // A click only fills in the address, so a password can still be typed before joining; activating
  // an item joins at once.
  connect(lanGames_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    address_->setText(item->data(kHostRole).toString());
  });
  connect(lanGames_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    address_->setText(item->data(kHostRole).toString());
    // JoinClicked reads the address field, so the text has to be set before this call.
    JoinClicked();
  });
  // Without a browser there is nothing to listen to, and ShowLanGames shows its note instead of a
  // list.
  if (lan_) connect(lan_, &LanBrowser::Changed, this, &NetDialog::ShowLanGames);
  ShowLanGames();
  ShowState();
}


void NetDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowState();
  ShowLanGames();
}

// StartHosting gives its answer within the call, so success closes the dialog here and failure
// leaves it open with the reason.
void NetDialog::HostClicked() {
  const bool lanOnly = !askRouter_->isChecked();
  // Only the next dialog's default: a choice not kept still holds now.
  if (lanOnly != ReadHostLanOnly()) SaveHostLanOnly(lanOnly);
  QString error;
  if (!control_.StartHosting(std::uint16_t(hostPort_->value()), hostPassword_->text(), lanOnly, &error)) {
    ShowProblem(error);
    return;
  }
  accept();
}

// Starts a join with the typed address, falling back on kDefaultPort. The dialog stays open
// meanwhile: ShowState closes it once the mode is Joined, and ShowProblem gives the reason if
// JoinFailed comes.
void NetDialog::JoinClicked() {
  const auto endpoint = ParseEndpoint(address_->text(), kDefaultPort);
  if (!endpoint) {
    ShowProblem(tr("Zadejte adresu hostitele, případně s portem za dvojtečkou."));
    return;
  }
  control_.StartJoining(*endpoint, joinPassword_->text());
}

// Host and join widgets work only in Local mode, and the stop button shows only outside it. While
// Joining, for example, the address is locked and the attempt can be stopped.
void NetDialog::ShowState() {
  const NetControl::Mode mode = control_.CurrentMode();
  const bool local = mode == NetControl::Mode::Local;
  // The casts give the braced list a single element type, which could not be deduced from the
  // differing widget pointers.
  for (QWidget* w : {static_cast<QWidget*>(hostPort_), static_cast<QWidget*>(hostPassword_),
                     static_cast<QWidget*>(askRouter_), static_cast<QWidget*>(hostButton_), static_cast<QWidget*>(address_),
                     static_cast<QWidget*>(joinPassword_), static_cast<QWidget*>(lanGames_),
                     static_cast<QWidget*>(joinButton_)})
    w->setEnabled(local);
  stopButton_->setVisible(!local);
  status_->setText(control_.Status());
  // Joined: the setup dialog shows the rest.
  if (mode == NetControl::Mode::Joined && isVisible()) accept();
}

// Rebuilds the list from nothing, so a game that has gone leaves no entry behind. Without a usable
// browser the list stays empty and the note says why.
void NetDialog::ShowLanGames() {
  lanGames_->clear();
  if (!lan_ || !lan_->Available()) {
    lanNote_->setText(tr("Hry v místní síti se hledat nedají: na tomto počítači neběží služba Avahi."));
    lanNote_->show();
    return;
  }
  for (const LanBrowser::Game& game : lan_->Games()) {
    const QString where = QStringLiteral("%1:%2").arg(game.Host).arg(game.Port);
    auto* item = new QListWidgetItem(QStringLiteral("%1 (%2)").arg(game.Name, where), lanGames_);
    item->setData(kHostRole, where);
  }
  // The text is set even while the note is hidden, so it replaces an earlier message about the
  // missing service.
  lanNote_->setVisible(lan_->Games().empty());
  lanNote_->setText(tr("Zatím se žádná hra nenašla."));
}

// ShowState writes the control's status into the same label, so the reason must be set after it.
// It stays only until the next ShowState.
void NetDialog::ShowProblem(const QString& why) {
  ShowState();
  status_->setText(why);
}

}  // namespace vlnovec::net
