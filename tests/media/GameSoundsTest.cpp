// Preparing the game's two sounds when something is wrong: one message,
// then the game goes on without that sound, and the files still go at the end.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "MessageLog.h"
#include "SoundTestSetup.h"
#include "media/TGameSounds.h"

namespace vlnovec {
namespace {

// Runs TGameSounds through a whole game for each thing that can be wrong with the audio or its
// sources. A case picks the audio driver and the sources, and says how the message begins and
// which files must exist. The test prepares the sounds, compares the messages and the temporary
// folder, then plays and shuts down, which must work the same whatever is missing.
struct Case {
  const char* Name;
  const char* AudioDriver;
  SoundSources Sources;
  QString Box;  // how the one message box begins; empty when none is expected
  bool Music;
  bool Crash;
};

class GameSoundsFailure : public ::testing::TestWithParam<Case> {};

TEST_P(GameSoundsFailure, GivesAtMostOneMessageAndTheGameGoesOn) {
  const Case& c = GetParam();
  testing::SoundTestSetup setup(c.AudioDriver);
  testing::MessageLog boxes;
  {
    TGameSounds sounds(nullptr, c.Sources);
    sounds.Prepare();

    if (c.Box.isEmpty()) {
      EXPECT_TRUE(boxes.Shown().empty());
    } else {
      ASSERT_EQ(boxes.Shown().size(), 1u);
      EXPECT_TRUE(boxes.Shown()[0].Text.startsWith(c.Box)) << boxes.Shown()[0].Text.toStdString();
    }
    // The flags are about the files, not about what can be heard: without an audio device both are
    // still extracted.
    EXPECT_EQ(!sounds.MusicFile().empty(), c.Music);
    EXPECT_EQ(!sounds.SoundFile().empty(), c.Crash);
    QStringList expected;
    for (const std::string& file : {sounds.MusicFile(), sounds.SoundFile()}) {
      if (file.empty()) continue;
      const QFileInfo info(QString::fromStdString(file));
      EXPECT_EQ(info.absolutePath(), setup.TempFolder());
      expected << info.fileName();
    }
    expected.sort();
    // Equality also rules out stray files. The list is sorted so that the order of extraction does
    // not matter.
    EXPECT_EQ(setup.TempFiles(), expected);

    // A match and a few crashes, whatever is missing.
    sounds.SetMusic(true);
    // Stop comes first even on the first round, when nothing has been played yet, and must be
    // harmless then.
    for (int i = 0; i < 3; ++i) {
      sounds.Stop();
      sounds.Rewind();
      sounds.Play();
    }
    sounds.SetMusic(false);
    sounds.Shutdown();
    // Checked while sounds is still alive, so it is Shutdown that removes the files and not the
    // destructor.
    EXPECT_TRUE(setup.TempFiles().empty());
  }
  // Counted again outside the block, so that playing, Shutdown and the destructor are all shown to
  // add no message.
  EXPECT_EQ(boxes.Shown().size(), c.Box.isEmpty() ? 0u : 1u);
}

const QString kNoDevice = QStringLiteral("Zvukové zařízení nelze otevřít, hudba ani zvuk nárazu "
                                         "nejsou k dispozici. Hra poběží bez zvuku.\nDůvod: ");
const QString kNoMusic = QStringLiteral("Hudba není k dispozici, hra poběží bez ní.\nDůvod: ");

// /etc/passwd serves as a file that exists but is no SoundFont, unlike /nowhere/none.sf2, which is
// missing. With the music resource missing the crash sound is still prepared: one failure does not
// take the other sound with it. The lambda makes Name part of the test's name, so it may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameSoundsFailure,
    ::testing::Values(
        Case{"AllWell", "dummy", {}, {}, true, true},
        Case{"NoAudioDevice", "no_such_driver", {}, kNoDevice + "Audio target 'no_such_driver'",
             true, true},
        Case{"NoSoundFont", "dummy", {.SoundFont = "/nowhere/none.sf2"},
             kNoMusic + QStringLiteral("chybí soubor se zvuky nástrojů /nowhere/none.sf2"), true,
             true},
        Case{"SoundFontOfAnotherFormat", "dummy", {.SoundFont = "/etc/passwd"},
             kNoMusic + QStringLiteral("soubor /etc/passwd nemá formát SoundFont"), true, true},
        Case{"MusicResourceMissing", "dummy", {.MusicResource = "RCDATA_MID9"},
             QStringLiteral("Unable to save file from resource ID='RCDATA_MID9' of type 'mid' due "
                            "to error:\r\nFindResource failed"),
             false, true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace vlnovec
