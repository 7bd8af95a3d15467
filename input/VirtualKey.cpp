#include "input/VirtualKey.h"

#include <QKeyEvent>
#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace vlnovec {

namespace {

using CodePair = std::pair<std::uint32_t, std::uint16_t>;

std::uint16_t Lookup(std::span<const CodePair> table, std::uint32_t from) {
  for (const auto& [source, code] : table)
    if (source == from) return code;
  return 0;
}

// X keycodes of the keys whose code follows their position.
constexpr CodePair kByPosition[] = {
    // Main-block digits 1..9, 0.
    {10, 49}, {11, 50}, {12, 51}, {13, 52}, {14, 53}, {15, 54}, {16, 55}, {17, 56}, {18, 57},
    {19, 48},
    // Punctuation as on a US keyboard: ` - = [ ] \ ; ' , . / and the ISO key
    // beside the left Shift.
    {49, 192}, {20, 189}, {21, 187}, {34, 219}, {35, 221}, {51, 220}, {47, 186}, {48, 222},
    {59, 188}, {60, 190}, {61, 191}, {94, 226},
    // Keypad, Num Lock on or off: 7 8 9 - 4 5 6 + 1 2 3 0 . / *.
    {79, 103}, {80, 104}, {81, 105}, {82, 109}, {83, 100}, {84, 101}, {85, 102}, {86, 107},
    {87, 97}, {88, 98}, {89, 99}, {90, 96}, {91, 110}, {106, 111}, {63, 106},
    // Left and right Windows key, context-menu key.
    {133, 91}, {134, 92}, {135, 93},
};

// Keypad keys when the platform gives no position: what Qt reports with
// Num Lock on, then with it off.
constexpr CodePair kKeypadByKey[] = {
    {Qt::Key_0, 96}, {Qt::Key_1, 97}, {Qt::Key_2, 98}, {Qt::Key_3, 99}, {Qt::Key_4, 100},
    {Qt::Key_5, 101}, {Qt::Key_6, 102}, {Qt::Key_7, 103}, {Qt::Key_8, 104}, {Qt::Key_9, 105},
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109}, {Qt::Key_Period, 110},
    {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
    {Qt::Key_Insert, 96}, {Qt::Key_End, 97}, {Qt::Key_Down, 98}, {Qt::Key_PageDown, 99},
    {Qt::Key_Left, 100}, {Qt::Key_Clear, 101}, {Qt::Key_Right, 102}, {Qt::Key_Home, 103},
    {Qt::Key_Up, 104}, {Qt::Key_PageUp, 105}, {Qt::Key_Delete, 110},
};

// Keys with the same meaning on every layout.
constexpr CodePair kNamed[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Backtab, 9}, {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16}, {Qt::Key_Control, 17}, {Qt::Key_Alt, 18}, {Qt::Key_AltGr, 18},
    {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27}, {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35}, {Qt::Key_Home, 36},
    {Qt::Key_Left, 37}, {Qt::Key_Up, 38}, {Qt::Key_Right, 39}, {Qt::Key_Down, 40},
    {Qt::Key_Print, 44}, {Qt::Key_SysReq, 44}, {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47}, {Qt::Key_Super_L, 91}, {Qt::Key_Super_R, 92}, {Qt::Key_Menu, 93},
    {Qt::Key_Meta, 91}, {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
};

// Characters of the digit and punctuation keys of a US keyboard, plain and
// shifted, for when the platform gives no position.
constexpr CodePair kUsCharacters[] = {
    {'`', 192}, {'~', 192}, {'-', 189}, {'_', 189}, {'=', 187}, {'+', 187}, {'[', 219},
    {'{', 219}, {']', 221}, {'}', 221}, {'\\', 220}, {'|', 220}, {';', 186}, {':', 186},
    {'\'', 222}, {'"', 222}, {',', 188}, {'<', 188}, {'.', 190}, {'>', 190}, {'/', 191},
    {'?', 191}, {'!', 49}, {'@', 50}, {'#', 51}, {'$', 52}, {'%', 53}, {'^', 54}, {'&', 55},
    {'*', 56}, {'(', 57}, {')', 48},
};

// The letter a US keyboard has at an X keycode, or 0.
std::uint16_t UsLetterAt(std::uint32_t keyPosition) {
  constexpr std::array<std::pair<std::uint32_t, std::string_view>, 3> kRows = {{
      {24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}}};
  for (const auto& [first, letters] : kRows)
    if (keyPosition >= first && keyPosition < first + letters.size())
      return std::uint16_t(letters[keyPosition - first]);
  return 0;
}

// Keycodes are X's on Linux and the BSDs (X11 and Wayland alike); elsewhere
// the platform's scan codes mean something else.
std::uint32_t KeyPosition(const QKeyEvent& event) {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD) || defined(Q_OS_NETBSD) || defined(Q_OS_OPENBSD)
  return event.nativeScanCode();
#else
  Q_UNUSED(event);
  return 0;
#endif
}

}  // namespace

std::uint16_t VirtualKeyCode(int key, Qt::KeyboardModifiers modifiers, std::uint32_t keyPosition) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return std::uint16_t(key);
  if (keyPosition != 0)
    if (const std::uint16_t code = Lookup(kByPosition, keyPosition)) return code;
  if (modifiers.testFlag(Qt::KeypadModifier))
    if (const std::uint16_t code = Lookup(kKeypadByKey, std::uint32_t(key))) return code;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return std::uint16_t(112 + (key - Qt::Key_F1));
  if (const std::uint16_t code = Lookup(kNamed, std::uint32_t(key))) return code;
  // A letter key giving something else (another script, or AltGr's level):
  // the US letter of its position, which its release gives as well.
  if (const std::uint16_t letter = UsLetterAt(keyPosition)) return letter;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return std::uint16_t(key);
  return Lookup(kUsCharacters, std::uint32_t(key));
}

std::uint16_t VirtualKeyCode(const QKeyEvent& event) {
  return VirtualKeyCode(event.key(), event.modifiers(), KeyPosition(event));
}

bool IsRealKeyRelease(const QKeyEvent& event) {
  return event.type() == QEvent::KeyRelease && !event.isAutoRepeat();
}

}  // namespace vlnovec
