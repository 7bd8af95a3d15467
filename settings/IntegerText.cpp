/*
 * Turns stored text into a 32-bit integer without overflowing on the way. ParseSettingInteger
 * strips blanks and one sign, then SkipHexPrefix decides between two loops that differ in their
 * range check: a bit pattern for hexadecimal, a magnitude for decimal.
 */
#include "settings/IntegerText.h"

namespace vlnovec {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Consumes the hexadecimal prefix, if any.
bool SkipHexPrefix(std::string_view& text) {
  if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X')) {
    text.remove_prefix(1);
    return true;
  }
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    return true;
  }
  return false;
}

}  // namespace

std::optional<std::int32_t> ParseSettingInteger(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;

  if (SkipHexPrefix(text)) {
    if (text.empty()) return std::nullopt;
    std::uint32_t pattern = 0;
    for (const char c : text) {
      const int digit = HexDigit(c);
      // A pattern above 0x0FFFFFFF already uses its top four bits, which the shift would drop: an
      // eighth F is accepted after 0x0FFFFFFF, a ninth is not.
      if (digit < 0 || pattern > 0x0FFFFFFFu) return std::nullopt;
      pattern = (pattern << 4) | std::uint32_t(digit);
    }
    // The sign applies to the 32-bit pattern, wrapping like the machine does.
    if (negative) pattern = 0u - pattern;
    return std::int32_t(pattern);
  }

  // Accumulate the magnitude; the negative range is one larger.
  const std::uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
  std::uint32_t magnitude = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint32_t digit = std::uint32_t(c - '0');
    // Tested before multiplying, so the result cannot wrap. At 214748364 a positive number takes a
    // final 7 but not an 8, since (2147483647 - 8) / 10 is 214748363; a negative one takes the 8.
    if (magnitude > (limit - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  return negative ? std::int32_t(0u - magnitude) : std::int32_t(magnitude);
}

}  // namespace vlnovec
