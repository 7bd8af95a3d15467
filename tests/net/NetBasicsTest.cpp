// The small pieces under the sessions: addresses typed by a player, the
// password's challenge and answer, and what the host's off-screen copy
// records of a tick.
#include <gtest/gtest.h>

#include "engine/DrawWorm.h"
#include "engine/SlotDefaults.h"
#include "net/Endpoint.h"
#include "net/JoinProof.h"
#include "net/StampRecorder.h"
#include "support/Fakes.h"

namespace vlnovec::net {
namespace {

TEST(Endpoint, ReadsWhatAPlayerTypes) {
  const std::vector<std::pair<QString, std::optional<Endpoint>>> cases = {
      {"192.168.1.5", Endpoint{"192.168.1.5", 24642}},
      {" pc.local:3000 ", Endpoint{"pc.local", 3000}},
      {"[::1]:4000", Endpoint{"::1", 4000}},
      {"::1", Endpoint{"::1", 24642}},
      {"[fe80::1]", Endpoint{"fe80::1", 24642}},
      {"", std::nullopt},
      {":3000", std::nullopt},
      {"host:", std::nullopt},
      {"host:0", std::nullopt},
      {"host:65536", std::nullopt},
      {"host:12ab", std::nullopt},
      {"[::1", std::nullopt},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(ParseEndpoint(text, kDefaultPort), expected) << text.toStdString();
  EXPECT_EQ(ParsePort("0", true), std::uint16_t(0));
  EXPECT_FALSE(ParsePort("0", false).has_value());
}

TEST(JoinProof, OnlyTheRightPasswordAnswersThisChallenge) {
  const Challenge challenge = NewChallenge();
  EXPECT_NE(challenge, NewChallenge());
  const Proof right = AnswerChallenge(QStringLiteral("tajné heslo"), challenge);
  EXPECT_TRUE(ProofMatches(right, AnswerChallenge(QStringLiteral("tajné heslo"), challenge)));
  EXPECT_FALSE(ProofMatches(right, AnswerChallenge(QStringLiteral("tajne heslo"), challenge)));
  EXPECT_FALSE(ProofMatches(right, AnswerChallenge(QStringLiteral("tajné heslo"), NewChallenge())));
  // The answer does not carry the password in any form a reader could see.
  const QByteArray bytes(reinterpret_cast<const char*>(right.data()), qsizetype(right.size()));
  EXPECT_FALSE(bytes.contains("tajn"));
}

TEST(StampRecorder, KeepsHeadsAndCrashMarksAndPassesEverythingOn) {
  testing::RecordingSurface back;
  StampRecorder recorder(back);
  const TColor green = SlotColor(2);
  recorder.SetBrushColor(green / 2);
  recorder.SetPenColor(green);
  recorder.Ellipse(98, 198, 102, 202);  // a head at (100, 200)
  recorder.Ellipse(96, 196, 104, 204);  // its crash mark
  recorder.SetPenColor(clWhite);        // nobody's colours
  recorder.Ellipse(0, 0, 4, 4);
  EXPECT_EQ(back.calls.size(), 3u);
  const std::vector<Stamp> expected = {{2, false, 100, 200}, {2, true, 100, 200}};
  EXPECT_EQ(recorder.Take(), expected);
  EXPECT_TRUE(recorder.Take().empty());
}

}  // namespace
}  // namespace vlnovec::net
