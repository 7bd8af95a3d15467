#pragma once

#include <QString>
#include <cstdint>

namespace vlnovec {

// The pad inputs that can turn a worm. Start and Back are not among them:
// they stand for Enter and Esc.
enum class PadInput : std::uint8_t {
  DpadLeft = 1,
  DpadRight,
  StickLeft,  // the left stick pushed left
  StickRight,
  LeftShoulder,
  RightShoulder,
  LeftTrigger,
  RightTrigger,
  A,
  B,
  X,
  Y,
};

inline constexpr int kPadInputCount = 12;
inline constexpr int kMaxPads = 8;

// A pad input's turn code: 0x100 + 16 * pad + input, so pad 1's inputs are
// 0x111 to 0x11C and pad 8's 0x181 to 0x18C. Every keyboard key's code is
// below 0x100, so a slot's stored key tells a key from a pad input by its
// value alone. pad is 1 to kMaxPads.
constexpr std::uint16_t PadCode(int pad, PadInput input) {
  return std::uint16_t(0x100 + 16 * pad + int(input));
}

// The pad (1 to kMaxPads) of a pad input's code; 0 for any other code.
int PadOfCode(std::uint16_t code);

// Whether a stored code can turn a worm: a keyboard key's (1 to 0xFF) or a
// pad input's.
bool IsTurnCode(std::int32_t code);

// The input of a pad input's code; only meaningful when PadOfCode is not 0.
PadInput InputOfCode(std::uint16_t code);

// The short name a key field shows for a pad input ("PAD1 ◄", "PAD2 LB",
// "PAD3 A"); "" for any other code.
QString PadInputName(std::uint16_t code);

}  // namespace vlnovec
