#include "ui/KeyTable.h"

#include <QCoreApplication>

#include "ui/MessageBox.h"

namespace vlnovec {

namespace {

struct KeyRow {
  const char* name;  // UTF-8
  std::uint16_t code;
};

// Letters and digits are their ASCII codes; Ctrl, Shift and Alt stand for
// either key of the pair. The punctuation rows keep their own pairing ("-"
// 187, "=" 191, "/" 189): keys saved by earlier runs must keep their names.
// The names that are words rather than what is printed on the key everywhere
// are translated.
constexpr KeyRow kGameKeys[kKeyCapacity] = {
    {"A", 65}, {"B", 66}, {"C", 67}, {"D", 68}, {"E", 69}, {"F", 70}, {"G", 71},
    {"H", 72}, {"I", 73}, {"J", 74}, {"K", 75}, {"L", 76}, {"M", 77}, {"N", 78},
    {"O", 79}, {"P", 80}, {"Q", 81}, {"R", 82}, {"S", 83}, {"T", 84}, {"U", 85},
    {"V", 86}, {"W", 87}, {"X", 88}, {"Y", 89}, {"Z", 90},
    //: Names of keys in the key fields: capitals, short enough for a field 76 pixels wide.
    {QT_TRANSLATE_NOOP("KeyTable", "VLEVO"), 37},
    {QT_TRANSLATE_NOOP("KeyTable", "VPRAVO"), 39},
    {QT_TRANSLATE_NOOP("KeyTable", "NAHORU"), 38},
    {QT_TRANSLATE_NOOP("KeyTable", "DOLŮ"), 40},
    {QT_TRANSLATE_NOOP("KeyTable", "CTRL"), 17},
    {QT_TRANSLATE_NOOP("KeyTable", "SHIFT"), 16},
    {"WIN", 91}, {"ALT", 18},
    {QT_TRANSLATE_NOOP("KeyTable", "CAPS"), 20},
    {"~", 192}, {"0", 48}, {"1", 49}, {"2", 50}, {"3", 51}, {"4", 52}, {"5", 53},
    {"6", 54}, {"7", 55}, {"8", 56}, {"9", 57},
    {"F1", 112}, {"F2", 113}, {"F3", 114}, {"F4", 115}, {"F5", 116},
    {"F6", 117}, {"F7", 118}, {"F8", 119}, {"F9", 120}, {"F10", 121},
    {QT_TRANSLATE_NOOP("KeyTable", "INS"), 45},
    {QT_TRANSLATE_NOOP("KeyTable", "DEL"), 46},
    {QT_TRANSLATE_NOOP("KeyTable", "HOME"), 36},
    {QT_TRANSLATE_NOOP("KeyTable", "END"), 35},
    {QT_TRANSLATE_NOOP("KeyTable", "PG UP"), 33},
    {QT_TRANSLATE_NOOP("KeyTable", "PG DOWN"), 34},
    {QT_TRANSLATE_NOOP("KeyTable", "SCROLL"), 145},
    {"PAUSE", 19},
    {"-", 187}, {"=", 191}, {"\\", 220}, {"[", 219}, {"]", 221}, {";", 186},
    {"'", 222}, {",", 188}, {".", 190}, {"/", 189},
    {QT_TRANSLATE_NOOP("KeyTable", "POPUP"), 93},
    {QT_TRANSLATE_NOOP("KeyTable", "BACKSPACE"), 8},
    {"NUM", 144}, {"NUM /", 111}, {"NUM *", 106}, {"NUM -", 109}, {"NUM +", 107},
    {"NUM 7", 103}, {"NUM 8", 104}, {"NUM 9", 105}, {"NUM 4", 100}, {"NUM 5", 101},
    {"NUM 6", 102}, {"NUM 1", 97}, {"NUM 2", 98}, {"NUM 3", 99}, {"NUM 0", 96},
    {"NUM .", 110},
};

}  // namespace

void KeyTable::AddKey(const QString& name, std::uint16_t code) {
  if (count_ > kKeyCapacity - 1) {
    ShowMessage(messageParent_, {QMessageBox::NoIcon, QStringLiteral("Vlnovec"),
                                 QCoreApplication::translate("KeyTable", "Hej, máš malý pole!;-)"),
                                 QMessageBox::Ok});
    return;
  }
  ++count_;
  keys_[std::size_t(count_ - 1)] = {name, code};
}

void KeyTable::AddGameKeys() {
  for (const KeyRow& row : kGameKeys)
    AddKey(QCoreApplication::translate("KeyTable", row.name), row.code);
}

QString KeyTable::KeyName(std::uint16_t code) const {
  QString name;
  for (int row = 1; row <= count_; ++row)
    if (keys_[std::size_t(row - 1)].Code == code) name = keys_[std::size_t(row - 1)].Name;
  return name;
}

}  // namespace vlnovec
