// Host and guests over real ENet on this machine's loopback: joining and
// leaving, the refusals, a match's stream, turn inputs, and what a guest
// that misbehaves or vanishes leads to.
#include <gtest/gtest.h>

#include <QUdpSocket>
#include <list>
#include <memory>
#include <random>

#include "net/GuestSession.h"
#include "net/HostSession.h"
#include "net/JoinProof.h"
#include "net/NetTestSupport.h"
#include "support/GameRig.h"
#include "support/QtApplication.h"

namespace vlnovec::net {
namespace {

using testing::RawGuest;
using testing::WaitFor;
using vlnovec::testing::GameRig;

constexpr char kVersion[] = "1.0";

class Sessions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { vlnovec::testing::EnsureQApplication(); }

  // The host's own players: slot 1 a person, slot 2 the computer, by default.
  HostSession& Host(const QString& password = {}, std::vector<int> ownSlots = {1, 2}) {
    for (int slot : ownSlots) {
      TWorm& worm = hostRig.game.Worm(slot);
      worm.Active = true;
      worm.Human = slot == 1;
      worm.KeyLeft = std::uint16_t(60 + slot);
    }
    host = std::make_unique<HostSession>(hostRig.game, QString::fromLatin1(kVersion), password);
    QString error;
    EXPECT_TRUE(host->Listen(0, &error)) << error.toStdString();
    return *host;
  }

  GuestSession& Guest(std::vector<JoinPlayer> players, const QString& password = {},
                      const char* version = kVersion) {
    GameRig& mirror = mirrors.emplace_back();
    auto guest = std::make_unique<GuestSession>(QString::fromLatin1(version), std::move(players), password,
                                                mirror.window, mirror.game, [this] { ++crashes; });
    QObject::connect(guest.get(), &GuestSession::Ended,
                     [this](const QString& why) { endings.push_back(why); });
    guest->Start({QStringLiteral("127.0.0.1"), host->Port()});
    guests.push_back(std::move(guest));
    return *guests.back();
  }

  static bool Joined(const GuestSession& g) { return g.CurrentStage() == GuestSession::Stage::Joined; }
  static bool Ended(const GuestSession& g) { return g.CurrentStage() == GuestSession::Stage::Ended; }

  // A hand-made guest that joins properly, so it can then misbehave.
  std::unique_ptr<RawGuest> JoinedRawGuest(bool human = true) {
    auto raw = std::make_unique<RawGuest>(host->Port());
    WaitFor([&] { raw->Pump(); return raw->Last<Hello>() != nullptr; }, "a Hello to the raw guest");
    raw->Send(kGameChannel, Join{kProtocolVersion, kVersion, AnswerChallenge({}, raw->Last<Hello>()->Nonce),
                                 {{"Raw", human}}});
    WaitFor([&] { raw->Pump(); return raw->Last<Welcome>() != nullptr; }, "the raw guest welcomed");
    return raw;
  }

