// Key events as Qt delivers them on X11 (with the X keycode of the key) and
// without a keycode, and the Windows key codes the game gets from them.
#include <gtest/gtest.h>

#include <QInputDevice>
#include <QKeyEvent>
#include <ostream>

#include "input/VirtualKey.h"

namespace vlnovec {
namespace {

// Checks the Windows key code that VirtualKeyCode gives for Qt key events. Each row of the tables
// names a key, its modifiers, an X keycode and the code expected, and one parameterised test
// builds a press and a release from the row and compares both results. The suites differ in their
// rows alone: layouts, keypad, named keys, and events with no keycode, where the Qt key and the
// modifiers have to be enough. A separate test at the end covers IsRealKeyRelease, which tells a
// key let go from an auto-repeat.
struct KeyCase {
  const char* what;
  // A plain int rather than Qt::Key, because Qt gives letters it has no name for as the code point
  // of the capital: 0x011A for ě, 0x0424 for Ф.
  int key;
  Qt::KeyboardModifiers modifiers;
  quint32 xKeycode;  // 0: the platform gives none
  // The result expected from VirtualKeyCode; 0 means that the key has no Windows code here, as for
  // the row "media key".
  std::uint16_t code;
};

// GoogleTest prints a failing parameter through this operator; without it the message would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.what; }

// The events' keyboard; without one Qt makes a default that it never frees.
const QInputDevice* Keyboard() {
  // Built at the first call and kept until the program ends, because an event stores just the
  // pointer to its device.
  static const QInputDevice keyboard("test keyboard", 1, QInputDevice::DeviceType::Keyboard);
  return &keyboard;
}

// The X keycode goes in as Qt's native scan code. The native virtual key and native modifiers stay
// 0 and the text empty, so a result can rest only on the key, the modifiers and the keycode.
QKeyEvent Event(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, quint32 xKeycode,
                bool autoRepeat = false) {
  return QKeyEvent(type, key, modifiers, xKeycode, 0, 0, {}, autoRepeat, 1, Keyboard());
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
// Qt sets this modifier for keys of the keypad. With no keycode it is what tells the two 5 keys
// apart: Key_5 alone gives 53, with the modifier 101.
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;

class KeyCode : public ::testing::TestWithParam<KeyCase> {};

// Press and release must agree, or a release could not be matched to the press that began it.
TEST_P(KeyCode, PressAndReleaseGiveTheWindowsCode) {
  const KeyCase& c = GetParam();
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    const QKeyEvent event = Event(type, c.key, c.modifiers, c.xKeycode);
    // Both passes of the loop run under one test name, so the message says which of them failed.
    EXPECT_EQ(VirtualKeyCode(event), c.code) << (type == QEvent::KeyPress ? "press" : "release");
  }
}

// Shift must not change the code: keycode 10 gives 49 both as Key_1 and as Key_Exclam, and keycode
// 61 gives 191 for / and for ?. The letters have the ASCII codes of their capitals, A being 65.
INSTANTIATE_TEST_SUITE_P(UsLayout, KeyCode, ::testing::Values(
    KeyCase{"A", Qt::Key_A, kNone, 38, 65}, KeyCase{"Shift+A", Qt::Key_A, kShift, 38, 65},
    KeyCase{"Z", Qt::Key_Z, kNone, 52, 90}, KeyCase{"M", Qt::Key_M, kNone, 58, 77},
    KeyCase{"1", Qt::Key_1, kNone, 10, 49}, KeyCase{"9", Qt::Key_9, kNone, 18, 57},
    KeyCase{"0", Qt::Key_0, kNone, 19, 48}, KeyCase{"Shift+1", Qt::Key_Exclam, kShift, 10, 49},
    KeyCase{"`", Qt::Key_QuoteLeft, kNone, 49, 192}, KeyCase{"-", Qt::Key_Minus, kNone, 20, 189},
    KeyCase{"=", Qt::Key_Equal, kNone, 21, 187}, KeyCase{"[", Qt::Key_BracketLeft, kNone, 34, 219},
    KeyCase{"]", Qt::Key_BracketRight, kNone, 35, 221},
    KeyCase{"\\", Qt::Key_Backslash, kNone, 51, 220},
    KeyCase{";", Qt::Key_Semicolon, kNone, 47, 186},
    KeyCase{"'", Qt::Key_Apostrophe, kNone, 48, 222}, KeyCase{",", Qt::Key_Comma, kNone, 59, 188},
    KeyCase{".", Qt::Key_Period, kNone, 60, 190}, KeyCase{"/", Qt::Key_Slash, kNone, 61, 191},
    KeyCase{"Shift+/", Qt::Key_Question, kShift, 61, 191}));

// Latin letters go by the Qt key, the other characters by the keycode. Key_Z on keycode 29 still
// gives 90, but Key_Semicolon gives 192 on keycode 49 here and 186 on keycode 47 in the US table.
// Likewise Key_Minus is 189 on keycode 20 and 191 on keycode 61. A mapping from the character
// alone would fail these rows.
INSTANTIATE_TEST_SUITE_P(CzechLayout, KeyCode, ::testing::Values(
    // QWERTZ: the letters follow the layout.
    KeyCase{"Z left of U", Qt::Key_Z, kNone, 29, 90}, KeyCase{"Y beside Shift", Qt::Key_Y, kNone, 52, 89},
    // The number row gives + ě š č ř ž ý á í é unshifted.
    KeyCase{"+ on 1", Qt::Key_Plus, kNone, 10, 49}, KeyCase{"ě on 2", 0x011A, kNone, 11, 50},
    KeyCase{"é on 0", Qt::Key_Eacute, kNone, 19, 48}, KeyCase{"Shift+1", Qt::Key_1, kShift, 10, 49},
    KeyCase{"; left of 1", Qt::Key_Semicolon, kNone, 49, 192},
    KeyCase{"= on -", Qt::Key_Equal, kNone, 20, 189},
    KeyCase{"dead acute on =", Qt::Key_Dead_Acute, kNone, 21, 187},
    KeyCase{"ú on [", Qt::Key_Uacute, kNone, 34, 219},
    KeyCase{") on ]", Qt::Key_ParenRight, kNone, 35, 221},
    KeyCase{"dead diaeresis on \\", Qt::Key_Dead_Diaeresis, kNone, 51, 220},
    KeyCase{"ů on ;", 0x016E, kNone, 47, 186}, KeyCase{"§ on '", Qt::Key_section, kNone, 48, 222},
    KeyCase{"- on /", Qt::Key_Minus, kNone, 61, 191},
    // AltGr picks other characters from letter keys; the key stays V.
    KeyCase{"AltGr+V gives @", Qt::Key_At, Qt::GroupSwitchModifier, 55, 86},
    KeyCase{"AltGr", Qt::Key_AltGr, kNone, 108, 18}));

// A Cyrillic letter has no Windows code of its own, so its place decides: Ф on keycode 38 gives
// 65, as A does there. The French A shows the opposite rule for Latin letters: on keycode 24 it is
// still 65.
INSTANTIATE_TEST_SUITE_P(OtherLayouts, KeyCode, ::testing::Values(
    KeyCase{"Russian Ф on A", 0x0424, kNone, 38, 65},
    KeyCase{"Russian Я on Z", 0x042F, kNone, 52, 90},
    KeyCase{"German ß on -", Qt::Key_ssharp, kNone, 20, 189},
    KeyCase{"French A on Q", Qt::Key_A, kNone, 24, 65},
    KeyCase{"French & on 1", Qt::Key_Ampersand, kNone, 10, 49}));

// The digits count up from 96, so keypad 5 is 96 + 5 = 101, in contrast to 53 in the main block.
// With Num Lock off Qt reports Key_Up for keycode 80, and the code must stay 104 and not turn into
// the 38 of the arrow key. Enter is the exception that shares its code, 13, with the main Enter.
INSTANTIATE_TEST_SUITE_P(Keypad, KeyCode, ::testing::Values(
    KeyCase{"0", Qt::Key_0, kKeypad, 90, 96}, KeyCase{"1", Qt::Key_1, kKeypad, 87, 97},
    KeyCase{"2", Qt::Key_2, kKeypad, 88, 98}, KeyCase{"3", Qt::Key_3, kKeypad, 89, 99},
    KeyCase{"4", Qt::Key_4, kKeypad, 83, 100}, KeyCase{"5", Qt::Key_5, kKeypad, 84, 101},
    KeyCase{"6", Qt::Key_6, kKeypad, 85, 102}, KeyCase{"7", Qt::Key_7, kKeypad, 79, 103},
    KeyCase{"8", Qt::Key_8, kKeypad, 80, 104}, KeyCase{"9", Qt::Key_9, kKeypad, 81, 105},
    KeyCase{"*", Qt::Key_Asterisk, kKeypad, 63, 106}, KeyCase{"+", Qt::Key_Plus, kKeypad, 86, 107},
    KeyCase{"-", Qt::Key_Minus, kKeypad, 82, 109}, KeyCase{".", Qt::Key_Period, kKeypad, 91, 110},
    KeyCase{"/", Qt::Key_Slash, kKeypad, 106, 111},
    KeyCase{"Czech decimal comma", Qt::Key_Comma, kKeypad, 91, 110},
    KeyCase{"Enter", Qt::Key_Enter, kKeypad, 104, 13},
    // Num Lock off: the keypad keys keep their own codes.
    KeyCase{"Ins on 0", Qt::Key_Insert, kKeypad, 90, 96},
    KeyCase{"End on 1", Qt::Key_End, kKeypad, 87, 97},
    KeyCase{"Clear on 5", Qt::Key_Clear, kKeypad, 84, 101},
    KeyCase{"Home on 7", Qt::Key_Home, kKeypad, 79, 103},
    KeyCase{"Up on 8", Qt::Key_Up, kKeypad, 80, 104},
    KeyCase{"PgUp on 9", Qt::Key_PageUp, kKeypad, 81, 105},
    KeyCase{"Del on .", Qt::Key_Delete, kKeypad, 91, 110}));

// The left and right Shift, Ctrl and Alt keys share one code per pair: keycodes 50 and 62 both
// give 16. The two Windows keys do not: 91 and 92. Shift+Tab arrives from Qt as Key_Backtab and
// must still give Tab's 9. The function keys run on without a gap, F10 121 and F11 122, although
// their keycodes jump from 76 to 95.
INSTANTIATE_TEST_SUITE_P(Named, KeyCode, ::testing::Values(
    KeyCase{"Left", Qt::Key_Left, kNone, 113, 37}, KeyCase{"Up", Qt::Key_Up, kNone, 111, 38},
    KeyCase{"Right", Qt::Key_Right, kNone, 114, 39}, KeyCase{"Down", Qt::Key_Down, kNone, 116, 40},
    KeyCase{"Ins", Qt::Key_Insert, kNone, 118, 45}, KeyCase{"Del", Qt::Key_Delete, kNone, 119, 46},
    KeyCase{"Home", Qt::Key_Home, kNone, 110, 36}, KeyCase{"End", Qt::Key_End, kNone, 115, 35},
    KeyCase{"PgUp", Qt::Key_PageUp, kNone, 112, 33}, KeyCase{"PgDn", Qt::Key_PageDown, kNone, 117, 34},
    KeyCase{"F1", Qt::Key_F1, kNone, 67, 112}, KeyCase{"F10", Qt::Key_F10, kNone, 76, 121},
    KeyCase{"F11", Qt::Key_F11, kNone, 95, 122}, KeyCase{"F12", Qt::Key_F12, kNone, 96, 123},
    KeyCase{"Caps", Qt::Key_CapsLock, kNone, 66, 20},
    KeyCase{"Scroll", Qt::Key_ScrollLock, kNone, 78, 145},
    KeyCase{"Pause", Qt::Key_Pause, kNone, 127, 19}, KeyCase{"Num", Qt::Key_NumLock, kNone, 77, 144},
    KeyCase{"Backspace", Qt::Key_Backspace, kNone, 22, 8},
    KeyCase{"Menu", Qt::Key_Menu, kNone, 135, 93},
    KeyCase{"left Windows", Qt::Key_Super_L, kNone, 133, 91},
    KeyCase{"right Windows", Qt::Key_Super_R, kNone, 134, 92},
    KeyCase{"left Shift", Qt::Key_Shift, kNone, 50, 16},
    KeyCase{"right Shift", Qt::Key_Shift, kShift, 62, 16},
    KeyCase{"left Ctrl", Qt::Key_Control, kNone, 37, 17},
    KeyCase{"right Ctrl", Qt::Key_Control, kNone, 105, 17},
    KeyCase{"left Alt", Qt::Key_Alt, kNone, 64, 18}, KeyCase{"right Alt", Qt::Key_Alt, kNone, 108, 18},
    KeyCase{"Enter", Qt::Key_Return, kNone, 36, 13}, KeyCase{"Tab", Qt::Key_Tab, kNone, 23, 9},
    KeyCase{"Shift+Tab", Qt::Key_Backtab, kShift, 23, 9}, KeyCase{"Esc", Qt::Key_Escape, kNone, 9, 27},
    KeyCase{"Space", Qt::Key_Space, kNone, 65, 32}, KeyCase{"Print", Qt::Key_Print, kNone, 107, 44}));

// Offscreen tests and synthesised events carry no keycode.
INSTANTIATE_TEST_SUITE_P(WithoutKeycode, KeyCode, ::testing::Values(
    KeyCase{"A", Qt::Key_A, kNone, 0, 65}, KeyCase{"5", Qt::Key_5, kNone, 0, 53},
    KeyCase{"keypad 5", Qt::Key_5, kKeypad, 0, 101}, KeyCase{"keypad Up", Qt::Key_Up, kKeypad, 0, 104},
    KeyCase{"keypad Del", Qt::Key_Delete, kKeypad, 0, 110},
    KeyCase{"keypad Enter", Qt::Key_Enter, kKeypad, 0, 13},
    KeyCase{"Left", Qt::Key_Left, kNone, 0, 37}, KeyCase{"F5", Qt::Key_F5, kNone, 0, 116},
    KeyCase{"-", Qt::Key_Minus, kNone, 0, 189}, KeyCase{"_", Qt::Key_Underscore, kShift, 0, 189},
    KeyCase{"~", Qt::Key_AsciiTilde, kShift, 0, 192}, KeyCase{"/", Qt::Key_Slash, kNone, 0, 191},
    KeyCase{"!", Qt::Key_Exclam, kShift, 0, 49}, KeyCase{"Ctrl", Qt::Key_Control, kNone, 0, 17},
    KeyCase{"é", Qt::Key_Eacute, kNone, 0, 0}, KeyCase{"unknown", Qt::Key_unknown, kNone, 0, 0},
    KeyCase{"media key", Qt::Key_VolumeUp, kNone, 123, 0}));

// While a key is held, X11 auto-repeat delivers releases too, and Qt marks them as auto-repeated.
// Taking one for real would end the hold while the finger is still on the key. The three events
// share key and keycode, so only the type and the repeat flag can make the difference.
TEST(KeyRelease, AutoRepeatedReleasesAreNotReal) {
  const QKeyEvent release = Event(QEvent::KeyRelease, Qt::Key_Left, kNone, 113);
  const QKeyEvent repeated = Event(QEvent::KeyRelease, Qt::Key_Left, kNone, 113, true);
  const QKeyEvent press = Event(QEvent::KeyPress, Qt::Key_Left, kNone, 113);
  EXPECT_TRUE(IsRealKeyRelease(release));
  EXPECT_FALSE(IsRealKeyRelease(repeated));
  EXPECT_FALSE(IsRealKeyRelease(press));
}

}  // namespace
}  // namespace vlnovec
