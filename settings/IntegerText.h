#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vlnovec {

// Reads a stored integer the way the game always has: leading blanks, an
// optional sign, then decimal digits or hexadecimal ones behind "$", "x",
// "X", "0x" or "0X" (a 32-bit pattern, so "$FFFFFFFF" is -1), and nothing
// after the digits. Anything else, or a number that does not fit, gives no
// value and the caller falls back to its default.
std::optional<std::int32_t> ParseSettingInteger(std::string_view text);

}  // namespace vlnovec