  GameRig hostRig;
  std::unique_ptr<HostSession> host;
  std::list<GameRig> mirrors;
  std::vector<std::unique_ptr<GuestSession>> guests;
  std::vector<QString> endings;
  int crashes = 0;
};

TEST_F(Sessions, GuestsTakeFreeSlotsAndGiveThemBackWhenTheyLeave) {
  Host({}, {1, 3});
  const SlotSettings ownTwo{hostRig.game.Worm(2).Name, hostRig.game.Worm(2).KeyLeft,
                            hostRig.game.Worm(2).KeyRight, false, true};
  GuestSession& guest = Guest({{"Anna", true}, {"Robot", false}});
  ASSERT_TRUE(WaitFor([&] { return Joined(guest); }, "the guest joined"));

  EXPECT_EQ(guest.Slots(), (std::vector<std::uint8_t>{2, 4}));
  const TWorm& anna = hostRig.game.Worm(2);
  EXPECT_EQ(anna.Name, "Anna");
  EXPECT_TRUE(anna.Active && anna.Human);
  EXPECT_EQ(anna.KeyLeft, 0);  // no key of the host steers it
  EXPECT_FALSE(hostRig.game.Worm(4).Human);
  EXPECT_TRUE(host->IsRemote(2) && host->IsRemote(4) && !host->IsRemote(3));

  // What the host keeps of its players is its own, not the guest's.
  AllSlotSettings shown{};
  EXPECT_EQ(host->OwnSettings(shown)[1], ownTwo);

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
    hostRig.game.Worm(3).Active = false;
    Host(c.hostPassword);
    if (c.hostPlaying) host->MatchStarted();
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
  Host();
  GuestSession& three = Guest({{"A", true}, {"B", true}, {"C", false}});
  ASSERT_TRUE(WaitFor([&] { return Joined(three); }, "three players joined"));
  GuestSession& sixth = Guest({{"D", true}});
  ASSERT_TRUE(WaitFor([&] { return Joined(sixth); }, "the sixth player joined"));
  GuestSession& seventh = Guest({{"E", true}});
  ASSERT_TRUE(WaitFor([&] { return Ended(seventh); }, "the seventh player refused"));
  EXPECT_TRUE(endings.back().contains("volná místa: 0")) << endings.back().toStdString();
  EXPECT_EQ(host->GuestCount(), 2);
  EXPECT_TRUE(Joined(three) && Joined(sixth));
}

TEST_F(Sessions, GuestsDrawWhatTheHostsTicksDrewAndSteerOnlyTheirOwnWorms) {
  Host({}, {1});
  GuestSession& guest = Guest({{"Anna", true}});
  ASSERT_TRUE(WaitFor([&] { return Joined(guest); }, "the guest joined"));
  GameRig& mirror = mirrors.back();

  TGame& game = hostRig.game;
  game.RoundCount = 3;
  game.RoundNo = 1;
  game.RoundRunning = true;
  host->MatchStarted();
  ASSERT_TRUE(WaitFor([&] { return mirror.game.RoundNo == 1 && mirror.window.backLoads == 1; },
                      "the round started at the guest"));
  EXPECT_EQ(mirror.game.Worm(1).Name, game.Worm(1).Name);
  EXPECT_EQ(mirror.game.RoundCount, 3);

  host->TickDone({{1, false, 100, 100}, {2, false, 200, 150}, {2, true, 200, 150}}, false);
  host->Flush();
  ASSERT_TRUE(WaitFor([&] { return guest.LastTick() == 1; }, "the tick drawn at the guest"));
  const TColor red = SlotColor(1), green = SlotColor(2);
  const std::vector<vlnovec::testing::EllipseCall> drawn = {
      {98, 98, 102, 102, red, red / 2},
      {198, 148, 202, 152, green, green / 2},
      {196, 146, 204, 154, green, green / 2},
  };
  EXPECT_EQ(mirror.window.window.calls, drawn);
  EXPECT_EQ(mirror.window.backBuffer.calls, drawn);
  EXPECT_EQ(crashes, 1);

  guest.SendTurns(0, true, false);
  ASSERT_TRUE(WaitFor([&] { return game.Worm(2).TurnLeft; }, "the guest's turn at the host"));
  EXPECT_FALSE(game.Worm(2).TurnRight || game.Worm(1).TurnLeft);
  guest.SendTurns(0, false, true);
  ASSERT_TRUE(WaitFor([&] { return game.Worm(2).TurnRight; }, "the second turn at the host"));
  EXPECT_FALSE(game.Worm(2).TurnLeft);

  game.Worm(1).Total = 4;
  game.Worm(1).RoundScore = 1;
  game.Worm(2).Total = 6;
  game.Worm(2).RoundScore = 2;
  game.WormCount = 2;
  game.SortRanking();
  host->TickDone({}, true);
  host->Flush();
  ASSERT_TRUE(WaitFor([&] { return mirror.game.Ranking[0].Slot == 2; }, "the standings at the guest"));
  EXPECT_EQ(mirror.game.Ranking[1].Slot, 1);
  EXPECT_EQ(mirror.game.Worm(2).Total, 6);
  EXPECT_EQ(mirror.game.Worm(2).RoundScore, 2);
  EXPECT_EQ(mirror.game.Worm(2).Name, "Anna");
  EXPECT_EQ(mirror.game.WormCount, 2);

  host->BackToMenu();
  EXPECT_TRUE(WaitFor([&] { return Joined(guest); }, "the guest back in the lobby"));
}

TEST_F(Sessions, AGuestThatVanishesMidRoundHasItsWormGoOutAndItsSlotBack) {
  Host({}, {1});
  const std::string ownName = hostRig.game.Worm(2).Name;
  auto raw = JoinedRawGuest();
  ASSERT_TRUE(host->IsRemote(2));
  TGame& game = hostRig.game;
  host->MatchStarted();
  game.RoundRunning = true;
  game.DeadCount = 1;
  game.Worm(2).Alive = true;

  raw->Vanish();  // no goodbye: only ENet's time-out tells
  ASSERT_TRUE(WaitFor([&] { return !game.Worm(2).Alive; }, "the vanished guest's worm out", 15));
  EXPECT_TRUE(game.Worm(2).Crashed);
  EXPECT_EQ(game.Worm(2).RoundScore, 1);
  EXPECT_TRUE(game.Worm(2).Active);  // scored and drawn by the next tick
  EXPECT_TRUE(host->IsRemote(2));

  host->ReleaseDeparted();
  EXPECT_FALSE(host->IsRemote(2));
  EXPECT_FALSE(game.Worm(2).Active);
  EXPECT_EQ(game.Worm(2).Name, ownName);
}

TEST_F(Sessions, MalformedMessagesDropTheirSenderAndNobodyElse) {
  Host({}, {1});
  GuestSession& good = Guest({{"Good", true}});
  ASSERT_TRUE(WaitFor([&] { return Joined(good); }, "the good guest joined"));

  std::vector<std::uint8_t> truncated = Encode(Input{0, true, false});
  truncated.pop_back();
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"a truncated input", truncated},
      {"a turn for a player it does not have", Encode(Input{1, true, false})},
      {"a second join", Encode(Join{kProtocolVersion, kVersion, {}, {{"Again", true}}})},
      {"a host's message", Encode(Tick{1, 20, {{1, false, 5, 5}}})},
      {"noise", {0xDE, 0xAD, 0xBE, 0xEF}},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    auto raw = JoinedRawGuest();
    raw->Send(kInputChannel, bytes);
    ASSERT_TRUE(WaitFor([&] { raw->Pump(); return raw->disconnected; }, "the bad guest dropped"));
    EXPECT_EQ(raw->farewell, std::uint32_t(Farewell::Malformed));
  }
  // A computer player of a guest takes no turns from it.
  auto computer = JoinedRawGuest(false);
  computer->Send(kInputChannel, Input{0, true, false});
  ASSERT_TRUE(WaitFor([&] { computer->Pump(); return computer->disconnected; }, "the computer's turn refused"));

  RawGuest stranger(host->Port(), 12345);  // not a Vlnovec guest at all
  ASSERT_TRUE(WaitFor([&] { stranger.Pump(); return stranger.disconnected; }, "the stranger turned away"));

  EXPECT_TRUE(Joined(good));
  EXPECT_EQ(host->GuestCount(), 1);
  hostRig.game.RoundNo = 1;
  hostRig.game.RoundCount = 2;
  host->MatchStarted();
  EXPECT_TRUE(WaitFor([&] { return good.CurrentStage() == GuestSession::Stage::Playing; },
                      "the good guest still served"));
}

