// What a router says is checked before anything of it is used or shown:
// the outside address, the URLs a device on the network names, its words.
#include <gtest/gtest.h>

#include <string>

#include "net/RouterAnswer.h"

namespace vlnovec::net {
namespace {

// One text with what is expected of it: whether ParseIpv4 takes it and, if so, whether
// IsPublicIpv4 counts the address as public. Public goes unread where Valid is false.
struct AddressCase {
  const char* Text;
  bool Valid;
  bool Public;
};

class RouterAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(RouterAddress, OnlyAPublicDottedQuadIsAnAddressFriendsCanReach) {
  const AddressCase& c = GetParam();
  const auto address = ParseIpv4(c.Text);
  ASSERT_EQ(address.has_value(), c.Valid) << c.Text;
  // A text rightly refused ends here, since the checks below dereference the address.
  if (!address) return;
  EXPECT_EQ(IsPublicIpv4(*address), c.Public) << c.Text;
  // Writing the address back must give the same text, so a valid case has to be in plain form,
  // without leading zeros.
  EXPECT_EQ(Ipv4Text(*address).toStdString(), c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RouterAddress,
    ::testing::Values(AddressCase{"192.0.3.1", true, true}, AddressCase{"8.8.4.4", true, true},
                      AddressCase{"255.255.255.255", true, false}, AddressCase{"10.1.2.3", true, false},
                      AddressCase{"172.31.0.1", true, false}, AddressCase{"172.32.0.1", true, true},
                      AddressCase{"192.168.1.1", true, false}, AddressCase{"100.64.0.1", true, false},
                      AddressCase{"100.128.0.1", true, true}, AddressCase{"127.0.0.1", true, false},
                      AddressCase{"169.254.9.9", true, false}, AddressCase{"0.0.0.0", true, false},
                      AddressCase{"203.0.113.7", true, false}, AddressCase{"224.0.0.1", true, false},
                      AddressCase{"", false, false}, AddressCase{"1.2.3", false, false},
                      AddressCase{"1.2.3.4.5", false, false}, AddressCase{"1.2.3.256", false, false},
                      AddressCase{"01.2.3.4", false, false}, AddressCase{"1.2.3.4 ", false, false},
                      AddressCase{"+1.2.3.4", false, false}, AddressCase{"1..3.4", false, false},
                      AddressCase{"1.2.3.4x", false, false}, AddressCase{"0001.2.3.4", false, false}));

TEST(RouterUrl, OnlyPlainHttpToAPrivateAddressIsFollowed) {
  EXPECT_TRUE(IsLocalRouterUrl("http://192.168.1.1:5000/rootDesc.xml"));
  EXPECT_TRUE(IsLocalRouterUrl("http://10.241.7.1:36435/ctl/IPConn"));
  for (const char* url : {"http://8.8.8.8:80/rootDesc.xml", "https://192.168.1.1/rootDesc.xml",
                          "http://router.example/rootDesc.xml", "http://127.0.0.1:5000/x", "",
                          "http://192.168.1.1@8.8.8.8/x", "ftp://192.168.1.1/x"})
    EXPECT_FALSE(IsLocalRouterUrl(url)) << url;
  // Scheme and host would pass here; the length of 319 characters alone must refuse it.
  EXPECT_FALSE(IsLocalRouterUrl("http://192.168.1.1/" + std::string(300, 'a')));
}

TEST(RouterWords, ShowOnlyPrintableTextOfABoundedLength) {
  EXPECT_EQ(RouterWords("718 ConflictInMappingEntry"), QStringLiteral("718 ConflictInMappingEntry"));
  // Each byte outside printable ASCII becomes one question mark, so the two bytes of a UTF-8 é
  // give two and nine bytes stay nine characters.
  EXPECT_EQ(RouterWords(std::string_view("a\nb\x1b[2J\xc3\xa9", 9)), QStringLiteral("a?b?[2J??"));
  EXPECT_LE(RouterWords(std::string(10000, 'x')).size(), 120);
}

}  // namespace
}  // namespace vlnovec::net
