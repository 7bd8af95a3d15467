// Host and guests over real ENet on this machine's loopback: joining and
// leaving, the refusals, a match's stream, turn inputs, and what a guest
// that misbehaves or vanishes leads to.
#include <gtest/gtest.h>

#include <QFile>
#include <QUdpSocket>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <random>

#include "net/GuestSession.h"
#include "net/HostSession.h"
#include "net/JoinProof.h"
#include "net/LinkRelay.h"
#include "net/NetTestSupport.h"
#include "net/SharedMatch.h"
#include "net/Snapshot.h"
#include "engine/ArenaMask.h"
#include "support/GameRig.h"
#include "support/QtApplication.h"

namespace vlnovec::net {
namespace {

using testing::RawGuest;
using testing::WaitFor;
using vlnovec::testing::GameRig;

// Plays whole sessions inside one process: WaitFor turns the event loop until the awaited state is
// reached or its limit runs out. Host() has to come before Guest() and JoinedRawGuest(), which ask
// the host for its port. The tests stand in for the game loop: they set the host's game state by
// hand, call MatchStarted, TickDone and Flush, and then look at the guest's mirror game and
// window. A RawGuest is moved only by its Pump, which is why the waits on one call it inside their
// condition.
constexpr char kVersion[] = "1.0";

class Sessions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    vlnovec::testing::EnsureQApplication();
    testing::KeepToLoopback();
  }

  // The host's own players: slot 1 a person, slot 2 the computer, by default.
  HostSession& Host(const QString& password = {}, std::vector<int> ownSlots = {1, 2}) {
    for (int slot : ownSlots) {
      hostRig.game.SetActive(slot, true);
      hostRig.game.SetHuman(slot, slot == 1);
      hostRig.game.SetKey(slot, true, std::uint16_t(60 + slot));
    }
    host = std::make_unique<HostSession>(hostRig.game, hostMatch, QString::fromLatin1(kVersion), password);
    QString error;
    EXPECT_TRUE(host->Listen(0, &error)) << error.toStdString();
    return *host;
  }

  // port: where the guest connects, the host's own unless given.
  GuestSession& Guest(std::vector<JoinPlayer> players, const QString& password = {},
                      const char* version = kVersion, std::uint16_t port = 0) {
    SharedMatch& match = guestMatches.emplace_back(arena);
    auto guest = std::make_unique<GuestSession>(QString::fromLatin1(version), std::move(players), password, match);
    QObject::connect(guest.get(), &GuestSession::Ended,
                     [this](const QString& why) { endings.push_back(why); });
    guest->Start({QStringLiteral("127.0.0.1"), port ? port : host->Port()});
    guests.push_back(std::move(guest));
    return *guests.back();
  }

  // Means the lobby only: during a match the stage is Playing and this is false.
  static bool Joined(const GuestSession& g) { return g.CurrentStage() == GuestSession::Stage::Joined; }
  static bool Ended(const GuestSession& g) { return g.CurrentStage() == GuestSession::Stage::Ended; }

  // A hand-made guest that joins properly, so it can then misbehave.
  std::unique_ptr<RawGuest> JoinedRawGuest(bool human = true) {
    auto raw = std::make_unique<RawGuest>(host->Port());
    WaitFor([&] { raw->Pump(); return raw->Last<Hello>() != nullptr; }, "a Hello to the raw guest");
    // The proof answers the nonce from the Hello, so joining has to wait for that message. It is
    // made from an empty password and so suits a host that was set up without one.
    raw->Send(kGameChannel, Join{kProtocolVersion, kVersion, AnswerChallenge({}, raw->Last<Hello>()->Nonce),
                                 {{"Raw", human}}});
    WaitFor([&] { raw->Pump(); return raw->Last<Welcome>() != nullptr; }, "the raw guest welcomed");
    return raw;
  }

  // A match of the host's players with the given speed factor, its first
  // round from a fixed seed.
  void StartMatch(int rounds = 2, double speedFactor = 0.25) {
    vlnovec::testing::EditState(hostRig.game, [&](TGameState& s) { s.RoundNo = 1; });
    hostRig.game.SetRoundCount(rounds);
    hostRig.game.SetSpeedFactor(speedFactor);
    hostRig.random.Push(4242);
    host->MatchStarted(clock.TickCount());
  }

  // Runs the loop's passes of the host and every guest until the round is
  // over everywhere; the persons' turns by tick come from `turns`.
  bool PlayRound(const std::function<SharedMatch::OwnTurns(int machine, std::uint32_t tick)>& turns) {
    std::vector<bool> over(guests.size() + 1, false);
    return WaitFor(
        [&] {
          over[0] = over[0] || host->RunPass(clock, [&] { return turns(0, hostMatch.Timeline().Tick() + 1); });
          auto match = guestMatches.begin();
          for (std::size_t i = 0; i < guests.size(); ++i, ++match) {
            SharedMatch& m = *match;
            over[i + 1] = over[i + 1] || guests[i]->RunPass(clock, [&] { return turns(int(i) + 1, m.Timeline().Tick() + 1); });
          }
          return std::all_of(over.begin(), over.end(), [](bool b) { return b; });
        },
        "the round over on every machine", 60);
  }

