// A network round's picture through a correction, in real pixels: whatever
// was shown on a guess, the off-screen copy ends as the stamps that stand
// drawn in order over the arena, and the window is asked to repaint every
// pixel that changed.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <vector>

#include "app/network/SharedPicture.h"
#include "app/view/ImageCanvas.h"
#include "engine/Arena.h"
#include "engine/TickEvents.h"

namespace vlnovec {
namespace {

// Gathers the boxes the window is asked to repaint.
class BoxesAsked final : public ISurface {
 public:
  void SetPenColor(TColor) override {}
  void SetBrushColor(TColor) override {}
  void Ellipse(int x1, int y1, int x2, int y2) override { boxes.emplace_back(x1, y1, x2 - x1, y2 - y1); }
  bool Covers(int x, int y) const {
    for (const QRect& box : boxes)
      if (box.contains(x, y)) return true;
    return false;
  }
  std::vector<QRect> boxes;
};

// Every pixel its own, so a box restored from the wrong place shows.
QImage Arena() {
  QImage image(kArenaWidth, kArenaHeight, QImage::Format_RGB32);
  for (int y = 0; y < kArenaHeight; ++y)
    for (int x = 0; x < kArenaWidth; ++x) image.setPixel(x, y, qRgb(x % 251, y % 241, (x * y) % 239));
  return image;
}

QImage Drawn(const std::vector<net::TickStamp>& stamps) {
  QImage image = Arena();
  ImageCanvas canvas(image);
  for (const net::TickStamp& s : stamps) DrawStamps(canvas, {&s.Dot, 1});
  return image;
}

// Slot 1 runs right along y = 300; slot 2 comes down across its path, on
// the guess straight into a crash at tick 9, in truth turning away at
// tick 5. Both stamp every tick, slot 1 first.
std::vector<net::TickStamp> Round(bool turned) {
  std::vector<net::TickStamp> stamps;
  for (std::uint32_t t = 1; t <= 10; ++t) {
    stamps.push_back({t, {1, false, std::int16_t(380 + 3 * t), 300}});
    const bool away = turned && t >= 5;
    const std::int16_t x = std::int16_t(away ? 400 - 3 * (t - 4) : 400);
    const std::int16_t y = std::int16_t(away ? 290 : 270 + 3 * t);
    stamps.push_back({t, {2, false, x, y}});
    if (!turned && t == 9) stamps.push_back({t, {2, true, x, y}});
  }
  return stamps;
}

TEST(SharedPicture, ACorrectionRepaintsJustWhatChangedToThePictureOfTheStampsThatStand) {
  QImage back = Arena();
  SharedPicture picture;
  picture.StartRound(back);
  BoxesAsked window;

  const std::vector<net::TickStamp> guessed = Round(false);
  const std::vector<TStamp> crashes = picture.Update(guessed, 2, back, window);
  ASSERT_EQ(crashes.size(), 1u);
  EXPECT_TRUE(crashes.front().Crash && crashes.front().Slot == 2);
  EXPECT_EQ(back, Drawn(guessed));

  const QImage before = back;
  window.boxes.clear();
  const std::vector<net::TickStamp> truth = Round(true);
  EXPECT_TRUE(picture.Update(truth, 6, back, window).empty()) << "no crash in the truth";
  EXPECT_EQ(back, Drawn(truth)) << "the crash mark and the guessed path are gone";
  int changed = 0;
  for (int y = 0; y < kArenaHeight; ++y)
    for (int x = 0; x < kArenaWidth; ++x) {
      if (before.pixel(x, y) == back.pixel(x, y)) continue;
      ++changed;
      ASSERT_TRUE(window.Covers(x, y)) << "changed but not repainted: " << x << ", " << y;
    }
  EXPECT_GT(changed, 0);

  // Settling what is shown repaints nothing more.
  window.boxes.clear();
  picture.Update(truth, 10, back, window);
  EXPECT_TRUE(window.boxes.empty());
  EXPECT_EQ(back, Drawn(truth));
}

// A crash's sound and its pad's rumble come when the screen first shows
// that worm out. A correction that draws the crash again, or a tick later
// a few pixels on, brings neither again: the worm was shown out all along.
// One that takes the crash back shows the worm going on, and a crash of it
// after that is a new one.
TEST(SharedPicture, ACrashIsNewOnlyWhereTheScreenShowedItsWormGoingOn) {
  QImage back = Arena();
  SharedPicture picture;
  picture.StartRound(back);
  BoxesAsked window;
  const auto crashAt = [](std::vector<net::TickStamp> stamps, std::uint32_t tick, std::int16_t y) {
    std::erase_if(stamps, [](const net::TickStamp& s) { return s.Dot.Crash; });
    stamps.push_back({tick, {2, true, 400, y}});
    return stamps;
  };
  std::vector<net::TickStamp> redrawn = Round(false);
  for (net::TickStamp& s : redrawn)
    if (s.Dot.Slot == 1 && s.Tick >= 3) s.Dot.Y = 302;  // slot 1 went another way from tick 3
  std::vector<net::TickStamp> later = Round(true);
  later.push_back({11, {2, true, 370, 290}});
  const struct {
    const char* what;
    std::vector<net::TickStamp> stamps;
    std::size_t crashes;
  } steps[] = {
      {"the crash on a guess", Round(false), 1},
      {"drawn again after another worm's correction", redrawn, 0},
      {"a tick later, a few pixels on", crashAt(redrawn, 10, 300), 0},
      {"taken back", Round(true), 0},
      {"crashed after all, later", later, 1},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const std::vector<TStamp> crashes = picture.Update(step.stamps, 2, back, window);
    EXPECT_EQ(crashes.size(), step.crashes);
    for (const TStamp& crash : crashes) EXPECT_EQ(crash.Slot, 2);
    EXPECT_EQ(back, Drawn(step.stamps));
  }
}

TEST(SharedPicture, StampsThatOnlyComeOnAreDrawnWithoutRepaintingOthers) {
  QImage back = Arena();
  SharedPicture picture;
  picture.StartRound(back);
  BoxesAsked window;
  std::vector<net::TickStamp> stamps = Round(true);
  const std::vector<net::TickStamp> firstHalf(stamps.begin(), stamps.begin() + 8);
  picture.Update(firstHalf, 0, back, window);
  window.boxes.clear();
  picture.Update(stamps, 3, back, window);
  EXPECT_EQ(back, Drawn(stamps));
  // One box for each new stamp, nothing for the ones already shown.
  EXPECT_EQ(window.boxes.size(), stamps.size() - firstHalf.size());
}

}  // namespace
}  // namespace vlnovec
