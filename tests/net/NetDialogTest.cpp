// The network dialog: what hosting and joining ask of the game, what a
// player is told when an address will not do, and the local network's list
// when there is no Avahi to fill it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "net/LanBrowser.h"
#include "net/NetConstants.h"
#include "net/NetControl.h"
#include "net/NetDialog.h"
#include "settings/ConfigFolder.h"
#include "support/HostileText.h"
#include "support/QtApplication.h"

namespace vlnovec::net {
namespace {

// Drives the real dialog by clicks and keys against a control that opens no network and only
// records what it was asked. A click ends in StartHosting, StartJoining or StopNetwork here, and
// the test then reads the recorded calls; the other way, a test sets mode and status or emits a
// signal and looks at the dialog's widgets. RouterSwitch makes a new dialog for each hosting,
// since it is about what one dialog leaves for the next. The last test leaves the dialog out and
// uses LanBrowser directly.
class FakeControl final : public NetControl {
 public:
  Mode CurrentMode() const override { return mode; }
  QString Status() const override { return status; }
  bool StartHosting(std::uint16_t port, const QString& password, bool lanOnly, QString* error) override {
    hosted.emplace_back(port, password);
    lanOnlyAsked.push_back(lanOnly);
    if (!hostError.isEmpty()) *error = hostError;
    return hostError.isEmpty();
  }
  void StartJoining(const Endpoint& host, const QString& password) override {
    joined.emplace_back(host, password);
  }
  void StopNetwork() override { ++stops; }

  // Setting mode or status signals nothing. A test sets them before show(), or emits Changed
  // itself.
  Mode mode = Mode::Local;
  QString status;
  // Empty means hosting succeeds. A failed attempt is still recorded in hosted.
  QString hostError;
  std::vector<std::pair<std::uint16_t, QString>> hosted;
  std::vector<bool> lanOnlyAsked;
  std::vector<std::pair<Endpoint, QString>> joined;
  int stops = 0;
};

class NetDialogTest : public ::testing::Test {
 protected:
  // Runs before the fixture is constructed, which matters because its dialog member is a widget
  // and Qt needs the application object first.
  static void SetUpTestSuite() { vlnovec::testing::EnsureQApplication(); }
  template <typename T>
  T* Child(const char* name) {
    T* child = dialog.findChild<T*>(QLatin1String(name));
    // ASSERT_NE cannot stand in a function that returns a value, so this reports the missing name
    // and goes on.
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  // Declared before dialog, so it is built first and destroyed last; the dialog is given a
  // reference to it.
  FakeControl control;
  NetDialog dialog{control, nullptr, nullptr};
};

TEST_F(NetDialogTest, HostsOnTheChosenPortWithThePasswordAndCloses) {
  dialog.show();
  EXPECT_EQ(Child<QSpinBox>("hostPort")->value(), int(kDefaultPort));
  Child<QSpinBox>("hostPort")->setValue(30000);
  Child<QLineEdit>("hostPassword")->setText(QStringLiteral("tajné"));
  EXPECT_EQ(Child<QLineEdit>("hostPassword")->echoMode(), QLineEdit::Password);
  QTest::mouseClick(Child<QPushButton>("hostButton"), Qt::LeftButton);
  ASSERT_EQ(control.hosted.size(), 1u);
  EXPECT_EQ(control.hosted[0], (std::pair<std::uint16_t, QString>{30000, QStringLiteral("tajné")}));
  EXPECT_FALSE(dialog.isVisible());
}

class RouterSwitch : public vlnovec::testing::ConfigFolder {
 protected:
  static void SetUpTestSuite() { vlnovec::testing::EnsureQApplication(); }
  // Hosts from a new dialog, the switch set as given; what the switch showed first.
  bool HostWithRouterAsked(bool ask) {
    // A dialog of its own for each call, so a choice can reach the next one only through what was
    // stored. The switch is read before it is set, as that first state is the default under test.
    NetDialog dialog(control, nullptr, nullptr);
    dialog.show();
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("askRouter"));
    const bool shown = box->isChecked();
    box->setChecked(ask);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("hostButton")), Qt::LeftButton);
    return shown;
  }
  FakeControl control;
};

