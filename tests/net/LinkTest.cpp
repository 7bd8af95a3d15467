// A host and a guest over real ENet on loopback, through a link in the test
// that delays and drops datagrams by rule: what ENet's own throttle and
// resend back-off would do to a player on a slow, lossy link, and how soon
// either side notices a link that is gone.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ArenaMask.h"
#include "net/GuestSession.h"
#include "net/HostSession.h"
#include "net/LinkRelay.h"
#include "net/MessageCodec.h"
#include "net/NetTestSupport.h"
#include "net/SharedMatch.h"
#include "support/GameRig.h"
#include "support/QtApplication.h"

namespace vlnovec::net {
namespace {

using testing::LinkRelay;
using testing::WaitFor;
using Way = LinkRelay::Way;

constexpr char kVersion[] = "1.0";

class Link : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    vlnovec::testing::EnsureQApplication();
    testing::KeepToLoopback();
  }

  // The host's person in slot 1; the guest's, Anna, joins through the link.
  void Join(int delayMs = 0) {
    hostRig.game.SetActive(1, true);
    hostRig.game.SetHuman(1, true);
    host = std::make_unique<HostSession>(hostRig.game, hostMatch, QString::fromLatin1(kVersion), QString());
    QString error;
    ASSERT_TRUE(host->Listen(0, &error)) << error.toStdString();
    link = std::make_unique<LinkRelay>(host->Port());
    link->SetDelayMs(delayMs);
    guest = std::make_unique<GuestSession>(QString::fromLatin1(kVersion), std::vector<JoinPlayer>{{"Anna", true}},
                                           QString(), guestMatch);
    QObject::connect(guest.get(), &GuestSession::Ended, [this](const QString& why) { endings.push_back(why); });
    guest->Start({QStringLiteral("127.0.0.1"), link->Port()});
    ASSERT_TRUE(WaitFor([&] { return Joined(); }, "the guest joined"));
  }

  bool Joined() const { return guest->CurrentStage() == GuestSession::Stage::Joined; }
  bool GuestEnded() const { return guest->CurrentStage() == GuestSession::Stage::Ended; }

  void StartMatch() {
    vlnovec::testing::EditState(hostRig.game, [&](TGameState& s) { s.RoundNo = 1; });
    hostRig.game.SetRoundCount(2);
    hostRig.game.SetSpeedFactor(1.0);
    hostRig.random.Push(4242);
    host->MatchStarted(clock.TickCount());
  }

  // The host breaks the round off; both machines run until it is over.
  void BreakRoundOff() {
    host->Abandon();
    const auto straight = [] { return SharedMatch::OwnTurns{}; };
    std::array<bool, 2> over{};
    ASSERT_TRUE(WaitFor([&] {
      over[0] = over[0] || host->RunPass(clock, straight);
      over[1] = over[1] || guest->RunPass(clock, straight);
      return over[0] && over[1];
    }, "the round over on both machines"));
  }

  void NextRound() {
    vlnovec::testing::EditState(hostRig.game, [&](TGameState& s) { s.RoundNo = 2; });
    hostRig.random.Push(99);
    host->RoundStarted(clock.TickCount());
  }

  // One pass of each machine's loop; each person turns for 8 ticks out of
  // 16, so that both machines have new turns to send all the time.
  void Pass() {
    host->RunPass(clock, [&] {
      SharedMatch::OwnTurns own{};
      own[0] = (hostMatch.Timeline().Tick() / 8) % 2 ? kTurnLeft : 0;
      return own;
    });
    guest->RunPass(clock, [&] {
      SharedMatch::OwnTurns own{};
      for (std::uint8_t slot : guest->Slots()) own[slot - 1] = (guestMatch.Timeline().Tick() / 8) % 2 ? kTurnRight : 0;
      return own;
    });
  }

  SteadyClock clock;
  CollisionBitmap arena = LoadArenaMask();
  vlnovec::testing::GameRig hostRig;
  SharedMatch hostMatch{arena};
  SharedMatch guestMatch{arena};
  std::unique_ptr<HostSession> host;
  std::unique_ptr<LinkRelay> link;
  std::unique_ptr<GuestSession> guest;
  std::vector<QString> endings;
};

