// Opening the audio must not take over the signals that end the game.
#include <gtest/gtest.h>

#include <csignal>

#include "SoundTestSetup.h"
#include "media/AudioSystem.h"

namespace vlnovec {
namespace {

bool IsDefault(int signal) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  return action.sa_handler == SIG_DFL;
}

TEST(AudioSystem, LeavesTerminationSignalsToTheGame) {
  testing::SoundTestSetup setup("dummy");
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  AudioSystem audio;
  ASSERT_TRUE(audio.IsOpen()) << audio.ErrorText();
  EXPECT_TRUE(IsDefault(SIGTERM));
  EXPECT_TRUE(IsDefault(SIGINT));
}

}  // namespace
}  // namespace vlnovec
