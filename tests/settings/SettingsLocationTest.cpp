// Where the players are kept and what the file looks like to a person who
// opens it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/Random.h"
#include "settings/PlayerSettings.h"

namespace vlnovec {
namespace {

TEST(SettingsLocation, PlayersAreAPlainIniFileInTheUsersConfigFolder) {
  const QString path = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Tav/Vlnovec.conf";
  EXPECT_EQ(SettingsFilePath(), path);

  ASSERT_EQ(SaveSettings(DefaultSlotSettings()), std::nullopt);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()),
            "[General]\n"
            "Player1=Kuna Skokanka\nPlayer1A=1\nPlayer1H=1\nPlayer1L=37\nPlayer1R=39\n"
            "Player2=Vilda Pražma\nPlayer2A=1\nPlayer2H=0\nPlayer2L=86\nPlayer2R=66\n"
            "Player3=Ota Bludička\nPlayer3A=0\nPlayer3H=0\nPlayer3L=16\nPlayer3R=17\n"
            "Player4=Tonda Drátek\nPlayer4A=0\nPlayer4H=0\nPlayer4L=192\nPlayer4R=49\n"
            "Player5=Bóža Vrtule\nPlayer5A=0\nPlayer5H=0\nPlayer5L=116\nPlayer5R=117\n"
            "Player6=Jíra Kompas\nPlayer6A=0\nPlayer6H=0\nPlayer6L=34\nPlayer6R=33\n");
}

// The base-directory rules say a relative XDG_CONFIG_HOME is to be ignored:
// the players go to ~/.config, not to a folder under wherever the game was
// started from.
TEST(SettingsLocation, ARelativeConfigHomeIsIgnored) {
  QTemporaryDir startedIn;
  ASSERT_TRUE(startedIn.isValid());
  const QString oldCurrent = QDir::currentPath();
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  ASSERT_TRUE(QDir::setCurrent(startedIn.path()));
  qputenv("XDG_CONFIG_HOME", "relcfg");

  const QString path = SettingsFilePath();
  const std::optional<SaveFailure> failure = SaveSettings(DefaultSlotSettings());

  qputenv("XDG_CONFIG_HOME", oldConfig);
  QDir::setCurrent(oldCurrent);
  const QString home = QDir::homePath() + "/.config/Tav/Vlnovec.conf";
  EXPECT_EQ(path.toStdString(), home.toStdString());
  EXPECT_EQ(failure, std::nullopt);
  EXPECT_TRUE(QFile::exists(home));
  EXPECT_TRUE(QDir(startedIn.path()).isEmpty());
}

}  // namespace
}  // namespace vlnovec