// ENet's throttle holds unreliable sends back whenever a round trip comes in
// longer than the link's usual ones, as resends and busy machines make them
// on a lossy link; the turn messages repeat themselves anyway and must all
// go out, the host's and the guest's.
TEST_F(Link, EveryTurnMessageGoesOutWhenTheRoundTripGrows) {
  ASSERT_NO_FATAL_FAILURE(Join(20));
  // The unreliable sends on the turn channel are numbered by ENet as they
  // are queued; one it held back never travels, and leaves a gap.
  std::map<Way, std::vector<std::uint16_t>> sent;
  link->filter = [&](Way way, std::span<const std::uint8_t> datagram) {
    for (const testing::EnetCommand& c : testing::EnetCommands(datagram))
      if (c.Command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE && c.Channel == kTurnChannel)
        sent[way].push_back(c.UnreliableSequence);
    return true;
  };
  link->SetDelayMs(250);
  // Messages the guest acknowledges, each after the longer round trip.
  for (int rounds = 3; rounds <= 6; ++rounds) host->ShowSettings(rounds, 2);
  StartMatch();
  // The guest's come less often: it turns alone.
  ASSERT_TRUE(WaitFor([&] {
    Pass();
    return sent[Way::ToClient].size() >= 128 && sent[Way::ToHost].size() >= 64;
  }, "both machines' turn messages on the way")) << sent[Way::ToClient].size() << " from the host, " << sent[Way::ToHost].size() << " from the guest";
  for (const auto& [way, numbers] : sent) {
    SCOPED_TRACE(way == Way::ToHost ? "the guest's" : "the host's");
    for (std::size_t i = 1; i < numbers.size(); ++i)
      ASSERT_EQ(numbers[i], std::uint16_t(numbers[i - 1] + 1)) << "turn messages held back before the " << i << "th seen";
  }
  EXPECT_EQ(host->GuestCount(), 1);
}

// ENet's resends of a reliable message lost again and again; before, ENet
// gave up on the guest once its wait between them reached the silence
// limit, although the guest acknowledged everything else meanwhile.
TEST_F(Link, AMessageLostAgainAndAgainKeepsAGuestThatAnswersEverythingElse) {
  ASSERT_NO_FATAL_FAILURE(Join());
  // Every copy of the first reliable message from now on is lost, until one
  // comes longer than the silence limit after the first.
  constexpr qint64 kLongGapMs = qint64(kPeerTimeoutMs) + 500;
  bool armed = true;
  std::optional<std::uint16_t> held;
  int copies = 0;
  bool through = false;
  QElapsedTimer sinceFirst;
  link->filter = [&](Way way, std::span<const std::uint8_t> datagram) {
    if (way != Way::ToClient || !armed) return true;
    for (const testing::EnetCommand& c : testing::EnetCommands(datagram)) {
      if (c.Command != ENET_PROTOCOL_COMMAND_SEND_RELIABLE || c.Channel != kGameChannel) continue;
      if (!held) held = c.ReliableSequence;
      if (c.ReliableSequence != *held) continue;
      if (++copies == 1) sinceFirst.start();
      if (copies > 1 && sinceFirst.elapsed() >= kLongGapMs) {
        through = true;
        armed = false;
        return true;
      }
      return false;
    }
    return true;
  };
  // The host's table changes every quarter second meanwhile; the guest
  // acknowledges each change, though it can take them in only after the
  // one held.
  int rounds = 3;
  QElapsedTimer change;
  change.start();
  host->ShowSettings(rounds, 2);
  ASSERT_TRUE(WaitFor([&] {
    if (!through && change.hasExpired(250)) {
      change.start();
      host->ShowSettings(rounds = rounds % 20 + 3, 2);
    }
    return through || host->GuestCount() == 0 || GuestEnded();
  }, "the held message let through", 60));
  ASSERT_EQ(host->GuestCount(), 1) << "the host gave up a guest that answered everything else";
  ASSERT_TRUE(through);
  EXPECT_GE(copies, 3);
  ASSERT_TRUE(WaitFor([&] { return guest->HostTable().RoundCount == rounds; }, "the last table at the guest"));
  EXPECT_EQ(host->GuestCount(), 1);
  EXPECT_TRUE(Joined()) << (endings.empty() ? std::string() : endings.back().toStdString());
}

template <class M>
bool Carries(const testing::EnetCommand& c) {
  const std::optional<Message> message = Decode(c.Data);
  return message && std::holds_alternative<M>(*message);
}

