// Full screen kept between runs: read from a file however it was left, and
// saved beside the players without touching them.
#include <gtest/gtest.h>

#include "ConfigFolder.h"
#include "settings/PlayerSettings.h"
#include "settings/ScreenSettings.h"

namespace vlnovec {
namespace {

using ScreenSettings = testing::ConfigFolder;

TEST_F(ScreenSettings, OnlyAOneIsFullScreen) {
  EXPECT_FALSE(ReadFullScreen());  // no file
  const struct {
    const char* text;
    bool full;
  } cases[] = {{"FullScreen=1\n", true}, {"FullScreen=0\n", false}, {"FullScreen=yes\n", false},
               {"FullScreen=2\n", false}, {"Player1=X\n", false}};
  for (const auto& c : cases) {
    WriteFile(QByteArray("[General]\n") + c.text);
    EXPECT_EQ(ReadFullScreen(), c.full) << c.text;
  }
}

TEST_F(ScreenSettings, TheChoiceAndThePlayersKeepEachOther) {
  AllSlotSettings players = DefaultSlotSettings();
  players[2].Name = "Ota";
  players[2].Active = true;
  ASSERT_FALSE(SaveSettings(players));
  ASSERT_FALSE(SaveFullScreen(true));
  EXPECT_TRUE(ReadFullScreen());
  EXPECT_EQ(ReadSlotSettings(), players);
  EXPECT_TRUE(ReadFile().contains("\nFullScreen=1\n"));

  players[2].Name = "Otakar";
  ASSERT_FALSE(SaveSettings(players));
  EXPECT_TRUE(ReadFullScreen());
  ASSERT_FALSE(SaveFullScreen(false));
  EXPECT_FALSE(ReadFullScreen());
  EXPECT_EQ(ReadSlotSettings(), players);
}

}  // namespace
}  // namespace vlnovec