  SteadyClock clock;
  CollisionBitmap arena = LoadArenaMask();
  GameRig hostRig;
  SharedMatch hostMatch{arena};
  std::unique_ptr<HostSession> host;
  std::list<SharedMatch> guestMatches;
  std::vector<std::unique_ptr<GuestSession>> guests;
  std::vector<QString> endings;
};

TEST_F(Sessions, GuestsTakeFreeSlotsAndGiveThemBackWhenTheyLeave) {
  Host({}, {1, 3});
  // Copied before the guest joins, because its player then takes over the worm's name and keys.
  const SlotSettings ownTwo{hostRig.game.Worm(2).Name, hostRig.game.Worm(2).KeyLeft,
                            hostRig.game.Worm(2).KeyRight, false, true};
  GuestSession& guest = Guest({{"Anna", true}, {"Robot", false}});
  ASSERT_TRUE(WaitFor([&] { return Joined(guest); }, "the guest joined"));

  // The host holds 1 and 3, so the guest's players fill the gaps in the order they were listed:
  // Anna gets 2 and Robot gets 4.
  EXPECT_EQ(guest.Slots(), (std::vector<std::uint8_t>{2, 4}));
  const TWorm& anna = hostRig.game.Worm(2);
  EXPECT_EQ(anna.Name, "Anna");
  EXPECT_TRUE(anna.Active && anna.Human);
  EXPECT_EQ(anna.KeyLeft, 0);  // no key of the host steers it
  EXPECT_FALSE(hostRig.game.Worm(4).Human);
  EXPECT_TRUE(host->IsRemote(2) && host->IsRemote(4) && !host->IsRemote(3));

  // What the host keeps of its players is its own, not the guest's.
  AllSlotSettings shown{};
  // Slots count from 1 and the array from 0, so index 1 is slot 2. The settings passed in are
  // empty, so the values found must come from what the host kept.
  EXPECT_EQ(host->OwnSettings(shown)[1], ownTwo);

  // Waited for separately, since being joined does not yet mean that the table has arrived. Index
  // 3 is slot 4.
  ASSERT_TRUE(WaitFor([&] { return guest.HostTable().Slots[3].Name == "Robot"; }, "the table at the guest"));
  EXPECT_TRUE(guest.HostTable().Slots[1].Remote);
  EXPECT_FALSE(guest.HostTable().Slots[0].Remote);

  guest.Leave();
  ASSERT_TRUE(WaitFor([&] { return !host->IsRemote(2) && host->GuestCount() == 0; }, "the slots back"));
  EXPECT_EQ(anna.Name, ownTwo.Name);
  EXPECT_FALSE(anna.Active);
  EXPECT_EQ(anna.KeyLeft, ownTwo.KeyLeft);
}

