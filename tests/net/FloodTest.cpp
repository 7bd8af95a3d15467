// Floods from one address over real ENet on loopback (from 127.0.0.2):
// connects that never finish their handshake, connections that never join,
// and wrong passwords in a tight loop. Meanwhile real guests from another
// address (127.0.0.1) still join, every time; the guesses are slowed and
// logged sparingly.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <unistd.h>

#include "net/GuestSession.h"
#include "net/HostSession.h"
#include "net/JoinProof.h"
#include "net/NetConstants.h"
#include "net/Floods.h"
#include "net/NetTestSupport.h"
#include "net/SharedMatch.h"
#include "engine/ArenaMask.h"
#include "support/GameRig.h"
#include "support/QtApplication.h"

namespace vlnovec::net {
namespace {

using testing::WaitFor;
using vlnovec::testing::GameRig;

constexpr char kVersion[] = "1.0";
constexpr char kFloodAddress[] = "127.0.0.2";
constexpr int kGuestsInTurn = 3;

// Standard error into a file while it lives, to count the host's lines.
class CapturedLog {
 public:
  CapturedLog() : saved_(dup(2)) {
    std::fflush(stderr);
    path_ = folder_.filePath(QStringLiteral("log")).toStdString();
    std::FILE* file = std::fopen(path_.c_str(), "w");
    dup2(fileno(file), 2);
    std::fclose(file);
  }
  ~CapturedLog() { Restore(); }
  // The lines written so far that contain the text.
  int Lines(const char* text) {
    Restore();
    std::FILE* file = std::fopen(path_.c_str(), "r");
    int n = 0;
    char line[1024];
    while (file && std::fgets(line, sizeof line, file))
      if (std::strstr(line, text)) ++n;
    if (file) std::fclose(file);
    return n;
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    saved_ = -1;
  }
  QTemporaryDir folder_;
  std::string path_;
  int saved_;
};

class Floods : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    vlnovec::testing::EnsureQApplication();
    testing::KeepToLoopback();
  }

  void Host(const QString& password = {}) {
    hostRig.game.SetActive(1, true);
    host = std::make_unique<HostSession>(hostRig.game, hostMatch, QString::fromLatin1(kVersion), password);
    QString error;
    ASSERT_TRUE(host->Listen(0, &error)) << error.toStdString();
  }

  // Real guests from 127.0.0.1, one after another while the flood runs,
  // the nth once ready(n) holds: each must join; how long each took is
  // printed.
  void GuestsJoinOneAfterAnother(const std::function<bool(int)>& ready, const QString& password = {}) {
    for (int n = 1; n <= kGuestsInTurn; ++n) {
      ASSERT_TRUE(WaitFor([&] { return ready(n); }, "the flood going", 60));
      SharedMatch match(arena);
      GuestSession guest(QString::fromLatin1(kVersion), {{"Anna", true}}, password, match);
      QElapsedTimer took;
      took.start();
      guest.Start({QStringLiteral("127.0.0.1"), host->Port()});
      ASSERT_TRUE(WaitFor([&] { return guest.CurrentStage() != GuestSession::Stage::Connecting; },
                          "the guest joined or gave up", 30));
      const bool joined = guest.CurrentStage() == GuestSession::Stage::Joined;
      std::printf("guest %d %s after %lld ms\n", n, joined ? "joined" : "was KEPT OUT",
                  static_cast<long long>(took.elapsed()));
      EXPECT_TRUE(joined) << "FAIL: guest " << n << " did not join";
      guest.Leave();
      ASSERT_TRUE(WaitFor([&] { return host->GuestCount() == 0; }, "the guest gone from the host"));
    }
  }

  // Steps the flood every few milliseconds from the event loop.
  template <typename F>
  void Run(F& flood, int everyMs) {
    QObject::connect(&timer_, &QTimer::timeout, [&flood] { flood.Step(); });
    timer_.start(everyMs);
  }

  CollisionBitmap arena = LoadArenaMask();
  GameRig hostRig;
  SharedMatch hostMatch{arena};
  std::unique_ptr<HostSession> host;

 private:
  QTimer timer_;
};

TEST_F(Floods, HalfOpenConnectsFromOneAddressLeaveRoomForOthers) {
  Host();
  testing::HalfOpenFlood flood(host->Port(), kFloodAddress);
  Run(flood, 50);
  // Over more than the time a handshake may take.
  GuestsJoinOneAfterAnother([&](int n) { return flood.sent >= 500 * n; });
  std::printf("%d connects from %s meanwhile\n", flood.sent, kFloodAddress);
}

TEST_F(Floods, ConnectionsThatNeverJoinLeaveRoomForOthers) {
  Host();
  testing::ConnectionFlood flood(host->Port(), kFloodAddress);
  Run(flood, 5);
  // Each once the host has let go of a few of the silent ones.
  GuestsJoinOneAfterAnother([&](int n) { return flood.connects >= 20 + 2 * n; });
  std::printf("%d connections from %s meanwhile\n", flood.connects, kFloodAddress);
}

TEST_F(Floods, WrongPasswordsFromOneAddressAreSlowedAndLoggedSparingly) {
  Host(QStringLiteral("tajné"));
  CapturedLog log;
  QElapsedTimer clock;
  clock.start();
  testing::ConnectionFlood flood(host->Port(), kFloodAddress, QStringLiteral("špatně"));
  Run(flood, 5);
  // Once the free guesses are spent, then each after one more refusal.
  GuestsJoinOneAfterAnother([&](int n) { return flood.refusals >= kFreeGuesses + n; }, QStringLiteral("tajné"));
  // At least a few seconds of guessing, whatever the guests took.
  WaitFor([&] { return clock.elapsed() >= 4000; }, "four seconds of guessing");
  const qint64 seconds = clock.elapsed() / 1000 + 1;
  std::printf("%d wrong passwords answered in %lld s\n", flood.refusals, static_cast<long long>(seconds));
  EXPECT_LE(flood.refusals, kFreeGuesses + seconds * 1000 / kGuessIntervalMs);
  EXPECT_LE(log.Lines("wrong password"), 1 + seconds * 1000 / kLogIntervalMs);
  EXPECT_GE(log.Lines("wrong password"), 1);
}

}  // namespace
}  // namespace vlnovec::net