// A round's start lost again and again on the way to a guest. ENet waited
// twice as long before each resend (held to 400 ms only while a connection
// was young), and nothing else could start the round: it began on a guest's
// screen a second and more after the host's.
// The same for a round's end.
struct LostMessage {
  const char* name;
  bool copiesLost;  // the copies beside the turns too, until it got through
  qint64 limitMs;
};

void PrintTo(const LostMessage& lost, std::ostream* out) { *out << lost.name; }

class LostRoundMessages : public Link, public ::testing::WithParamInterface<LostMessage> {
 protected:
  // Loses the datagrams carrying an M reliable the first kLosses times,
  // and its copies meanwhile when the case says so.
  template <class M>
  void LoseFourTimes() {
    link->filter = [this](Way way, std::span<const std::uint8_t> datagram) {
      if (way != Way::ToClient || lost >= kLosses) return true;
      bool drop = false;
      for (const testing::EnetCommand& c : testing::EnetCommands(datagram)) {
        if (!Carries<M>(c)) continue;
        if (c.Command == ENET_PROTOCOL_COMMAND_SEND_RELIABLE && c.Channel == kGameChannel) {
          ++lost;
          drop = true;
        }
        drop = drop || (GetParam().copiesLost && c.Channel == kTurnChannel);
      }
      return !drop;
    };
  }

  static constexpr int kDelayMs = 50;
  static constexpr int kLosses = 4;
  int lost = 0;
};

TEST_P(LostRoundMessages, TheNextRoundsStartLostFourTimesReachesTheGuestSoon) {
  ASSERT_NO_FATAL_FAILURE(Join(kDelayMs));
  StartMatch();
  ASSERT_TRUE(WaitFor([&] { Pass(); return guestMatch.InRound() && guestMatch.Timeline().Tick() > 12; }, "round 1 under way"));
  ASSERT_NO_FATAL_FAILURE(BreakRoundOff());
  LoseFourTimes<RoundStart>();
  const auto inRoundTwo = [&] { return guestMatch.InRound() && guestMatch.Game().Game().State().RoundNo == 2; };
  QElapsedTimer since;
  since.start();
  NextRound();
  ASSERT_TRUE(WaitFor([&] { Pass(); return inRoundTwo() || GuestEnded(); }, "round 2 at the guest"));
  const qint64 tookMs = since.elapsed();
  EXPECT_LT(tookMs, GetParam().limitMs) << "the round began on the guest " << tookMs << " ms after the host";
  ASSERT_TRUE(inRoundTwo()) << (endings.empty() ? std::string() : endings.back().toStdString());
  // The reliable message, when it comes, starts nothing again.
  const auto goneOn = [&] { return lost == kLosses && guestMatch.Timeline().Tick() > 40; };
  ASSERT_TRUE(WaitFor([&] { Pass(); return goneOn() || GuestEnded(); }, "round 2 going on"));
  EXPECT_TRUE(inRoundTwo());
  EXPECT_EQ(guest->Mismatches(), 0);
  EXPECT_FALSE(GuestEnded()) << (endings.empty() ? std::string() : endings.back().toStdString());
}

