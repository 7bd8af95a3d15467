// How a stored integer is read back: what parses, and what falls back to the
// default.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string_view>

#include "settings/IntegerText.h"

namespace vlnovec {
namespace {

struct IntegerCase {
  std::string_view text;
  std::optional<std::int32_t> value;
};

// Google Test prints parameters through this, so a failure shows the quoted text, where stray
// spaces are visible.
std::ostream& operator<<(std::ostream& out, const IntegerCase& c) {
  return out << '"' << c.text << '"';
}

class IntegerText : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerText, ReadsAsTheGameAlwaysHas) {
  EXPECT_EQ(ParseSettingInteger(GetParam().text), GetParam().value);
}

constexpr auto kNone = std::nullopt;

// Both ends of the 32-bit range parse and the next number beyond each gives nothing. 4294967361 is
// 2^32 + 65, so a parser that merely wrapped to 32 bits would wrongly return 65.
INSTANTIATE_TEST_SUITE_P(Decimal, IntegerText, ::testing::Values(
    IntegerCase{"65", 65}, IntegerCase{" 65", 65}, IntegerCase{"   -1", -1},
    IntegerCase{"+65", 65}, IntegerCase{"-5", -5}, IntegerCase{"2", 2},
    IntegerCase{"70000", 70000}, IntegerCase{"0065", 65}, IntegerCase{"-0", 0},
    IntegerCase{"2147483647", 2147483647}, IntegerCase{"-2147483648", INT32_MIN},
    IntegerCase{"2147483648", kNone}, IntegerCase{"-2147483649", kNone},
    IntegerCase{"99999999999", kNone}, IntegerCase{"4294967361", kNone}));

// The digits fill 32 bits, are read as two's complement, and only then get the sign: $FFFFFFFF is
// -1, so -$FFFFFFFF is 1. Leading zeros do not count towards the size, so the nine digits of
// $000000041 fit, while $100000000 needs a 33rd bit. A prefix needs at least one digit right after
// it.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, IntegerText, ::testing::Values(
    IntegerCase{"$41", 65}, IntegerCase{"0x41", 65}, IntegerCase{"0X41", 65},
    IntegerCase{"x41", 65}, IntegerCase{"X41", 65}, IntegerCase{"$ff", 255},
    IntegerCase{"$fF", 255}, IntegerCase{" -$10", -16}, IntegerCase{"+0x10", 16},
    IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"$80000000", INT32_MIN},
    IntegerCase{"-$FFFFFFFF", 1}, IntegerCase{"$000000041", 65},
    IntegerCase{"$100000000", kNone}, IntegerCase{"$FFFFFFFFF", kNone},
    IntegerCase{"$", kNone}, IntegerCase{"0x", kNone}, IntegerCase{"-x", kNone},
    IntegerCase{"$G", kNone}, IntegerCase{"0x 41", kNone}, IntegerCase{"$$41", kNone}));

// Spaces are accepted in front of the sign or number, nowhere else, and a tab is not a space here.
// A hexadecimal digit such as A needs a prefix.
INSTANTIATE_TEST_SUITE_P(Malformed, IntegerText, ::testing::Values(
    IntegerCase{"", kNone}, IntegerCase{" ", kNone}, IntegerCase{"-", kNone},
    IntegerCase{"+", kNone}, IntegerCase{"65 ", kNone}, IntegerCase{"6 5", kNone},
    IntegerCase{"A", kNone}, IntegerCase{"word", kNone}, IntegerCase{"- 5", kNone},
    IntegerCase{"--5", kNone}, IntegerCase{"\t65", kNone}, IntegerCase{"65\n", kNone},
    IntegerCase{"1.5", kNone}, IntegerCase{"1e3", kNone},
    IntegerCase{"\xd9\xa1", kNone}));  // an Arabic-Indic digit is not a digit

}  // namespace
}  // namespace vlnovec
