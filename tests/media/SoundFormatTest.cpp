// The committed music and crash sound are in the formats the game carries:
// read straight from their headers.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "resources/Resources.h"

namespace vlnovec {
namespace {

// Reads the two built-in sounds byte by byte, with no audio library, and checks their headers. The
// MIDI test walks the track chunks with big-endian lengths and hands each body to Summarise, which
// steps through the events; the wave test uses little-endian lengths and files the chunks under
// their tags. The number and tag readers index without a bounds check, so a caller has to know the
// bytes are there, while At throws at the end of a track.
std::span<const std::uint8_t> Resource(const char* name) {
  const auto bytes = FindResource(name, kRawDataResource);
  if (!bytes) ADD_FAILURE() << name << " is not built into the program";
  // ADD_FAILURE does not leave the function. The empty span makes the caller's ASSERT_GE on the
  // size end the test before a header byte is read.
  return bytes.value_or(std::span<const std::uint8_t>{});
}

// Takes n from 1 to 4, as v has 32 bits. The bytes 00 78 give 0 << 8 | 0x78 = 120.
std::uint32_t BigEndian(std::span<const std::uint8_t> b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | b[at + std::size_t(i)];
  return v;
}

std::uint32_t LittleEndian(std::span<const std::uint8_t> b, std::size_t at, int n) {
  std::uint32_t v = 0;
  // Starts at the last byte, the most significant one: 00 08 gives 8 << 8 | 0 = 2048.
  for (int i = n - 1; i >= 0; --i) v = v << 8 | b[at + std::size_t(i)];
  return v;
}

std::string Tag(std::span<const std::uint8_t> b, std::size_t at) {
  return std::string(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + 4));
}

// The meta events (type -> data) and the channels used by one MIDI track.
struct TrackSummary {
  // A multimap, because a type such as tempo may occur more than once in a track.
  std::multimap<int, std::vector<std::uint8_t>> Meta;
  std::vector<bool> Channels = std::vector<bool>(16);
  int NoteOns = 0;
};

// A malformed track throws, which fails the test instead of reading past it.
std::uint8_t At(std::span<const std::uint8_t> t, std::size_t i) {
  if (i >= t.size()) throw std::out_of_range("event runs past the end of its track");
  return t[i];
}

// Seven bits a byte, highest first, with the top bit set while more follow: 81 48 gives 1 << 7 |
// 0x48 = 200. Leaves `at` just past the number.
std::uint32_t VarLen(std::span<const std::uint8_t> t, std::size_t& at) {
  std::uint32_t v = 0;
  while (true) {
    const std::uint8_t b = At(t, at++);
    v = v << 7 | (b & 0x7F);
    if (!(b & 0x80)) return v;
  }
}

TrackSummary Summarise(std::span<const std::uint8_t> t) {
  TrackSummary s;
  std::size_t at = 0;
  std::uint8_t status = 0;
  while (at < t.size()) {
    VarLen(t, at);
    // Running status: a byte below 0x80 is already data, so the last status stays in force and
    // `at` does not move. In 90 3C 64 00 3C 00 the second event is again a 0x90.
    if (At(t, at) & 0x80) status = t[at++];
    if (status == 0xFF) {
      const int type = At(t, at++);
      const std::uint32_t len = VarLen(t, at);
      s.Meta.emplace(type, std::vector<std::uint8_t>(t.begin() + std::ptrdiff_t(at),
                                                     t.begin() + std::ptrdiff_t(at + len)));
      at += len;
    } else if (status == 0xF0 || status == 0xF7) {
      // The right side is evaluated first, so the length is added to an `at` that VarLen has
      // already moved past the length bytes.
      at += VarLen(t, at);
    } else {
      const int kind = status >> 4;
      s.Channels[status & 0x0F] = true;
      // A note-on with velocity 0 is a note-off by MIDI convention, so it is not counted.
      if (kind == 0x9 && At(t, at + 1) != 0) ++s.NoteOns;
      // Program change (0xC) and channel pressure (0xD) have one data byte, the other channel
      // messages two. A wrong step here would read data as the next event's time.
      at += (kind == 0xC || kind == 0xD) ? 1 : 2;
    }
  }
  return s;
}

TEST(SoundFormat, MusicIsAFormat1MidiFileWithTempoMetreAndFiveInstrumentTracks) {
  const auto mid = Resource("RCDATA_MID1");
  ASSERT_GE(mid.size(), 14u);
  ASSERT_EQ(Tag(mid, 0), "MThd");
  ASSERT_EQ(BigEndian(mid, 4, 4), 6u);
  EXPECT_EQ(BigEndian(mid, 8, 2), 1u);     // format 1
  EXPECT_EQ(BigEndian(mid, 10, 2), 7u);    // tracks
  EXPECT_EQ(BigEndian(mid, 12, 2), 120u);  // ticks per quarter note

  std::vector<TrackSummary> tracks;
  for (std::size_t at = 14; at < mid.size();) {
    ASSERT_EQ(Tag(mid, at), "MTrk") << "at byte " << at;
    const std::uint32_t len = BigEndian(mid, at + 4, 4);
    // Checked before subspan, whose behaviour is undefined when the range runs past the end.
    ASSERT_LE(at + 8 + len, mid.size());
    tracks.push_back(Summarise(mid.subspan(at + 8, len)));
    at += 8 + len;
  }
  ASSERT_EQ(tracks.size(), 7u);

  const auto tempo = tracks[0].Meta.find(0x51);
  ASSERT_NE(tempo, tracks[0].Meta.end());
  // The event holds microseconds per quarter note in three bytes; about 419,580 of them make 143
  // beats a minute.
  const double bpm = 60e6 / BigEndian(tempo->second, 0, 3);
  EXPECT_NEAR(bpm, 143.0, 1.0);
  const auto metre = tracks[0].Meta.find(0x58);
  ASSERT_NE(metre, tracks[0].Meta.end());
  EXPECT_EQ(metre->second.at(0), 4);  // 4 beats
  EXPECT_EQ(metre->second.at(1), 2);  // of 2^2: quarter notes
  EXPECT_EQ(tracks[0].NoteOns, 0);
  EXPECT_EQ(tracks[1].NoteOns, 0);

  int percussion = 0;
  for (std::size_t i = 2; i < tracks.size(); ++i) {
    EXPECT_GT(tracks[i].NoteOns, 0) << "track " << i + 1;
    // Index 9 is MIDI channel 10, percussion in General MIDI. The bool adds 1 for a track that
    // uses it, however many notes it has there.
    percussion += tracks[i].Channels[9];
  }
  EXPECT_EQ(percussion, 1);
}

TEST(SoundFormat, CrashIsAStereoMsAdpcmWaveWithFactAndData) {
  const auto wav = Resource("RCDATA_WAV1");
  ASSERT_GE(wav.size(), 12u);
  ASSERT_EQ(Tag(wav, 0), "RIFF");
  EXPECT_EQ(LittleEndian(wav, 4, 4), wav.size() - 8);
  ASSERT_EQ(Tag(wav, 8), "WAVE");

  std::map<std::string, std::span<const std::uint8_t>> chunks;
  for (std::size_t at = 12; at + 8 <= wav.size();) {
    const std::uint32_t len = LittleEndian(wav, at + 4, 4);
    ASSERT_LE(at + 8 + len, wav.size());
    chunks.emplace(Tag(wav, at), wav.subspan(at + 8, len));
    // RIFF chunks start at even offsets, and the pad byte is not in the length: a chunk of 5 bytes
    // advances by 8 + 5 + 1 = 14.
    at += 8 + len + (len & 1);
  }
  // Has to come before the lookups below, as operator[] would quietly insert an empty span for a
  // missing tag.
  ASSERT_TRUE(chunks.contains("fmt ") && chunks.contains("fact") && chunks.contains("data"));
  const auto fmt = chunks["fmt "];
  ASSERT_GE(fmt.size(), 16u);
  EXPECT_EQ(LittleEndian(fmt, 0, 2), 2u);        // Microsoft ADPCM
  EXPECT_EQ(LittleEndian(fmt, 2, 2), 2u);        // channels
  EXPECT_EQ(LittleEndian(fmt, 4, 4), 44100u);    // samples per second
  // A 2048-byte stereo block holds 2036 frames: two in its 14 header bytes, then one in each
  // remaining byte. 44100 / 2036 * 2048 rounds to 44360.
  EXPECT_EQ(LittleEndian(fmt, 8, 4), 44360u);    // average bytes per second
  EXPECT_EQ(LittleEndian(fmt, 12, 2), 2048u);    // block align
  EXPECT_EQ(LittleEndian(fmt, 14, 2), 4u);       // bits per sample
  EXPECT_EQ(chunks["data"].size(), 38912u);      // 19 blocks
  ASSERT_EQ(chunks["fact"].size(), 4u);
  const double seconds = LittleEndian(chunks["fact"], 0, 4) / 44100.0;
  EXPECT_NEAR(seconds, 0.87, 0.02);
}

}  // namespace
}  // namespace vlnovec
