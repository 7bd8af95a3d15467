// A stored turn key whose low 16 bits are 0 names no key: read through the
// game's own start-up, it steers nothing, and it is saved back as it was read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>

#include "app/TfrmMain.h"
#include "settings/PlayerSettings.h"
#include "support/QtApplication.h"
#include "ui/TfrmMenu.h"

namespace vlnovec {
namespace {

class StoredKeyZero : public ::testing::TestWithParam<const char*> {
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

TEST_P(StoredKeyZero, SteersNothingAndIsKept) {
  TfrmMain window;
  TGame& game = window.Game();
  ASSERT_EQ(game.Worm(1).KeyLeft, 0);
  ASSERT_EQ(game.Worm(1).KeyRight, 39);

  // Keys without a code of their own: a media key, and a letter of a layout
  // that no US key position explains.
  Send(window, QEvent::KeyPress, Qt::Key_VolumeUp, 123);
  Send(window, QEvent::KeyPress, Qt::Key_Eacute, 0);
  for (const TWorm& worm : game.Worms) {
    EXPECT_FALSE(worm.TurnLeft) << worm.Name;
    EXPECT_FALSE(worm.TurnRight) << worm.Name;
  }

  // The slot's other key still works, and a code-0 release leaves it held.
  Send(window, QEvent::KeyPress, Qt::Key_Right, 114);
  Send(window, QEvent::KeyRelease, Qt::Key_VolumeUp, 123);
  EXPECT_TRUE(game.Worm(1).TurnRight);

  TfrmMenu menu(game, [](bool) {});
  EXPECT_EQ(menu.findChild<QLineEdit*>(QStringLiteral("eKeyL1"))->text(), QString());
  EXPECT_EQ(menu.findChild<QLineEdit*>(QStringLiteral("eKeyR1"))->text(), QStringLiteral("VPRAVO"));

  ASSERT_EQ(SaveSettings(game.Worms), std::nullopt);
  EXPECT_EQ(StoredLeftKey(), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(LowBitsZero, StoredKeyZero,
                         ::testing::Values("0", "65536", "0x10000", "-2147483648"));

}  // namespace
}  // namespace vlnovec