TEST_F(Sessions, AFloodOfForeignDatagramsLeavesTheGameGoing) {
  Host({}, {1});
  GuestSession& guest = Guest({{"Anna", true}});
  ASSERT_TRUE(WaitFor([&] { return Joined(guest); }, "the guest joined"));
  hostRig.game.RoundNo = 1;
  hostRig.game.RoundCount = 2;
  host->MatchStarted();
  ASSERT_TRUE(WaitFor([&] { return guest.CurrentStage() == GuestSession::Stage::Playing; }, "the match on"));

  QUdpSocket flood;
  std::mt19937 bytes(20);  // the same ten thousand datagrams every run
  for (std::uint32_t n = 1; n <= 10000; ++n) {
    QByteArray datagram(int(1 + bytes() % 1400), Qt::Uninitialized);
    for (char& c : datagram) c = char(bytes());
    flood.writeDatagram(datagram, QHostAddress::LocalHost, host->Port());
    if (n % 500 == 0) {
      // The host keeps ticking meanwhile, and its guest keeps up.
      host->TickDone({{1, false, 300, 300}}, false);
      host->Flush();
      QCoreApplication::processEvents();
    }
  }
  EXPECT_TRUE(WaitFor([&] { return guest.LastTick() == 20; }, "every tick at the guest despite the flood"));
  EXPECT_EQ(host->GuestCount(), 1);
}

TEST_F(Sessions, GuestsHearWhenTheHostEnds) {
  Host();
  GuestSession& guest = Guest({{"Anna", true}});
  ASSERT_TRUE(WaitFor([&] { return Joined(guest); }, "the guest joined"));
  host->Close();
  ASSERT_TRUE(WaitFor([&] { return Ended(guest); }, "the guest told"));
  EXPECT_EQ(endings.back(), QStringLiteral("Hostitel ukončil síťovou hru."));
}

TEST_F(Sessions, AHostThatNeverAnswersIsToldAsAPortNotOpen) {
  // What a guest meets when the host's router lets nothing in: silence.
  QUdpSocket silent;
  ASSERT_TRUE(silent.bind(QHostAddress::LocalHost, 0));
  GameRig& mirror = mirrors.emplace_back();
  GuestSession guest(QString::fromLatin1(kVersion), {{"Anna", true}}, {}, mirror.window, mirror.game, [] {});
  QObject::connect(&guest, &GuestSession::Ended, [this](const QString& why) { endings.push_back(why); });
  guest.Start({QStringLiteral("127.0.0.1"), silent.localPort()});
  ASSERT_TRUE(WaitFor([&] { return Ended(guest); }, "the guest gave up", 30));
  EXPECT_TRUE(endings.back().contains(QStringLiteral("nemá otevřený port"))) << endings.back().toStdString();
}

}  // namespace
}  // namespace vlnovec::net
