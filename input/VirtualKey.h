#pragma once

#include <QtCore/qnamespace.h>
#include <cstdint>

class QKeyEvent;

namespace vlnovec {

// The Windows virtual-key code the game stores and compares for a key event;
// 0 when the key has none. Letters follow the keyboard layout; digits,
// punctuation and the keypad follow the key's position, named as on a US
// keyboard, so the press and the release of a key give the same code
// whatever modifiers change in between.
std::uint16_t VirtualKeyCode(const QKeyEvent& event);

// The same from the event's parts: Qt's key and modifiers, and the X keycode
// of the key's position (evdev code + 8; 0 when the platform gives none).
std::uint16_t VirtualKeyCode(int key, Qt::KeyboardModifiers modifiers, std::uint32_t keyPosition);

// False for the releases X sends while a key is held down (each repeat is a
// release and a press, both marked auto-repeat), so a held key stays down.
bool IsRealKeyRelease(const QKeyEvent& event);

}  // namespace vlnovec
