// A stored turn key that is no key at all (0, or beyond every key and pad
// input) gives way to the slot's own key: read through the game's own
// start-up, that key steers, the setup dialog names it, and it is saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>

#include "app/window/TfrmMain.h"
#include "settings/PlayerSettings.h"
#include "support/QtApplication.h"
#include "ui/TfrmMenu.h"

namespace vlnovec {
namespace {

class StoredKeyOutOfRange : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() { testing::EnsureQApplication(); }

  void SetUp() override {
    path_ = QSettings(QStringLiteral("Tav"), QStringLiteral("Vlnovec")).fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path_).path()));
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("[General]\nPlayer1L=") + GetParam() + "\n");
  }
  void TearDown() override { QFile::remove(path_); }

  // Sends a key press or release to the window as the platform would.
  void Send(QWidget& window, QEvent::Type type, int key, quint32 xKeycode) {
    QKeyEvent event(type, key, Qt::NoModifier, xKeycode, 0, 0, {}, false, 1, &keyboard_);
    QCoreApplication::sendEvent(&window, &event);
  }

  QString StoredLeftKey() const {
    return QSettings(path_, QSettings::IniFormat).value(QStringLiteral("Player1L")).toString();
  }

 private:
  QString path_;
  // The events' keyboard; without one Qt makes a default that it never
  // frees, and one that outlives the application crashes at exit.
  const QInputDevice keyboard_{QStringLiteral("test keyboard"), 1,
                               QInputDevice::DeviceType::Keyboard};
};

TEST_P(StoredKeyOutOfRange, GivesWayToTheSlotsOwnKey) {
  TfrmMain window;
  TGame& game = window.Game();
  ASSERT_EQ(game.Worm(1).KeyLeft, 37);
  ASSERT_EQ(game.Worm(1).KeyRight, 39);

  // Keys without a code of their own (a media key, and a letter of a layout
  // that no US key position explains) steer nothing.
  Send(window, QEvent::KeyPress, Qt::Key_VolumeUp, 123);
  Send(window, QEvent::KeyPress, Qt::Key_Eacute, 0);
  for (const TWorm& worm : game.State().Worms) {
    EXPECT_FALSE(worm.TurnLeft) << worm.Name;
    EXPECT_FALSE(worm.TurnRight) << worm.Name;
  }

  Send(window, QEvent::KeyPress, Qt::Key_Left, 113);
  EXPECT_TRUE(game.Worm(1).TurnLeft);
  Send(window, QEvent::KeyRelease, Qt::Key_VolumeUp, 123);
  EXPECT_TRUE(game.Worm(1).TurnLeft);

  TfrmMenu menu(game, [](bool) {});
  EXPECT_EQ(menu.findChild<QLineEdit*>(QStringLiteral("eKeyL1"))->text(), QStringLiteral("VLEVO"));

  ASSERT_EQ(SaveSettings(SlotSettingsOf(game.State().Worms)), std::nullopt);
  EXPECT_EQ(StoredLeftKey(), QStringLiteral("37"));
}

INSTANTIATE_TEST_SUITE_P(NoKey, StoredKeyOutOfRange,
                         ::testing::Values("0", "65536", "0x10000", "-2147483648", "-1", "70000"));

}  // namespace
}  // namespace vlnovec
