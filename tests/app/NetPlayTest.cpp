// Network play as the setup dialog shows it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QUdpSocket>

#include "app/network/NetPlay.h"
#include "app/window/TfrmMain.h"
#include "support/QtApplication.h"
#include "ui/MessageBox.h"
#include "ui/TfrmMenu.h"

namespace vlnovec {
namespace {

// A join that waits for a host that never answers, with the setup dialog
// shown meanwhile (as after `--join`), leaves the dialog as it was.
TEST(NetPlaySetup, AJoinThatFailsAfterWaitingLeavesTheRoundsAndSpeedAsTheyWere) {
  testing::EnsureQApplication();
  std::vector<QString> told;
  const MessageBoxHandler old = SetMessageBoxHandler([&](QWidget*, const MessageRequest& request) {
    told.push_back(request.Text);
    return QMessageBox::Ok;
  });
  QUdpSocket silent;  // a port of ours that answers nothing
  ASSERT_TRUE(silent.bind(QHostAddress::LocalHost, 0));
  TfrmMain window;
  TGame& game = window.Game();
  game.SetRoundCount(8);
  game.SetSpeedFactor(2.0);
  TfrmMenu menu(game, [](bool) {}, &window);
  window.SetMenu(&menu);
  NetPlay& net = window.Net();
  net.SetMenu(&menu);
  const auto* rounds = menu.findChild<QLineEdit*>(QStringLiteral("eRounds"));
  const auto* speed = menu.findChild<QSlider*>(QStringLiteral("tbSpeed"));
  ASSERT_TRUE(rounds && speed);
  const int speedShown = speed->value();

  net.StartJoining({QStringLiteral("127.0.0.1"), silent.localPort()}, {});
  net.EnteringMenu();
  EXPECT_TRUE(QTest::qWaitFor([&] { return net.CurrentMode() == net::NetControl::Mode::Local; }, 20000))
      << "FAIL: the join did not give up";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !told.empty(); }, 20000)) << "FAIL: the player was not told";
  EXPECT_EQ(told.size(), 1u);
  EXPECT_EQ(rounds->text(), QStringLiteral("8"));
  EXPECT_EQ(speed->value(), speedShown);
  SetMessageBoxHandler(old);
}

}  // namespace
}  // namespace vlnovec
