#include "input/PadCodes.h"

namespace vlnovec {

int PadOfCode(std::uint16_t code) {
  const int pad = (code - 0x100) / 16;
  const int input = code % 16;
  if (code < 0x100 || pad < 1 || pad > kMaxPads || input < 1 || input > kPadInputCount) return 0;
  return pad;
}

bool IsTurnCode(std::int32_t code) {
  if (code >= 1 && code <= 0xFF) return true;
  return code > 0xFF && code <= 0xFFFF && PadOfCode(std::uint16_t(code)) != 0;
}

PadInput InputOfCode(std::uint16_t code) { return PadInput(code % 16); }

QString PadInputName(std::uint16_t code) {
  const int pad = PadOfCode(code);
  if (pad == 0) return {};
  // Arrows for the d-pad, "LS" for the left stick, the usual labels for the
  // rest: short enough for a key field.
  static const char* const kNames[kPadInputCount] = {"◄", "►", "LS◄", "LS►", "LB", "RB",
                                                     "LT", "RT", "A",  "B",  "X",  "Y"};
  return QStringLiteral("PAD%1 ").arg(pad) + QString::fromUtf8(kNames[int(InputOfCode(code)) - 1]);
}

}  // namespace vlnovec