TEST_F(Sessions, RefusesWithAReasonThePlayerCanRead) {
  struct Case {
    const char* what;
    QString hostPassword, guestPassword;
    const char* guestVersion;
    bool hostPlaying;
    QString expected;
  };
  const std::vector<Case> cases = {
      {"no password given", "tajné", "", kVersion, false, "chráněna heslem"},
      {"a wrong password", "tajné", "tajne", kVersion, false, "Heslo nesouhlasí"},
      {"another version", "", "", "1.1", false, "Vlnovec 1.0, tento počítač verzi 1.1"},
      {"a match on", "", "", kVersion, true, "právě hraje"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hostRig.game.SetActive(3, false);
    Host(c.hostPassword);
    if (c.hostPlaying) StartMatch();
    GuestSession& guest = Guest({{"Host", true}}, c.guestPassword, c.guestVersion);
    ASSERT_TRUE(WaitFor([&] { return Ended(guest); }, "the guest refused"));
    ASSERT_FALSE(endings.empty());
    EXPECT_TRUE(endings.back().contains(c.expected)) << endings.back().toStdString();
    EXPECT_FALSE(hostRig.game.Worm(3).Active);
    EXPECT_EQ(host->GuestCount(), 0);
  }
  // And the right password gets in.
  Host(QStringLiteral("tajné"));
  GuestSession& guest = Guest({{"Host", true}}, QStringLiteral("tajné"));
  EXPECT_TRUE(WaitFor([&] { return Joined(guest); }, "the guest with the password joined"));
}

TEST_F(Sessions, ASeventhPlayerIsRefused) {
  // The host's two players and the first guest's three make five, D takes the sixth place, and E
  // finds 0 left.
  Host();
  GuestSession& three = Guest({{"A", true}, {"B", true}, {"C", false}});
  ASSERT_TRUE(WaitFor([&] { return Joined(three); }, "three players joined"));
  GuestSession& sixth = Guest({{"D", true}});
  ASSERT_TRUE(WaitFor([&] { return Joined(sixth); }, "the sixth player joined"));
  GuestSession& seventh = Guest({{"E", true}});
  ASSERT_TRUE(WaitFor([&] { return Ended(seventh); }, "the seventh player refused"));
  EXPECT_TRUE(endings.back().contains("volná místa: 0")) << endings.back().toStdString();
  // Guests are counted by connection, not by player: four players came in through these two.
  EXPECT_EQ(host->GuestCount(), 2);
  EXPECT_TRUE(Joined(three) && Joined(sixth));
}

TEST_F(Sessions, HostAndGuestsPlayTheSameRoundWhileEachSteersOnlyItsOwnWorms) {
  Host({}, {1});
  GuestSession& anna = Guest({{"Anna", true}});
  GuestSession& robots = Guest({{"Robot", false}, {"Bára", true}});
  ASSERT_TRUE(WaitFor([&] { return Joined(anna) && Joined(robots); }, "the guests joined"));
  StartMatch();
  ASSERT_TRUE(WaitFor([&] { return std::all_of(guestMatches.begin(), guestMatches.end(), [](const SharedMatch& m) { return m.InRound(); }); },
                      "the round started at the guests"));
  EXPECT_EQ(guestMatches.front().Game().Game().Worm(2).Name, "Anna");
  EXPECT_EQ(guestMatches.back().Game().Game().State().RoundCount, 2);

  // Each machine's persons turn now and then; a machine that claims
  // another's slot is not listened to.
  const auto turns = [](int machine, std::uint32_t tick) {
    SharedMatch::OwnTurns own{};
    const std::uint8_t left = (tick / 15) % 3 == 1 ? kTurnLeft : 0;
    const std::uint8_t right = (tick / 11) % 4 == 2 ? kTurnRight : 0;
    if (machine == 0) own[0] = left;
    if (machine == 1) own[1] = right;
    if (machine == 2) own[3] = std::uint8_t(left | right);
    own[0] = machine == 0 ? own[0] : kTurnRight;  // ignored: not theirs
    return own;
  };
  ASSERT_TRUE(PlayRound(turns));

  // Every machine drew the same stamps and came to the same standings.
  const std::vector<TickStamp>& drawn = hostMatch.Game().Stamps();
  EXPECT_GT(drawn.size(), 100u);
  const TGame& hostGame = hostMatch.Game().Game();
  for (const SharedMatch& m : guestMatches) {
    EXPECT_EQ(m.Game().Stamps(), drawn);
    EXPECT_EQ(m.Timeline().Tick(), hostMatch.Timeline().Tick());
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      EXPECT_EQ(m.Game().Game().Worm(slot).Total, hostGame.Worm(slot).Total) << slot;
      EXPECT_EQ(m.Game().Game().State().Ranking[std::size_t(slot - 1)].Slot, hostGame.State().Ranking[std::size_t(slot - 1)].Slot);
    }
  }
  EXPECT_EQ(anna.Mismatches() + robots.Mismatches(), 0);
  // Worm 1 turned as the host's own person did, never as the guests claimed.
  const std::vector<TurnChange> first = hostMatch.Timeline().ChangesAfter(1, 0);
  ASSERT_FALSE(first.empty());
  for (const TurnChange& change : first) EXPECT_NE(change.Turns, kTurnRight) << change.Tick;

  // The next round, from its own seed, on every machine.
  vlnovec::testing::EditState(hostRig.game, [&](TGameState& s) { s.RoundNo = 2; });
  hostRig.random.Push(99);
  host->RoundStarted(clock.TickCount());
  ASSERT_TRUE(WaitFor([&] { return guestMatches.front().Game().Game().State().RoundNo == 2; }, "the second round at the guest"));
  ASSERT_TRUE(PlayRound(turns));
  for (const SharedMatch& m : guestMatches) EXPECT_EQ(m.Game().Stamps(), hostMatch.Game().Stamps());

  host->BackToMenu();
  EXPECT_TRUE(WaitFor([&] { return Joined(anna) && Joined(robots); }, "the guests back in the lobby"));
}

TEST_F(Sessions, TurnsThatOvertakeAResentWelcomeAreNoReasonToLeave) {
  // On a lossy link the host's turns, unreliable on a channel of their own,
  // can reach a guest before a Welcome that had to be sent again, when the
  // match starts right after the join.
  Host({}, {1});
  using testing::EnetCommand;
  using testing::LinkRelay;
  LinkRelay link(host->Port());
  bool holdWelcome = true;
  int turnsThrough = 0;
  link.filter = [&](LinkRelay::Way way, std::span<const std::uint8_t> datagram) {
    if (way == LinkRelay::Way::ToHost) return true;
    const std::vector<EnetCommand> commands = testing::EnetCommands(datagram);
    // The host's first reliable message is its Hello; what follows waits.
    const bool heldBack = std::any_of(commands.begin(), commands.end(), [](const EnetCommand& c) {
      return c.Command == ENET_PROTOCOL_COMMAND_SEND_RELIABLE && c.Channel == kGameChannel && c.ReliableSequence >= 2;
    });
    if (holdWelcome && heldBack) return false;
    turnsThrough += int(std::count_if(commands.begin(), commands.end(), [](const EnetCommand& c) {
      return c.Channel == kTurnChannel && c.Command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE;
    }));
    return true;
  };
  GuestSession& anna = Guest({{"Anna", true}}, {}, kVersion, link.Port());
  ASSERT_TRUE(WaitFor([&] { return host->GuestCount() == 1; }, "the host took the guest's join"));
  StartMatch(2, 1.0);
  ASSERT_TRUE(WaitFor([&] {
    host->RunPass(clock, [] { return SharedMatch::OwnTurns{}; });
    return turnsThrough >= 3 || Ended(anna);
  }, "the host's turns at the guest ahead of its Welcome"));
  ASSERT_EQ(anna.CurrentStage(), GuestSession::Stage::Connecting) << endings.front().toStdString();
  holdWelcome = false;

  ASSERT_TRUE(PlayRound([](int, std::uint32_t) { return SharedMatch::OwnTurns{}; }));
  EXPECT_TRUE(endings.empty()) << endings.front().toStdString();
  EXPECT_EQ(guestMatches.front().Game().Stamps(), hostMatch.Game().Stamps());
  EXPECT_EQ(host->GuestCount(), 1);
}

