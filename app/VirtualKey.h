#pragma once

#include <cstdint>

class QKeyEvent;

namespace vlnovec {

// The Windows virtual-key code the game stores and compares for a key event;
// 0 when the key has none.
std::uint16_t VirtualKeyCode(const QKeyEvent& event);

}  // namespace vlnovec
