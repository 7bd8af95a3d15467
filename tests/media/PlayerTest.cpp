// Each player refuses a file it cannot play, says why, and then does nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "SoundTestSetup.h"
#include "media/AudioSystem.h"
#include "media/MusicPlayer.h"
#include "media/SoundPlayer.h"

namespace vlnovec {
namespace {

// Puts both players through one refusal test: a case supplies a factory and an extension, and the
// test offers a fresh player first a junk file, then a path where nothing was created. Open has to
// fail and leave an error text; the calls after it have no expectations of their own and pass by
// returning.
struct Case {
  const char* Name;
  std::function<std::unique_ptr<TMediaPlayer>()> Make;
  const char* Ext;
};

class PlayerRefusal : public ::testing::TestWithParam<Case> {};

TEST_P(PlayerRefusal, OfAFileThatIsNoSoundOrIsMissing) {
  // Comes before AudioSystem because SDL takes its driver from the environment when audio is
  // opened; the environment is then restored after the audio has gone.
  testing::SoundTestSetup setup("dummy");
  AudioSystem audio;
  ASSERT_TRUE(audio.IsOpen()) << audio.ErrorText();
  QTemporaryDir folder;
  const QString junk = folder.filePath(QStringLiteral("junk.") + GetParam().Ext);
  QFile file(junk);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(4096, '\x5A'));
  file.close();

  for (const QString& path : {junk, folder.filePath(QStringLiteral("missing.wav"))}) {
    // A new player for each path, so the error text left by the junk file cannot satisfy the check
    // for the missing one.
    const auto player = GetParam().Make();
    EXPECT_FALSE(player->Open(QFile::encodeName(path).toStdString())) << path.toStdString();
    EXPECT_FALSE(player->IsOpen());
    EXPECT_FALSE(player->ErrorText().empty());
    player->Stop();
    player->Rewind();
    player->Play();
    player->Close();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Players, PlayerRefusal,
    ::testing::Values(Case{"Music", [] { return std::make_unique<MusicPlayer>(); }, "mid"},
                      Case{"Crash", [] { return std::make_unique<SoundPlayer>(); }, "wav"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace vlnovec