TEST_F(Sessions, TheHostBreakingARoundOffEndsItAtTheSameTickEverywhere) {
  Host({}, {1});
  GuestSession& anna = Guest({{"Anna", true}});
  ASSERT_TRUE(WaitFor([&] { return Joined(anna); }, "the guest joined"));
  StartMatch(3, 1.0);
  const auto straight = [](int, std::uint32_t) { return SharedMatch::OwnTurns{}; };
  ASSERT_TRUE(WaitFor([&] {
    host->RunPass(clock, [] { return SharedMatch::OwnTurns{}; });
    guests[0]->RunPass(clock, [] { return SharedMatch::OwnTurns{}; });
    return hostMatch.Timeline().Tick() >= 12;
  }, "a few ticks run"));
  host->Abandon();
  ASSERT_TRUE(PlayRound(straight));
  const SharedMatch& there = guestMatches.front();
  EXPECT_EQ(there.Timeline().Tick(), hostMatch.Timeline().Tick());
  EXPECT_EQ(there.Game().Stamps(), hostMatch.Game().Stamps());
  // Both worms were still going: both score the worm count.
  EXPECT_EQ(there.Game().Game().Worm(1).Total, 2);
  EXPECT_EQ(there.Game().Game().Worm(2).Total, 2);
  EXPECT_EQ(anna.Mismatches(), 0);
}

TEST_F(Sessions, TurnsThatComeLateBetweenTheHostsTicksLeaveEveryMachineInTheSameState) {
  Host({}, {1});
  GuestSession& anna = Guest({{"Anna", true}});
  ASSERT_TRUE(WaitFor([&] { return Joined(anna); }, "the guest joined"));
  StartMatch(2, 0.25);
  SharedMatch& there = guestMatches.front();
  ASSERT_TRUE(WaitFor([&] { return there.InRound(); }, "the round at the guest"));
  const auto straight = [] { return SharedMatch::OwnTurns{}; };
  // The host runs past the first checksum on its guess that Anna goes on
  // straight ...
  const std::uint32_t first = kCheckEvery, past = kCheckEvery + 16;
  ASSERT_TRUE(WaitFor([&] { host->RunPass(clock, straight); return hostMatch.Timeline().Tick() >= past; },
                      "the host past the first checksum"));
  // ... while she turned just before it. Her turns reach the host between
  // its passes, as the loop's timers read the socket; the host must not
  // send a checksum of its guess.
  const auto turning = [&] {
    SharedMatch::OwnTurns own{};
    const std::uint32_t tick = there.Timeline().Tick() + 1;
    if (tick + 8 > first && tick + 2 <= first) own[1] = kTurnLeft;
    return own;
  };
  ASSERT_TRUE(WaitFor([&] {
    if (there.Timeline().Tick() < past) anna.RunPass(clock, turning);
    return anna.CheckedTick() >= first;
  }, "the guest compared its state with the host's"));
  EXPECT_EQ(anna.Mismatches(), 0);

  const auto turns = [](int, std::uint32_t) { return SharedMatch::OwnTurns{}; };
  ASSERT_TRUE(PlayRound(turns));
  EXPECT_EQ(there.Game().Stamps(), hostMatch.Game().Stamps());
  EXPECT_EQ(anna.Mismatches(), 0);
  EXPECT_EQ(anna.Repairs(), 0);
}

