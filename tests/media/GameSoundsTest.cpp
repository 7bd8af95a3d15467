// Preparing the game's two sounds, also when something is wrong: one message
// at most, then the game goes on without what is missing. The temporary
// folder plays no part, even when it cannot be used.
#include <gtest/gtest.h>

#include "MessageLog.h"
#include "SoundTestSetup.h"
#include "media/TGameSounds.h"

namespace vlnovec {
namespace {

// Runs one test body over a table of cases, each pairing an audio driver and sound sources with
// the message text and the available sounds expected after Prepare. The log answers the message
// boxes, so the test needs no user. Each case then goes through the same match, with music on,
// three crashes and shutdown, whether or not its sounds were found.
struct Case {
  const char* Name;
  const char* AudioDriver;
  SoundSources Sources;
  QStringList Box;  // what the one message box says, in order; empty when none
  bool Music;
  bool Crash;
  const char* TmpDir = nullptr;  // instead of the setup's empty folder
};

class GameSounds : public ::testing::TestWithParam<Case> {};

TEST_P(GameSounds, GiveAtMostOneMessageAndTheGameGoesOnWithoutATemporaryFolder) {
  const Case& c = GetParam();
  testing::SoundTestSetup setup(c.AudioDriver);
  testing::MessageLog boxes;
  {
    TGameSounds sounds(nullptr, c.Sources);
    // Set after the setup, whose folder it replaces, and before Prepare, so that loading already
    // meets the unusable path.
    if (c.TmpDir) qputenv("TMPDIR", c.TmpDir);
    sounds.Prepare();

    if (c.Box.isEmpty()) {
      EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown()[0].Text.toStdString();
    } else {
      // Must be an ASSERT: it leaves the test on an empty log, before element 0 is read.
      ASSERT_EQ(boxes.Shown().size(), 1u);
      const QString& text = boxes.Shown()[0].Text;
      qsizetype at = 0;
      for (const QString& part : c.Box) {
        // Each search starts where the last part was found, which enforces the order: in
        // BothResourcesMissing the crash text may not come before the music text. Other text
        // around the parts is ignored.
        at = text.indexOf(part, at);
        EXPECT_GE(at, 0) << part.toStdString() << " in " << text.toStdString();
      }
    }
    EXPECT_EQ(sounds.MusicPresent(), c.Music);
    EXPECT_EQ(sounds.SoundPresent(), c.Crash);

    // A match and a few crashes, whatever is missing.
    sounds.SetMusic(true);
    for (int i = 0; i < 3; ++i) {
      sounds.Stop();
      sounds.Rewind();
      sounds.Play();
    }
    sounds.SetMusic(false);
    sounds.Shutdown();
    EXPECT_TRUE(setup.TempFiles().empty()) << setup.TempFiles().join(' ').toStdString();
  }
  // Counted again once the sounds are destroyed, so a second message from playing, Shutdown or the
  // destructor also fails the case.
  EXPECT_EQ(boxes.Shown().size(), c.Box.isEmpty() ? 0u : 1u);
}

const QString kNoDevice = QStringLiteral("Zvukové zařízení nelze otevřít, hudba ani zvuk nárazu "
                                         "nejsou k dispozici. Hra poběží bez zvuku.\nDůvod: ");
const QString kNoMusic = QStringLiteral("Hudba není k dispozici, hra poběží bez ní.\nDůvod: ");
const QString kNoCrash =
    QStringLiteral("Zvuk nárazu není k dispozici, hra poběží bez něj.\nDůvod: ");
const QString kNotInProgram = QStringLiteral("chybí v programu (jeho sestavení je poškozené)");

// RCDATA_WAV1 exists but is no MIDI, so it gets past the missing-resource message that RCDATA_MID9
// gives. The names become part of the test names and must stay unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameSounds,
    ::testing::Values(
        Case{"AllWell", "dummy", {}, {}, true, true},
        Case{"NoTemporaryFolder", "dummy", {}, {}, true, true, "/nowhere/tmp"},
        Case{"NoAudioDevice", "no_such_driver", {}, {kNoDevice + "Audio target 'no_such_driver'"},
             false, false},
        Case{"NoSoundFont", "dummy", {.SoundFont = "/nowhere/none.sf2"},
             {kNoMusic + QStringLiteral("chybí soubor se zvuky nástrojů /nowhere/none.sf2")},
             false, true},
        Case{"SoundFontOfAnotherFormat", "dummy", {.SoundFont = "/etc/passwd"},
             {kNoMusic + QStringLiteral("soubor /etc/passwd nemá formát SoundFont")}, false, true},
        Case{"MusicResourceMissing", "dummy", {.MusicResource = "RCDATA_MID9"},
             {kNoMusic + kNotInProgram}, false, true},
        Case{"MusicIsNoMidi", "dummy", {.MusicResource = "RCDATA_WAV1"},
             {kNoMusic + QStringLiteral("data hudby nejsou ve formátu MIDI")}, false, true},
        Case{"BothResourcesMissing",
             "dummy",
             {.MusicResource = "RCDATA_MID9", .SoundResource = "RCDATA_WAV9"},
             {kNoMusic + kNotInProgram, kNoCrash + kNotInProgram},
             false,
             false}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace vlnovec