// The calls build on each other. The first finds the switch on and turns it off, which hosts with
// lanOnly true; the second therefore finds it off and turns it on; the third finds it on again.
// The switch and lanOnly are opposites, so the file ends with HostLanOnly=0.
TEST_F(RouterSwitch, OnAtFirstAndTheLastChoiceIsTheNextDefault) {
  EXPECT_TRUE(HostWithRouterAsked(false));
  EXPECT_FALSE(HostWithRouterAsked(true));
  EXPECT_TRUE(HostWithRouterAsked(true));
  EXPECT_EQ(control.lanOnlyAsked, (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(ReadFile().contains("HostLanOnly=0"));
}

TEST_F(NetDialogTest, APortThatWillNotOpenIsToldAndTheDialogStays) {
  control.hostError = QStringLiteral("Port 30000 nelze otevřít");
  dialog.show();
  QTest::mouseClick(Child<QPushButton>("hostButton"), Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Child<QLabel>("status")->text(), control.hostError);
}

TEST_F(NetDialogTest, JoinsTheAddressTypedInAndRefusesNonsense) {
  dialog.show();
  Child<QLineEdit>("address")->setText(QStringLiteral("pc.local:3000"));
  Child<QLineEdit>("joinPassword")->setText(QStringLiteral("x"));
  QTest::mouseClick(Child<QPushButton>("joinButton"), Qt::LeftButton);
  ASSERT_EQ(control.joined.size(), 1u);
  EXPECT_EQ(control.joined[0].first, (Endpoint{QStringLiteral("pc.local"), 3000}));
  EXPECT_EQ(control.joined[0].second, QStringLiteral("x"));

  // 99999 is past the last port, 65535. The count staying at 1 shows that the control was never
  // asked.
  Child<QLineEdit>("address")->setText(QStringLiteral("pc.local:99999"));
  QTest::mouseClick(Child<QPushButton>("joinButton"), Qt::LeftButton);
  EXPECT_EQ(control.joined.size(), 1u);
  EXPECT_FALSE(Child<QLabel>("status")->text().isEmpty());

  emit control.JoinFailed(QStringLiteral("Heslo nesouhlasí."));
  EXPECT_EQ(Child<QLabel>("status")->text(), QStringLiteral("Heslo nesouhlasí."));
}

// In a QDialog, Return in a line edit can press a default button, which might be the one that
// hosts or stops. One join per field, no hosting and no stop show that it reaches the join button
// alone.
TEST_F(NetDialogTest, EnterInTheJoinFieldsJoinsAndHostsNothing) {
  dialog.show();
  Child<QLineEdit>("address")->setText(QStringLiteral("pc.local:3000"));
  for (const char* field : {"address", "joinPassword"}) {
    QLineEdit* edit = Child<QLineEdit>(field);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
  }
  ASSERT_EQ(control.joined.size(), 2u);
  EXPECT_EQ(control.joined[0].first, (Endpoint{QStringLiteral("pc.local"), 3000}));
  EXPECT_TRUE(control.hosted.empty());
  EXPECT_EQ(control.stops, 0);
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(NetDialogTest, WhileAGameRunsOnlyEndingItIsOffered) {
  control.mode = NetControl::Mode::Hosting;
  control.status = QStringLiteral("Hostitel, port 24642, hosté: 1");
  emit control.Changed();
  dialog.show();
  EXPECT_FALSE(Child<QPushButton>("hostButton")->isEnabled() || Child<QPushButton>("joinButton")->isEnabled());
  // isVisible() is true only while the dialog itself is shown, so show() has to come first.
  EXPECT_TRUE(Child<QPushButton>("stopButton")->isVisible());
  EXPECT_EQ(Child<QLabel>("status")->text(), control.status);
  QTest::mouseClick(Child<QPushButton>("stopButton"), Qt::LeftButton);
  EXPECT_EQ(control.stops, 1);
}

TEST_F(NetDialogTest, WithoutAvahiTheLocalListSaysWhyItIsEmpty) {
  dialog.show();
  EXPECT_EQ(Child<QListWidget>("lanGames")->count(), 0);
  const auto labels = dialog.findChildren<QLabel*>();
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                          [](const QLabel* l) { return l->isVisible() && l->text().contains("Avahi"); }));
}

// The parameter is an index, not the text, because the texts are made from the path of an image
// that is written only when the test runs.
class HostileStatusTest : public NetDialogTest, public ::testing::WithParamInterface<std::size_t> {};

// The status line shows the host's name as typed and the reasons that carry
// a peer's version: as they are, never as markup.
TEST_P(HostileStatusTest, TheStatusAndAFailedJoinAreShownAsTheyAre) {
  // Must live to the end of the test: its destructor deletes the folder, and with it the image
  // that markup would load.
  QTemporaryDir folder;
  const QString hostile =
      vlnovec::testing::HostileTexts(vlnovec::testing::WriteMarkerImage(folder.path()))[GetParam()].Text;
  control.mode = NetControl::Mode::Joining;
  control.status = QStringLiteral("Připojuji se k %1…").arg(hostile);
  dialog.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(vlnovec::testing::ShowsLiterally(*Child<QLabel>("status"), control.status));
  EXPECT_EQ(vlnovec::testing::MarkerPixels(dialog), 0);

  // A failed join leaves no game running, so the mode goes back to Local before the signal.
  control.mode = NetControl::Mode::Local;
  const QString why = QStringLiteral("Hostitel hraje Vlnovec %1, tento počítač verzi 1.0.").arg(hostile);
  emit control.JoinFailed(why);
  QCoreApplication::processEvents();
  EXPECT_TRUE(vlnovec::testing::ShowsLiterally(*Child<QLabel>("status"), why));
  EXPECT_EQ(vlnovec::testing::MarkerPixels(dialog), 0);
}

// The list is built here only for its size, so the number of texts must not depend on the path
// passed in.
INSTANTIATE_TEST_SUITE_P(Hostile, HostileStatusTest,
                         ::testing::Range(std::size_t(0), vlnovec::testing::HostileTexts({}).size()));

TEST(LanBrowser, WithoutAnAvahiDaemonStaysQuietAndEmpty) {
  vlnovec::testing::EnsureQApplication();
  LanBrowser lan;
  // With a daemon running, Publish would announce a game on the real network and Games() could
  // list others.
  if (lan.Available()) GTEST_SKIP() << "an Avahi daemon runs here";
  lan.Publish(QStringLiteral("Vlnovec na stole"), kDefaultPort);
  QCoreApplication::processEvents();
  lan.Withdraw();
  EXPECT_TRUE(lan.Games().empty());
}

}  // namespace
}  // namespace vlnovec::net