TEST_F(Sessions, TheHostsStateForARepairHoldsTheTurnsItTookBetweenItsTicks) {
  Host({}, {1});
  auto raw = JoinedRawGuest();
  StartMatch(2, 0.25);
  const auto straight = [] { return SharedMatch::OwnTurns{}; };
  const std::uint32_t past = 80;
  ASSERT_TRUE(WaitFor([&] { host->RunPass(clock, straight); return hostMatch.Timeline().Tick() >= past; },
                      "the host's ticks run"));
  // Turns the host guessed otherwise, read between its passes; then the ask.
  raw->Send(kTurnChannel, Turns{1, past, 0, 0, {{past - 20, 0, kTurnLeft}, {past - 14, 0, 0}}});
  ASSERT_TRUE(WaitFor([&] { return hostMatch.Timeline().KnownThrough(2) >= past; }, "the host took the turns"));
  raw->Send(kGameChannel, RepairAsk{1});
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(WaitFor([&] {
    raw->Pump();
    bytes.clear();
    std::size_t parts = 0, count = 0;
    for (const Message& m : raw->received)
      if (const auto* part = std::get_if<RepairPart>(&m)) {
        bytes.insert(bytes.end(), part->Bytes.begin(), part->Bytes.end());
        ++parts;
        count = part->Count;
      }
    return parts != 0 && parts == count;
  }, "the host's state in all its parts"));
  const std::optional<Snapshot> sent = DecodeSnapshot(bytes, arena, hostMatch.Game().Game().State().Worms);
  ASSERT_TRUE(sent);

  // The same tick's state as the host keeps it once its next pass ran.
  host->RunPass(clock, straight);
  const Snapshot settled = hostMatch.Game().KeptSnapshot(Rollback::PlaceOf(sent->Tick));
  ASSERT_EQ(settled.Tick, sent->Tick);
  EXPECT_EQ(sent->Stamps, settled.Stamps);
}

TEST_F(Sessions, AGuestThatWentAnotherWayTakesOverTheHostsStateAndEndsInTheSameArena) {
  Host({}, {1, 3});  // a person and a computer
  GuestSession& anna = Guest({{"Anna", true}});
  ASSERT_TRUE(WaitFor([&] { return Joined(anna); }, "the guest joined"));
  StartMatch(2, 0.25);
  SharedMatch& there = guestMatches.front();
  ASSERT_TRUE(WaitFor([&] { return there.InRound(); }, "the round at the guest"));
  // Here alone the computer goes out early: from then on this machine's
  // round is another one.
  there.Game().PutOut(3, 5);
  const auto turns = [](int machine, std::uint32_t tick) {
    SharedMatch::OwnTurns own{};
    if (machine == 0) own[0] = (tick / 20) % 3 == 1 ? kTurnLeft : 0;
    if (machine == 1) own[1] = (tick / 25) % 3 == 2 ? kTurnRight : 0;
    return own;
  };
  ASSERT_TRUE(PlayRound(turns));
  EXPECT_GE(anna.Mismatches(), 1);
  EXPECT_EQ(anna.Repairs(), 1);
  EXPECT_EQ(there.Game().Stamps(), hostMatch.Game().Stamps());
  EXPECT_EQ(there.Timeline().Tick(), hostMatch.Timeline().Tick());
  for (int slot = 1; slot <= kSlotCount; ++slot)
    EXPECT_EQ(there.Game().Game().Worm(slot).Total, hostMatch.Game().Game().Worm(slot).Total) << slot;
}

TEST_F(Sessions, AGuestThatVanishesMidRoundHasItsWormGoOutAndItsSlotBack) {
  Host({}, {1});
  const std::string ownName = hostRig.game.Worm(2).Name;
  auto raw = JoinedRawGuest();
  ASSERT_TRUE(host->IsRemote(2));
  // Slow enough for no worm to reach a wall before the guest is given up.
  StartMatch(2, 8.0);
  host->RunPass(clock, [] { return SharedMatch::OwnTurns{}; });

  raw->Vanish();  // no goodbye: only ENet's time-out tells
  const TWorm& worm = hostMatch.Game().Game().Worm(2);
  ASSERT_TRUE(WaitFor([&] {
    host->RunPass(clock, [] { return SharedMatch::OwnTurns{}; });
    return host->GuestCount() == 0;
  }, "the vanished guest given up", 15));
  EXPECT_TRUE(worm.Alive);
  ASSERT_TRUE(WaitFor([&] {
    host->RunPass(clock, [] { return SharedMatch::OwnTurns{}; });
    return !worm.Alive;
  }, "the vanished guest's worm out"));
  // Out with a crash of its own, not as the last one standing.
  EXPECT_LE(worm.RoundScore, 1);
  EXPECT_TRUE(std::any_of(hostMatch.Game().Stamps().begin(), hostMatch.Game().Stamps().end(),
                          [](const TickStamp& s) { return s.Dot.Slot == 2 && s.Dot.Crash; }));
  EXPECT_TRUE(host->IsRemote(2));

  host->BackToMenu();
  EXPECT_FALSE(host->IsRemote(2));
  EXPECT_FALSE(hostRig.game.Worm(2).Active);
  EXPECT_EQ(hostRig.game.Worm(2).Name, ownName);
}

