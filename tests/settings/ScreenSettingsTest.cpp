// Full screen kept between runs: read from a file however it was left, and
// saved beside the players without touching them.
#include <gtest/gtest.h>

#include "ConfigFolder.h"
#include "settings/PlayerSettings.h"
#include "settings/ScreenSettings.h"

namespace vlnovec {
namespace {

using ScreenSettings = testing::ConfigFolder;

TEST_F(ScreenSettings, NoFileIsAWindow) { EXPECT_FALSE(ReadFullScreen()); }

// One file per case: Qt keeps what it read of a file for as long as the
// file looks unchanged to it.
struct StoredCase {
  const char* Text;
  bool Full;
};

class StoredFullScreen : public testing::ConfigFolder,
                         public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredFullScreen, OnlyAOneIsFullScreen) {
  WriteFile(QByteArray("[General]\n") + GetParam().Text);
  EXPECT_EQ(ReadFullScreen(), GetParam().Full) << GetParam().Text;
}

INSTANTIATE_TEST_SUITE_P(Values, StoredFullScreen,
                         ::testing::Values(StoredCase{"FullScreen=1\n", true},
                                           StoredCase{"FullScreen=0\n", false},
                                           StoredCase{"FullScreen=yes\n", false},
                                           StoredCase{"FullScreen=2\n", false},
                                           StoredCase{"Player1=X\n", false}));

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
