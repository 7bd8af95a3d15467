// The protocol's messages: every kind survives the trip through bytes, and
// bytes that are not exactly one well-formed message are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "net/MessageCodec.h"

namespace vlnovec::net {
namespace {

// Sends sample messages through Encode and Decode, to show that good ones come back and bad ones
// are refused. The Some… functions hold values that meet Decode's rules, so a test can copy one
// and break it in a chosen spot. Round trips are compared as bytes, a table is also changed byte
// by byte, and the last two tests cover name cleaning and the version of a greeting that does not
// decode. The tests share no state, but a rule made stricter in Decode may need new sample values
// here.
Table SomeTable() {
  Table t;
  t.RoundCount = 12;
  t.Speed = 7;
  t.Slots[0] = {true, true, false, "Kuna Skokanka", 0};
  t.Slots[2] = {true, false, true, "Ota Bludička", 2};
  t.HostName = "kuchyně";
  t.RoundTripMs = {0, 12, 164, 0, 0, 0};
  return t;
}

// The ranking counts slots from 1 and names all six, though only three worms play: scores of 9, 7
// and 2 put slots 3, 1 and 2 first, and the unused slots follow.
RoundEnd SomeRoundEnd() {
  RoundEnd e;
  TRoundOutcome& o = e.Outcome;
  o.RoundNo = 3;
  o.RoundCount = 8;
  o.WormCount = 3;
  o.Ranking = {3, 1, 2, 4, 5, 6};
  o.Scores[0] = {true, 7, 1};
  o.Scores[1] = {true, 2, 0};
  o.Scores[2] = {true, 9, 3};
  return e;
}

// The numbers fit together: every change lies after After (380), ticks never go down, and none
// passes what is known of its slot. Known[0] belongs to slot 1, so slot 2 is known to 395 and its
// change at 390 fits. Two slots may change on the same tick. Lag is negative to cover the sign.
Frames SomeFrames() {
  Frames f;
  f.RoundNo = 2;
  f.HostTick = 410;
  f.After = 380;
  f.Known = {410, 395, 410, 0, 0, 0};
  f.Changes = {{381, 1, kTurnLeft}, {390, 2, kTurnRight}, {390, 1, 0}};
  f.Outs = {{3, 402}};
  f.AbandonAt = 411;
  f.Lag = -3;
  f.CheckTick = 384;
  f.Check = 0xDEADBEEF;
  return f;
}

Turns SomeTurns() { return {2, 400, 350, 380, {{351, 0, kTurnLeft}, {399, 1, 3}}}; }

std::vector<std::uint8_t> Bytes(const Message& m) { return Encode(m); }

TEST(MessageCodec, EveryKindComesBackAsItWent) {
  Challenge nonce{};
  nonce[5] = 0xAB;
  Proof answer{};
  answer[31] = 0x42;
  // Some values sit on a limit that the refusal test crosses: a probe of 32 passes where 31 is
  // refused, and the mask 0b101101 stays within six bits where 0x41 sets the seventh.
  const std::vector<Message> messages = {
      Hello{kProtocolVersion, "1.0", true, nonce},
      Join{kProtocolVersion, "1.0", answer, {{"Bóža", true}, {"Jíra", false}}},
      Welcome{{3, 5}},
      Refuse{RefuseReason::Full, 2, "1.0"},
      Lobby{SomeTable()},
      MatchStart{SomeTable(), {32, 40, 63, 50, 33, 34}, 2.0 / 3.0},
      RoundStart{2, 8, 0x89ABCDEF, 0b101101},
      SomeFrames(),
      SomeRoundEnd(),
      BackToMenu{},
      SomeTurns(),
      RepairAsk{4},
      RepairPart{4, 2, 7, {1, 2, 3, 250}},
  };
  for (const Message& sent : messages) {
    SCOPED_TRACE(sent.index());
    const auto got = Decode(Encode(sent));
    ASSERT_TRUE(got.has_value());
    ASSERT_EQ(got->index(), sent.index());
    // Equal bytes again: every field came back.
    EXPECT_EQ(Encode(*got), Encode(sent));
  }
}

// Many cases are made with Encode, so it has to write values that break the rules just as they
// are. If it corrected them, Decode would rightly accept the result and the case would fail.
TEST(MessageCodec, RefusesWhatIsNotExactlyOneGoodMessage) {
  std::vector<std::uint8_t> longer = Bytes(SomeTurns());
  longer.push_back(0);
  std::vector<std::uint8_t> shorter = Bytes(SomeFrames());
  shorter.pop_back();
  std::vector<std::uint8_t> wrongTag = Bytes(Hello{});
  wrongTag[1] = 'X';
  std::vector<std::uint8_t> badFlags = Bytes(Lobby{SomeTable()});
  badFlags[3] = 0x08;
  std::vector<std::uint8_t> huge(2000, 8);
  RoundEnd doubled = SomeRoundEnd();
  doubled.Outcome.Ranking = {1, 1, 2, 3, 4, 5};
  RoundEnd giantTotal = SomeRoundEnd();
  giantTotal.Outcome.Scores[0].Total = 1 << 30;
  Table tooManyRounds = SomeTable();
  tooManyRounds.RoundCount = 100;
  Table guestOfNoMachine = SomeTable();
  // Slot 2 stays marked Remote but loses its machine; the next table does the reverse on slot 0.
  // Together they hold both halves of the rule that Remote means Machine is not 0.
  guestOfNoMachine.Slots[2].Machine = 0;
  Table hostsOnAGuest = SomeTable();
  hostsOnAGuest.Slots[0].Machine = 1;
  Table sixthGuest = SomeTable();
  sixthGuest.Slots[2].Machine = kMaxGuests + 1;
  Table hostsOwnTrip = SomeTable();
  hostsOwnTrip.RoundTripMs[0] = 5;
  Join nobody{kProtocolVersion, "1.0", {}, {}};
  Join seven{kProtocolVersion, "1.0", {}, std::vector<JoinPlayer>(7, JoinPlayer{"a", true})};
  // Each call edits a fresh SomeFrames, so cases cannot affect each other. The edits lean on its
  // numbers: a change at 380 is not after After, and slot 2 is known to 395, so 396 is one tick
  // too far. That case moves the following change to 396 as well, to keep the ticks in order.
  const auto frames = [](auto change) {
    Frames f = SomeFrames();
    change(f);
    return Bytes(f);
  };
  // The guest's own tick here is 400, so 401 is the first one refused. Slots in Turns count from
  // 0, making 6 the first bad one, while in Frames they count from 1.
  const auto turns = [](auto change) {
    Turns t = SomeTurns();
    change(t);
    return Bytes(t);
  };

  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"unknown type", {0}},
      {"unknown type 200", {200, 1, 2}},
      {"a byte too many", longer},
      {"a byte too few", shorter},
      {"not our game", wrongTag},
      {"flag bits we never set", badFlags},
      {"larger than any message", huge},
      {"a slot ranked twice", Bytes(doubled)},
      {"a total no match reaches", Bytes(giantTotal)},
      {"100 rounds", Bytes(Lobby{tooManyRounds})},
      {"a guest's player on no guest", Bytes(Lobby{guestOfNoMachine})},
      {"the host's player on a guest", Bytes(Lobby{hostsOnAGuest})},
      {"a guest numbered past the last", Bytes(Lobby{sixthGuest})},
      {"a round trip for the host itself", Bytes(Lobby{hostsOwnTrip})},
      {"round 3 of 2", Bytes(RoundStart{3, 2, 1, 1})},
      {"a seventh slot playing", Bytes(RoundStart{1, 2, 1, 0x41})},
      {"a probe no slot draws", Bytes(MatchStart{SomeTable(), {31, 40, 40, 40, 40, 40}, 1.0})},
      {"no speed at all", Bytes(MatchStart{SomeTable(), {40, 40, 40, 40, 40, 40}, 0.0})},
      {"a speed that is no number", Bytes(MatchStart{SomeTable(), {40, 40, 40, 40, 40, 40}, std::nan("")})},
      {"a join without players", Bytes(nobody)},
      {"a join of seven players", Bytes(seven)},
      {"a welcome into slot 0", {3, 1, 0}},
      {"a welcome into one slot twice", {3, 2, 4, 4}},
      {"turns of slot 7", frames([](Frames& f) { f.Changes[0].Slot = 7; })},
      {"turns of slot 0", frames([](Frames& f) { f.Changes[0].Slot = 0; })},
      {"turn bits we never set", frames([](Frames& f) { f.Changes[0].Turns = 4; })},
      {"a change before what it follows", frames([](Frames& f) { f.Changes[0].Tick = 380; })},
      {"changes out of order", frames([](Frames& f) { f.Changes[1].Tick = 380 + 50; })},
      {"a change beyond what is known", frames([](Frames& f) { f.Changes[1].Tick = 396; f.Changes[2].Tick = 396; })},
      {"more changes than one message holds",
       frames([](Frames& f) { f.Changes.assign(kMaxTurnChanges + 1, TurnChange{390, 1, 1}); })},
      {"a worm of slot 9 put out", frames([](Frames& f) { f.Outs[0].Slot = 9; })},
      {"round 0", frames([](Frames& f) { f.RoundNo = 0; })},
      // Its difference from the host's tick 1 reads as tick -10.
      {"a slot known before the round", frames([](Frames& f) {
         f.HostTick = 1;
         f.After = 0;
         f.Changes.clear();
         // This is 2^32 - 10, so 1 minus it wraps to 11 in 32 bits, and 11 ticks before tick 1 is
         // -10.
         f.Known[0] = UINT32_MAX - 9;
       })},
      {"a carried part the flags do not name", [] {
         std::vector<std::uint8_t> b = Bytes(SomeFrames());
         // The sum counts 18 bytes behind the flags, which puts them at size - 19. Another out in
         // SomeFrames, or a change to the parts written after the flags, moves them, and this
         // index must follow.
         b[b.size() - 1 - 8 - 4 - 5 - 1] |= 0x08;  // the flags, before outs, break-off and checksum
         return b;
       }()},
      {"a turn for player 6", turns([](Turns& t) { t.Changes[1].Slot = 6; })},
      {"a turn after the guest's own tick", turns([](Turns& t) { t.Changes[1].Tick = 401; })},
      {"a part after the last", Bytes(RepairPart{4, 7, 7, {1}})},
      {"a part larger than parts are", Bytes(RepairPart{4, 0, 1, std::vector<std::uint8_t>(kRepairPartBytes + 1, 0)})},
      {"a repair of round 0", Bytes(RepairAsk{0})},
      {"acknowledged beyond the guest's own tick", turns([](Turns& t) { t.After = 401; t.Changes.clear(); })},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(Decode(bytes).has_value()) << what;
}

// Every single byte of a table changed to every value: what still decodes
// keeps the table's rules, so no later code meets a slot on no machine.
TEST(MessageCodec, ATableWithAnyByteChangedIsRefusedOrKeepsItsRules) {
  const std::vector<std::uint8_t> good = Bytes(Lobby{SomeTable()});
  int decoded = 0;
  for (std::size_t i = 1; i < good.size(); ++i) {  // after the type byte
    for (int value = 0; value < 256; ++value) {
      std::vector<std::uint8_t> bytes = good;
      bytes[i] = std::uint8_t(value);
      const auto got = Decode(bytes);
      if (!got) continue;
      ++decoded;
      ASSERT_TRUE(std::holds_alternative<Lobby>(*got)) << "byte " << i << " = " << value;
      const Table& t = std::get<Lobby>(*got).Now;
      EXPECT_EQ(t.RoundTripMs[0], 0);
      for (const RosterSlot& slot : t.Slots) {
        EXPECT_EQ(slot.Remote, slot.Machine != 0) << "byte " << i << " = " << value;
        EXPECT_LE(slot.Machine, kMaxGuests);
      }
      EXPECT_EQ(Decode(Encode(*got)).has_value(), true);
    }
  }
  // Keeps the loop from passing with nothing checked. Each byte is also set to its own old value
  // once, so a good table decodes at least that often.
  EXPECT_GT(decoded, 0);
}

TEST(MessageCodec, NamesFromTheWireComeCleanedAndCut) {
  // The literal is split because a hex escape takes every hex digit that follows: "\x01b" would be
  // one character, not a control character and a b.
  const std::string sneaky = "A\x01" "b\n\xE2\x80\xAE" "c\x7F";  // control, newline, bidi override, DEL
  const std::string invalidUtf8 = "x\xFF" "y";
  const std::string longName(100, 'W');
  const Join sent{kProtocolVersion, "1.0", {}, {{sneaky, true}, {invalidUtf8, true}, {longName, false}}};
  // Written by hand as a hostile guest would, past the cleaning of Encode.
  std::vector<std::uint8_t> bytes = {2, 'V', 'L', 'N', 'V', kProtocolVersion & 0xFF, 0, 3, '1', '.', '0'};
  bytes.insert(bytes.end(), kProofSize, 0);
  bytes.push_back(3);
  // Each player is a flag byte, a length byte and the raw name. The length must fit one byte,
  // which the longest name here, 100, does.
  for (const JoinPlayer& p : sent.Players) {
    bytes.push_back(p.Human ? 1 : 0);
    bytes.push_back(std::uint8_t(p.Name.size()));
    bytes.insert(bytes.end(), p.Name.begin(), p.Name.end());
  }
  const auto got = Decode(bytes);
  ASSERT_TRUE(got.has_value());
  const auto& players = std::get<Join>(*got).Players;
  EXPECT_EQ(players[0].Name, "Abc");
  EXPECT_EQ(players[1].Name, "x\xEF\xBF\xBDy");  // U+FFFD in place of the bad byte
  EXPECT_EQ(players[2].Name, std::string(kNameLength, 'W'));
}

// Decode refuses the newer greeting, yet PeekVersion still reads the number and text at its front
// and ignores what follows. It answers only for greetings: Turns gives nothing.
TEST(MessageCodec, AnotherVersionsGreetingStillNamesItsVersion) {
  std::vector<std::uint8_t> future = Bytes(Hello{kProtocolVersion + 1, "2.0", false, {}});
  future.insert(future.end(), {9, 9, 9});  // fields we do not know
  EXPECT_FALSE(Decode(future).has_value());
  const auto peek = PeekVersion(future);
  ASSERT_TRUE(peek.has_value());
  EXPECT_EQ(peek->Protocol, kProtocolVersion + 1);
  EXPECT_EQ(peek->Version, "2.0");
  EXPECT_FALSE(PeekVersion(Bytes(Turns{})).has_value());
}

}  // namespace
}  // namespace vlnovec::net