TEST_F(Sessions, NeitherSideGivesUpAPeerWhoseTurnsKeepComingThoughNoAcknowledgementDoes) {
  // What a lossy link does now and then: a ping or its acknowledgement lost
  // a few times in a row while ENet's resends back off, and no
  // acknowledgement comes for seconds though the turns still do.
  Host({}, {1});
  testing::LinkRelay link(host->Port());
  SharedMatch& match = guestMatches.emplace_back(arena);
  GuestSession guest(QString::fromLatin1(kVersion), {{"Anna", true}}, {}, match);
  QObject::connect(&guest, &GuestSession::Ended, [this](const QString& why) { endings.push_back(why); });
  guest.Start({QStringLiteral("127.0.0.1"), link.Port()});
  ASSERT_TRUE(WaitFor([&] { return Joined(guest); }, "the guest joined"));
  // Slow, so that the worms go straight on for longer than the drought.
  StartMatch(2, 8.0);
  ASSERT_TRUE(WaitFor([&] { return match.InRound(); }, "the round at the guest"));

  const auto pass = [&] {
    host->RunPass(clock, [] { return SharedMatch::OwnTurns{}; });
    guest.RunPass(clock, [] { return SharedMatch::OwnTurns{}; });
  };
  ASSERT_TRUE(WaitFor([&] { pass(); return hostMatch.Timeline().KnownThrough(2) > 0; }, "the guest's turns at the host"));
  // Only unreliable sends get through: no reliable message, no ping, no
  // acknowledgement.
  link.filter = [](testing::LinkRelay::Way, std::span<const std::uint8_t> datagram) {
    const std::vector<testing::EnetCommand> commands = testing::EnetCommands(datagram);
    return std::all_of(commands.begin(), commands.end(), [](const testing::EnetCommand& c) {
      return c.Command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE || c.Command == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED;
    });
  };
  // Longer than either side's limit for silence.
  constexpr int kDroughtMs = int(kPeerTimeoutMs) + 1500;
  const std::uint32_t guestsKnown = hostMatch.Timeline().KnownThrough(2);
  const std::uint32_t hostsKnown = match.Timeline().KnownThrough(1);
  QElapsedTimer drought;
  drought.start();
  WaitFor([&] { pass(); return drought.hasExpired(kDroughtMs) || host->GuestCount() == 0 || Ended(guest); },
          "the drought over");
  ASSERT_EQ(host->GuestCount(), 1) << "the host gave the guest up";
  ASSERT_FALSE(Ended(guest)) << (endings.empty() ? std::string() : endings.back().toStdString());
  // The turns did go on meanwhile, both ways.
  EXPECT_GT(hostMatch.Timeline().KnownThrough(2), guestsKnown);
  EXPECT_GT(match.Timeline().KnownThrough(1), hostsKnown);

  // Once acknowledgements come again, the round ends alike on both machines.
  link.filter = nullptr;
  host->Abandon();
  std::array<bool, 2> over{};
  ASSERT_TRUE(WaitFor([&] {
    over[0] = over[0] || host->RunPass(clock, [] { return SharedMatch::OwnTurns{}; });
    over[1] = over[1] || guest.RunPass(clock, [] { return SharedMatch::OwnTurns{}; });
    return over[0] && over[1];
  }, "the round over on both machines", 60));
  EXPECT_EQ(match.Game().Stamps(), hostMatch.Game().Stamps());
}

TEST_F(Sessions, AGuestWhosePingsGoUnacknowledgedInTheLobbyStillHearsTheHost) {
  // Between matches only ENet's pings travel: the host's still come though
  // every acknowledgement of the guest's own is lost.
  Host({}, {1});
  testing::LinkRelay link(host->Port());
  SharedMatch& match = guestMatches.emplace_back(arena);
  GuestSession guest(QString::fromLatin1(kVersion), {{"Anna", true}}, {}, match);
  QObject::connect(&guest, &GuestSession::Ended, [this](const QString& why) { endings.push_back(why); });
  guest.Start({QStringLiteral("127.0.0.1"), link.Port()});
  ASSERT_TRUE(WaitFor([&] { return Joined(guest); }, "the guest joined"));
  link.filter = [](testing::LinkRelay::Way way, std::span<const std::uint8_t> datagram) {
    if (way == testing::LinkRelay::Way::ToHost) return true;
    const std::vector<testing::EnetCommand> commands = testing::EnetCommands(datagram);
    return std::none_of(commands.begin(), commands.end(), [](const testing::EnetCommand& c) {
      return c.Command == ENET_PROTOCOL_COMMAND_ACKNOWLEDGE;
    });
  };
  QElapsedTimer drought;
  drought.start();
  WaitFor([&] { return drought.hasExpired(int(kPeerTimeoutMs) + 1500) || Ended(guest); }, "the drought over");
  EXPECT_FALSE(Ended(guest)) << (endings.empty() ? std::string() : endings.back().toStdString());
  EXPECT_EQ(host->GuestCount(), 1);
}

