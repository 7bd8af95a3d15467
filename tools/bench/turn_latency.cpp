// A person's key press to its visible turn, on their own screen: presses a
// turn key through XTEST while the player's worm runs straight, reads a box
// around its head back through shared memory thousands of times a second,
// and takes the time at which the head has left the straight line.
//   turn_latency WINDOW-ID SLOT SAMPLES SECONDS [LEFT-KEYSYM RIGHT-KEYSYM]
// SLOT is the worm's slot in the arena (its colour); the keys are the
// player's own (default the arrows). Prints one line per turn, "turn MS",
// then "median MS samples N longest-gap MS over-50ms PERCENT
// polls-per-second P": the longest time between two heads shown while the
// worm ran at its pace, and the share of such times over 50 ms.
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "engine/Arena.h"
#include "engine/Color.h"
#include "engine/SlotDefaults.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = vlnovec::kArenaWidth;
constexpr int kHeight = vlnovec::kArenaHeight;
// The head moves 3 pixels a tick; the box keeps a good many ticks of it
// around, for a picture that stalls and then shows them all at once.
constexpr int kBox = 96;
// Farther than a stall's worth of ticks: the worm's start in a new round.
constexpr double kJump = 40;
// Heads this many in a row on one line count as running straight.
constexpr std::size_t kStraightHeads = 8;
constexpr double kStraightSlack = 0.6;
// Off the line by this much, the turn shows: the third turned tick's stamp,
// whatever the rounding of the ones before.
constexpr double kTurnShown = 1.5;
constexpr double kGiveUpSeconds = 1.5;   // no turn seen: the worm went out
constexpr double kLostSeconds = 1.0;     // no new head pixels: round over
// A round's first ticks are slow by design; after these many the pace holds.
constexpr int kPacedHeads = 60;
constexpr double kLongGapSeconds = 0.05;
constexpr int kKeysymLeft = 0xff51;
constexpr int kKeysymRight = 0xff53;

struct Head {
  Clock::time_point At;
  double X, Y;
};

class Screen {
 public:
  Screen(xcb_connection_t* c, xcb_window_t window, std::uint32_t colour)
      : c_(c), window_(window), colour_(colour), seen_(std::size_t(kWidth * kHeight)) {
    const int id = shmget(IPC_PRIVATE, std::size_t(kWidth * kHeight * 4), IPC_CREAT | 0600);
    if (id < 0) throw std::runtime_error("shmget");
    memory_ = static_cast<std::uint32_t*>(shmat(id, nullptr, 0));
    shmctl(id, IPC_RMID, nullptr);  // goes with the last detach
    segment_ = xcb_generate_id(c_);
    xcb_shm_attach(c_, segment_, std::uint32_t(id), 0);
  }
  ~Screen() {
    xcb_shm_detach(c_, segment_);
    shmdt(memory_);
  }

  // Forgets what was seen: everything of the colour now on screen is old.
  void Reset() {
    Read(0, 0, kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) seen_[Index(x, y)] = (memory_[y * kWidth + x] & 0xFFFFFF) == colour_;
  }

  // The centre of the colour's pixels that are new in the box (or the whole
  // arena), if any.
  std::optional<Head> NewHead(int x0, int y0, int w, int h) {
    x0 = std::clamp(x0, 0, kWidth - w);
    y0 = std::clamp(y0, 0, kHeight - h);
    if (!Read(x0, y0, w, h)) return std::nullopt;
    const Clock::time_point at = Clock::now();
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if ((memory_[y * w + x] & 0xFFFFFF) != colour_) continue;
        const std::size_t i = Index(x0 + x, y0 + y);
        if (seen_[i]) continue;
        seen_[i] = true;
        sx += x0 + x;
        sy += y0 + y;
        ++n;
      }
    ++polls_;
    if (n == 0) return std::nullopt;
    return Head{at, sx / n, sy / n};
  }
  long Polls() const { return polls_; }

 private:
  static std::size_t Index(int x, int y) { return std::size_t(y * kWidth + x); }
  bool Read(int x, int y, int w, int h) {
    xcb_shm_get_image_reply_t* reply = xcb_shm_get_image_reply(
        c_,
        xcb_shm_get_image(c_, window_, std::int16_t(x), std::int16_t(y), std::uint16_t(w),
                          std::uint16_t(h), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, segment_, 0),
        nullptr);
    const bool ok = reply != nullptr;
    std::free(reply);
    return ok;
  }

  xcb_connection_t* c_;
  xcb_window_t window_;
  std::uint32_t colour_;
  std::vector<bool> seen_;
  std::uint32_t* memory_ = nullptr;
  xcb_shm_seg_t segment_ = 0;
  long polls_ = 0;
};

xcb_keycode_t KeycodeOf(xcb_connection_t* c, std::uint32_t keysym) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
      c, xcb_get_keyboard_mapping(c, setup->min_keycode, std::uint8_t(count)), nullptr);
  xcb_keycode_t found = 0;
  if (map) {
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    for (int k = 0; k < count && !found; ++k)
      for (int j = 0; j < map->keysyms_per_keycode; ++j)
        if (syms[k * map->keysyms_per_keycode + j] == keysym) found = xcb_keycode_t(setup->min_keycode + k);
  }
  std::free(map);
  return found;
}

