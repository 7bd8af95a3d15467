// The small pieces under the sessions: addresses typed by a player and the
// password's challenge and answer.
#include <gtest/gtest.h>

#include "net/Endpoint.h"
#include "net/JoinProof.h"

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

}  // namespace
}  // namespace vlnovec::net