TEST_F(Sessions, MalformedMessagesDropTheirSenderAndNobodyElse) {
  Host({}, {1});
  GuestSession& good = Guest({{"Good", true}});
  ASSERT_TRUE(WaitFor([&] { return Joined(good); }, "the good guest joined"));

  const Turns turn{1, 5, 0, 0, {{3, 0, kTurnLeft}}};
  std::vector<std::uint8_t> truncated = Encode(turn);
  truncated.pop_back();
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"truncated turns", truncated},
      {"a turn for a player it does not have", Encode(Turns{1, 5, 0, 0, {{3, 1, kTurnLeft}}})},
      {"a second join", Encode(Join{kProtocolVersion, kVersion, {}, {{"Again", true}}})},
      {"a host's message", Encode(Frames{})},
      {"noise", {0xDE, 0xAD, 0xBE, 0xEF}},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    auto raw = JoinedRawGuest();
    raw->Send(kTurnChannel, bytes);
    ASSERT_TRUE(WaitFor([&] { raw->Pump(); return raw->disconnected; }, "the bad guest dropped"));
    EXPECT_EQ(raw->farewell, std::uint32_t(Farewell::Malformed));
  }
  // A computer player of a guest takes no turns from it.
  auto computer = JoinedRawGuest(false);
  computer->Send(kTurnChannel, turn);
  ASSERT_TRUE(WaitFor([&] { computer->Pump(); return computer->disconnected; }, "the computer's turn refused"));

  RawGuest stranger(host->Port(), 12345);  // not a Vlnovec guest at all
  ASSERT_TRUE(WaitFor([&] { stranger.Pump(); return stranger.disconnected; }, "the stranger turned away"));

  EXPECT_TRUE(Joined(good));
  EXPECT_EQ(host->GuestCount(), 1);
  StartMatch();
  EXPECT_TRUE(WaitFor([&] { return good.CurrentStage() == GuestSession::Stage::Playing; },
                      "the good guest still served"));
}

TEST_F(Sessions, AFloodOfForeignDatagramsLeavesTheGameGoing) {
  Host({}, {1});
  GuestSession& guest = Guest({{"Anna", true}});
  ASSERT_TRUE(WaitFor([&] { return Joined(guest); }, "the guest joined"));
  StartMatch(2, 1.0);
  ASSERT_TRUE(WaitFor([&] { return guest.CurrentStage() == GuestSession::Stage::Playing; }, "the match on"));

  QUdpSocket flood;
  std::mt19937 bytes(20);  // the same ten thousand datagrams every run
  const auto pass = [&] {
    host->RunPass(clock, [] { return SharedMatch::OwnTurns{}; });
    guest.RunPass(clock, [] { return SharedMatch::OwnTurns{}; });
  };
  for (std::uint32_t n = 1; n <= 10000; ++n) {
    QByteArray datagram(int(1 + bytes() % 1400), Qt::Uninitialized);
    for (char& c : datagram) c = char(bytes());
    flood.writeDatagram(datagram, QHostAddress::LocalHost, host->Port());
    // The game goes on meanwhile, and its guest keeps up.
    if (n % 100 == 0) {
      pass();
      QCoreApplication::processEvents();
    }
  }
  const SharedMatch& there = guestMatches.front();
  EXPECT_TRUE(WaitFor([&] {
    pass();
    return hostMatch.Timeline().Tick() > 20 && there.Timeline().Confirmed() > 20;
  }, "the guest settling ticks despite the flood"));
  EXPECT_EQ(host->GuestCount(), 1);
}

TEST_F(Sessions, GuestsHearWhenTheHostEnds) {
  Host();
  GuestSession& guest = Guest({{"Anna", true}});
  ASSERT_TRUE(WaitFor([&] { return Joined(guest); }, "the guest joined"));
  // Nothing is called on the guest itself: it has to end because of the host's closing alone, and
  // with this exact text.
  host->Close();
  ASSERT_TRUE(WaitFor([&] { return Ended(guest); }, "the guest told"));
  EXPECT_EQ(endings.back(), QStringLiteral("Hostitel ukončil síťovou hru."));
}

TEST_F(Sessions, AHostThatNeverAnswersIsToldAsAPortNotOpen) {
  // What a guest meets when the host's router lets nothing in: silence.
  QUdpSocket silent;
  ASSERT_TRUE(silent.bind(QHostAddress::LocalHost, 0));
  SharedMatch& match = guestMatches.emplace_back(arena);
  GuestSession guest(QString::fromLatin1(kVersion), {{"Anna", true}}, {}, match);
  QObject::connect(&guest, &GuestSession::Ended, [this](const QString& why) { endings.push_back(why); });
  guest.Start({QStringLiteral("127.0.0.1"), silent.localPort()});
  ASSERT_TRUE(WaitFor([&] { return Ended(guest); }, "the guest gave up", 30));
  EXPECT_TRUE(endings.back().contains(QStringLiteral("nemá otevřený port"))) << endings.back().toStdString();
}

// A datagram of the join that a lossy link may lose again and again.
struct LostPart {
  const char* name;
  testing::LinkRelay::Way way;
  std::uint8_t command;  // ENET_PROTOCOL_COMMAND_*
  std::uint16_t sequence;  // on the game's channel; 0: ENet's own
};

void PrintTo(const LostPart& part, std::ostream* out) { *out << part.name; }

bool Carries(std::span<const std::uint8_t> datagram, const LostPart& part) {
  const std::vector<testing::EnetCommand> commands = testing::EnetCommands(datagram);
  return std::any_of(commands.begin(), commands.end(), [&](const testing::EnetCommand& c) {
    return c.Command == part.command && (part.sequence == 0 || (c.Channel == kGameChannel && c.ReliableSequence == part.sequence));
  });
}

class LossyJoins : public Sessions, public ::testing::WithParamInterface<LostPart> {};