void Sync(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

void Key(xcb_connection_t* c, xcb_keycode_t key, bool down) {
  xcb_test_fake_input(c, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  Sync(c);
}

// How far the head lies from the line through the straight run.
double OffLine(const std::vector<Head>& run, const Head& h) {
  const Head& a = run.front();
  const Head& b = run.back();
  const double dx = b.X - a.X, dy = b.Y - a.Y, len = std::hypot(dx, dy);
  if (len == 0) return 0;
  return std::abs((h.X - a.X) * dy - (h.Y - a.Y) * dx) / len;
}

bool Straight(const std::vector<Head>& heads) {
  if (heads.size() < kStraightHeads) return false;
  const std::vector<Head> run(heads.end() - kStraightHeads, heads.end());
  if (std::hypot(run.back().X - run.front().X, run.back().Y - run.front().Y) < 6) return false;
  return std::all_of(run.begin(), run.end(), [&](const Head& h) { return OffLine(run, h) < kStraightSlack; });
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 5 && argc != 7) {
    std::fprintf(stderr, "usage: %s WINDOW-ID SLOT SAMPLES SECONDS [LEFT-KEYSYM RIGHT-KEYSYM]\n", argv[0]);
    return 2;
  }
  const auto window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
  const int slot = std::atoi(argv[2]);
  const int wanted = std::atoi(argv[3]);
  const double limit = std::atof(argv[4]);
  const std::uint32_t keysyms[2] = {argc == 7 ? std::uint32_t(std::strtoul(argv[5], nullptr, 0)) : kKeysymLeft,
                                    argc == 7 ? std::uint32_t(std::strtoul(argv[6], nullptr, 0)) : kKeysymRight};
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  const vlnovec::TColor colour = vlnovec::SlotColor(slot);
  const std::uint32_t pixel = std::uint32_t(vlnovec::RedOf(colour)) << 16 |
                              std::uint32_t(vlnovec::GreenOf(colour)) << 8 | vlnovec::BlueOf(colour);
  const xcb_keycode_t keys[2] = {KeycodeOf(c, keysyms[0]), KeycodeOf(c, keysyms[1])};
  if (!keys[0] || !keys[1]) {
    std::fprintf(stderr, "the turn keys have no keycode\n");
    return 1;
  }
  Screen screen(c, window, pixel);
  std::vector<double> samples;
  std::vector<Head> heads;
  const Clock::time_point start = Clock::now();
  bool pressed = false;
  Clock::time_point pressedAt{};
  int side = 0;
  int gap = 0;  // ticks to let pass before the next press, spreading its phase
  screen.Reset();
  Clock::time_point lastNew = Clock::now();
  // Gaps between two heads shown, once a round's ticks have come down to
  // their pace; not across our own pause before a press.
  double longestGap = 0;
  long gaps = 0, longGaps = 0;
  int roundHeads = 0;
  bool paused = false;
  while (int(samples.size()) < wanted && Seconds(Clock::now() - start) < limit) {
    std::optional<Head> head;
    if (heads.empty()) {
      head = screen.NewHead(0, 0, kWidth, kHeight);
    } else {
      const Head& h = heads.back();
      head = screen.NewHead(int(h.X) - kBox / 2, int(h.Y) - kBox / 2, kBox, kBox);
    }
    const Clock::time_point now = Clock::now();
    if (!head) {
      if (!heads.empty() && Seconds(now - lastNew) > kLostSeconds) {
        // Out, or the round is over: look for the next one everywhere.
        if (pressed) Key(c, keys[side], false);
        pressed = false;
        heads.clear();
        screen.Reset();
        roundHeads = 0;
      }
      if (heads.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      continue;
    }
    // A new round, not this head run on.
    if (!heads.empty() && std::hypot(head->X - heads.back().X, head->Y - heads.back().Y) > kJump) {
      if (pressed) Key(c, keys[side], false);
      heads.clear();
      pressed = false;
      roundHeads = 0;
      continue;
    }
    if (++roundHeads > kPacedHeads && !paused) {
      const double gap = Seconds(now - lastNew);
      longestGap = std::max(longestGap, gap);
      ++gaps;
      if (gap > kLongGapSeconds) ++longGaps;
    }
    paused = false;
    lastNew = now;
    if (pressed) {
      const std::vector<Head> run(heads.begin(), heads.begin() + kStraightHeads);
      if (OffLine(run, *head) >= kTurnShown) {
        samples.push_back(1000 * Seconds(head->At - pressedAt));
        std::printf("turn %.1f\n", samples.back());
        std::fflush(stdout);
        Key(c, keys[side], false);
        pressed = false;
        side = 1 - side;
        gap = int(samples.size() % 5);
        heads.clear();
        heads.push_back(*head);
        continue;
      }
      if (Seconds(now - pressedAt) > kGiveUpSeconds) {
        Key(c, keys[side], false);
        pressed = false;
        heads.clear();
        continue;
      }
      heads.push_back(*head);
      continue;
    }
    heads.push_back(*head);
    if (!Straight(heads)) continue;
    if (gap-- > 0) continue;
    heads.erase(heads.begin(), heads.end() - kStraightHeads);
    // Part of a tick later each time, so that presses fall all over it.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * (samples.size() % 7)));
    paused = true;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    Key(c, keys[side], true);
    pressed = true;
    pressedAt = Clock::now();
  }
  if (pressed) Key(c, keys[side], false);
  std::sort(samples.begin(), samples.end());
  const double median = samples.empty() ? 0 : samples[samples.size() / 2];
  std::printf("median %.1f samples %zu longest-gap %.0f over-50ms %.1f%% polls-per-second %.0f\n",
              median, samples.size(), 1000 * longestGap, gaps ? 100.0 * double(longGaps) / double(gaps) : 0.0,
              double(screen.Polls()) / Seconds(Clock::now() - start));
  xcb_disconnect(c);
  return samples.empty() ? 1 : 0;
}
