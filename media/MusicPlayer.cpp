#include "media/MusicPlayer.h"

#include <SDL_mixer.h>

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "media/AudioSystem.h"
#include "media/MidiRenderer.h"

namespace vlnovec {

namespace {
// A reason for the player's warning box, with a file's path for %1.
std::string WithPath(const QString& reason, const std::string& path) {
  return reason.arg(QString::fromStdString(path)).toStdString();
}

// The synthesiser takes any bytes and then plays nothing, so song and soundfont
// are checked here: a Standard MIDI File begins with its header chunk, a
// soundfont is a RIFF file of the form "sfbk".
bool IsMidi(const std::vector<char>& song) {
  return song.size() >= 4 && std::memcmp(song.data(), "MThd", 4) == 0;
}

enum class FontCheck { Ok, Missing, NotASoundFont };

FontCheck CheckSoundFont(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return FontCheck::Missing;
  char head[12] = {};
  in.read(head, sizeof head);
  const bool ok = in.gcount() == sizeof head && std::memcmp(head, "RIFF", 4) == 0 &&
                  std::memcmp(head + 8, "sfbk", 4) == 0;
  return ok ? FontCheck::Ok : FontCheck::NotASoundFont;
}
}  // namespace

MusicPlayer::MusicPlayer(std::string soundFont) : soundFont_(std::move(soundFont)) {}

MusicPlayer::~MusicPlayer() { Close(); }

bool MusicPlayer::Open(std::span<const std::uint8_t> Data) {
  Close();
  error_.clear();
  // Without its instruments the synthesiser would fail with a vaguer reason.
  switch (CheckSoundFont(soundFont_)) {
    case FontCheck::Missing:
      error_ = WithPath(QCoreApplication::translate(
                            "MusicPlayer", "chybí soubor se zvuky nástrojů %1 (balíček timgm6mb-soundfont)"),
                        soundFont_);
      return false;
    case FontCheck::NotASoundFont:
      error_ = WithPath(
          QCoreApplication::translate("MusicPlayer", "soubor %1 nemá formát SoundFont"), soundFont_);
      return false;
    case FontCheck::Ok:
      break;
  }
  std::vector<char> song(Data.begin(), Data.end());
  if (!IsMidi(song)) {
    error_ = QCoreApplication::translate("MusicPlayer", "data hudby nejsou ve formátu MIDI")
                 .toStdString();
    return false;
  }
  // Rendered at the rate the device was opened with, as SDL_mixer would.
  int rate = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &outputChannels_) == 0) {
    error_ =
        QCoreApplication::translate("MusicPlayer", "zvukové zařízení není otevřené").toStdString();
    return false;
  }
  // The soundfont is read when the rendering starts, not now: start-up
  // does not wait for it.
  renderer_ = std::make_unique<MidiRenderer>(soundFont_, std::move(song), rate);
  leadFrames_ = std::size_t(rate);
  state_.Reset();
  Mix_HookMusic(&MusicPlayer::Mix, this);
  return true;
}

void MusicPlayer::RenderAhead() {
  if (renderer_) renderer_->Start();
}

void MusicPlayer::Mix(void* self, std::uint8_t* stream, int bytes) {
  auto* player = static_cast<MusicPlayer*>(self);
  const std::size_t frames = std::size_t(bytes) / sizeof(std::int16_t) /
                             std::size_t(std::max(player->outputChannels_, 1));
  player->Mix(reinterpret_cast<std::int16_t*>(stream), frames);
}

void MusicPlayer::Mix(std::int16_t* out, std::size_t frames) {
  // SDL_mixer hands over silence; the music is the first thing mixed in.
  const PlayState::Snapshot from = state_.Load();
  if (!from.Playing()) return;
  const RenderedMusic& music = renderer_->Music();
  const std::size_t at = from.Position();
  // The renderer runs far ahead, but it may start late on a busy machine:
  // until it is a second ahead, the music waits in silence rather than
  // play in pieces.
  if (!music.Finished() && music.Frames() < at + frames + leadFrames_) return;
  std::array<std::int16_t, 2 * 1024> stereo;
  std::size_t done = 0;
  while (done < frames) {
    const std::size_t want = std::min(frames - done, stereo.size() / 2);
    const std::size_t got = music.Read(at + done, stereo.data(), want);
    if (got == 0) break;  // at the end
    std::int16_t* to = out + done * std::size_t(outputChannels_);
    for (std::size_t i = 0; i < got; ++i) {
      // Leaves room in the mix for the crash sound.
      const std::int16_t left = std::int16_t(stereo[2 * i] / kMixHeadroom);
      const std::int16_t right = std::int16_t(stereo[2 * i + 1] / kMixHeadroom);
      if (outputChannels_ == 1) {
        to[i] = std::int16_t((int(left) + right) / 2);
      } else {
        to[i * std::size_t(outputChannels_)] = left;
        to[i * std::size_t(outputChannels_) + 1] = right;
      }
    }
    done += got;
  }
  const bool ended = done < frames && music.Finished() && at + done >= music.Frames();
  state_.Commit(from, at + done, !ended);
}

bool MusicPlayer::IsRendered() const { return renderer_ && renderer_->Music().Finished(); }

std::size_t MusicPlayer::KnownEnd() const {
  const RenderedMusic& music = renderer_->Music();
  return music.Finished() ? music.Frames() : 0;
}

void MusicPlayer::Stop() {
  // The position stays, so a later Play goes on from there.
  if (renderer_) state_.Stop();
}

void MusicPlayer::Rewind() {
  if (renderer_) state_.Rewind();
}

void MusicPlayer::Play() {
  if (!renderer_) return;
  renderer_->Start();
  state_.Play(KnownEnd());  // from the beginning again once it has played to its end
}

void MusicPlayer::Close() {
  if (!renderer_) return;
  // Once unhooked, the audio thread no longer reads what is freed next.
  Mix_HookMusic(nullptr, nullptr);
  renderer_.reset();
  state_.Reset();
}

}  // namespace vlnovec