TEST_P(LossyJoins, AJoinGetsThroughThoughItsPartIsLostFourTimes) {
  // ENet doubles its wait before each resend, from a few round trips or
  // half a second: the fifth copy would go 7 s or more after the first,
  // past what a guest waits.
  Host({}, {1});
  testing::LinkRelay link(host->Port());
  link.SetDelayMs(100);
  int lost = 0;
  link.filter = [&](testing::LinkRelay::Way way, std::span<const std::uint8_t> datagram) {
    if (way != GetParam().way || lost >= 4 || !Carries(datagram, GetParam())) return true;
    ++lost;
    return false;
  };
  GuestSession& anna = Guest({{"Anna", true}}, {}, kVersion, link.Port());
  ASSERT_TRUE(WaitFor([&] { return Joined(anna) || Ended(anna); }, "the join over", 30));
  EXPECT_TRUE(Joined(anna)) << endings.back().toStdString();
  EXPECT_EQ(lost, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, LossyJoins,
    ::testing::Values(LostPart{"HostsAnswerToTheConnect", testing::LinkRelay::Way::ToClient, ENET_PROTOCOL_COMMAND_VERIFY_CONNECT, 0},
                      LostPart{"Hello", testing::LinkRelay::Way::ToClient, ENET_PROTOCOL_COMMAND_SEND_RELIABLE, 1},
                      LostPart{"Join", testing::LinkRelay::Way::ToHost, ENET_PROTOCOL_COMMAND_SEND_RELIABLE, 1},
                      LostPart{"Welcome", testing::LinkRelay::Way::ToClient, ENET_PROTOCOL_COMMAND_SEND_RELIABLE, 2}),
    [](const ::testing::TestParamInfo<LostPart>& info) { return std::string(info.param.name); });

TEST_F(Sessions, AHostThatAnsweredButCouldNotBeJoinedIsNotToldAsSilent) {
  // The host's connect answer gets through, none of its messages do.
  Host({}, {1});
  testing::LinkRelay link(host->Port());
  link.filter = [](testing::LinkRelay::Way way, std::span<const std::uint8_t> datagram) {
    return way == testing::LinkRelay::Way::ToHost ||
           !Carries(datagram, {"any", way, ENET_PROTOCOL_COMMAND_SEND_RELIABLE, 0});
  };
  GuestSession& anna = Guest({{"Anna", true}}, {}, kVersion, link.Port());
  ASSERT_TRUE(WaitFor([&] { return Ended(anna); }, "the guest gave up", 30));
  EXPECT_TRUE(endings.back().contains(QStringLiteral("odpověděl, ale"))) << endings.back().toStdString();
  EXPECT_FALSE(endings.back().contains(QStringLiteral("port"))) << endings.back().toStdString();
}

// The address the system shows the UDP port bound to, from /proc/net/udp
// (host byte order); none when no socket has that port.
std::optional<std::uint32_t> BoundAddress(std::uint16_t port) {
  QFile table(QStringLiteral("/proc/net/udp"));
  if (!table.open(QIODevice::ReadOnly)) return std::nullopt;
  // Read whole: the file reports no size, and atEnd() can come true at the
  // end of the first buffer once many sockets are open.
  QList<QByteArray> lines = table.readAll().split('\n');
  lines.removeFirst();  // the heading
  for (const QByteArray& line : lines) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 2) continue;
    const QList<QByteArray> local = fields[1].split(':');
    if (local.size() == 2 && local[1].toUInt(nullptr, 16) == port)
      return qFromBigEndian(std::uint32_t(local[0].toUInt(nullptr, 16)));
  }
  return std::nullopt;
}

TEST(HostAddress, ListensWhereVlnovecNetBindSaysAndAnnouncesOnlyOnEveryInterface) {
  vlnovec::testing::EnsureQApplication();
  struct Case {
    const char* bind;  // null: unset
    bool listens;
    std::uint32_t address;
    bool announced;
  };
  const Case cases[] = {
      {nullptr, true, 0, true},
      {"127.0.0.1", true, 0x7F000001, false},
      {"127.0.0.5", true, 0x7F000005, false},
      {"pc.local", false, 0, false},
  };
  const bool wasSet = qEnvironmentVariableIsSet("VLNOVEC_NET_BIND");
  const QByteArray before = qgetenv("VLNOVEC_NET_BIND");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bind ? c.bind : "unset");
    if (c.bind) qputenv("VLNOVEC_NET_BIND", c.bind);
    else qunsetenv("VLNOVEC_NET_BIND");
    GameRig rig;
    CollisionBitmap arena = LoadArenaMask();
    SharedMatch match(arena);
    HostSession host(rig.game, match, QString::fromLatin1(kVersion), {});
    QString error;
    ASSERT_EQ(host.Listen(0, &error), c.listens) << error.toStdString();
    if (!c.listens) continue;
    EXPECT_EQ(BoundAddress(host.Port()), c.address);
    EXPECT_EQ(host.Announced(), c.announced);
  }
  if (wasSet) qputenv("VLNOVEC_NET_BIND", before);
  else qunsetenv("VLNOVEC_NET_BIND");
}

}  // namespace
}  // namespace vlnovec::net