TEST_P(LostRoundMessages, ARoundsEndLostFourTimesReachesTheGuestSoon) {
  ASSERT_NO_FATAL_FAILURE(Join(kDelayMs));
  StartMatch();
  ASSERT_TRUE(WaitFor([&] { Pass(); return guestMatch.InRound() && guestMatch.Timeline().Tick() > 12; }, "round 1 under way"));
  LoseFourTimes<RoundEnd>();
  host->Abandon();
  const auto straight = [] { return SharedMatch::OwnTurns{}; };
  bool hostOver = false, guestOver = false;
  QElapsedTimer since;
  ASSERT_TRUE(WaitFor([&] {
    if (!hostOver && host->RunPass(clock, straight)) {
      hostOver = true;
      since.start();
    }
    guestOver = guestOver || guest->RunPass(clock, straight);
    return (hostOver && guestOver) || GuestEnded();
  }, "the round over on both machines"));
  const qint64 tookMs = since.elapsed();
  ASSERT_TRUE(guestOver) << (endings.empty() ? std::string() : endings.back().toStdString());
  EXPECT_LT(tookMs, GetParam().limitMs) << "the round ended on the guest " << tookMs << " ms after the host";
  EXPECT_EQ(guestMatch.Game().Game().Worm(2).Total, hostMatch.Game().Game().Worm(2).Total);
  EXPECT_EQ(guest->Mismatches(), 0);
  // The reliable message, when it comes, is nothing new.
  NextRound();
  ASSERT_TRUE(WaitFor([&] { Pass(); return (lost == kLosses && guestMatch.Game().Game().State().RoundNo == 2) || GuestEnded(); },
                      "round 2 at the guest"));
  EXPECT_FALSE(GuestEnded()) << (endings.empty() ? std::string() : endings.back().toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Link, LostRoundMessages,
    // Doubling from at least the round trip: 100 + 200 + 400 + 400 ms, and
    // the way there, before the fifth copy arrived. A round trip and a
    // little for each loss stays well below; a copy beside the turns comes
    // within their short interval.
    ::testing::Values(LostMessage{"ResentAboutARoundTripAfterEachLoss", true, 1000},
                      LostMessage{"ItsCopyBesideTheTurnsComesAtOnce", false, 300}),
    [](const ::testing::TestParamInfo<LostMessage>& info) { return std::string(info.param.name); });

// A copy of the next round's start must not skip the end of the round
// before, which travels reliable and may be held up on a lossy link.
TEST_F(Link, ACopyOfTheNextRoundsStartWaitsForTheEndOfTheRoundBefore) {
  ASSERT_NO_FATAL_FAILURE(Join(20));
  bool hold = false;
  int copies = 0;
  link->filter = [&](Way way, std::span<const std::uint8_t> datagram) {
    if (way != Way::ToClient) return true;
    for (const testing::EnetCommand& c : testing::EnetCommands(datagram)) {
      if (hold && c.Command == ENET_PROTOCOL_COMMAND_SEND_RELIABLE && c.Channel == kGameChannel) return false;
      if (hold && c.Channel == kTurnChannel && Carries<RoundStart>(c)) ++copies;
    }
    return true;
  };
  StartMatch();
  ASSERT_TRUE(WaitFor([&] { Pass(); return guestMatch.InRound() && guestMatch.Timeline().Tick() > 12; }, "round 1 under way"));
  // Round 1's end is lost until further notice.
  hold = true;
  host->Abandon();
  const auto straight = [] { return SharedMatch::OwnTurns{}; };
  bool guestOver = false;
  ASSERT_TRUE(WaitFor([&] {
    guestOver = guestOver || guest->RunPass(clock, straight);
    return host->RunPass(clock, straight);
  }, "round 1 over at the host"));
  NextRound();
  ASSERT_TRUE(WaitFor([&] {
    host->RunPass(clock, straight);
    guestOver = guestOver || guest->RunPass(clock, straight);
    return copies >= 5;
  }, "copies of round 2's start at the guest"));
  EXPECT_FALSE(guestOver);
  EXPECT_EQ(guestMatch.Game().Game().State().RoundNo, 1) << "round 2 began before round 1 ended";

  hold = false;
  ASSERT_TRUE(WaitFor([&] {
    host->RunPass(clock, straight);
    guestOver = guestOver || guest->RunPass(clock, straight);
    return guestMatch.Game().Game().State().RoundNo == 2;
  }, "round 2 at the guest"));
  EXPECT_FALSE(GuestEnded()) << (endings.empty() ? std::string() : endings.back().toStdString());
}

// ENet itself would wait half a minute: a link that is cut is noticed by
// both sides after the silence limit.
TEST_F(Link, BothSidesGiveUpACutLinkAfterTheSilenceLimit) {
  ASSERT_NO_FATAL_FAILURE(Join());
  link->filter = [](Way, std::span<const std::uint8_t>) { return false; };
  QElapsedTimer since;
  since.start();
  ASSERT_TRUE(WaitFor([&] { return host->GuestCount() == 0 && GuestEnded(); }, "both sides gave the cut link up", 15));
  // Counted from the last answer, which may be a ping's interval older.
  EXPECT_GE(since.elapsed(), qint64(kPeerTimeoutMs) - 1000);
  ASSERT_EQ(endings.size(), 1u);
  EXPECT_EQ(endings.back(), QStringLiteral("Spojení s hostitelem se přerušilo."));
}

}  // namespace
}  // namespace vlnovec::net
