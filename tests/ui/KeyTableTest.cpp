// The names of the keys a player can choose.
#include <QSet>

#include "DialogFixture.h"
#include "ui/KeyTable.h"

namespace vlnovec {
namespace {

class KeyTableTest : public DialogFixture {
 protected:
  // The fixture base is built first, so its message box handler is already in place and catches
  // any box that filling the table raises.
  KeyTableTest() { keys.AddGameKeys(); }
  KeyTable keys;
};

TEST_F(KeyTableTest, NamesTheChoosableKeys) {
  const struct {
    std::uint16_t code;
    const char* name;
  } cases[] = {
      {65, "A"},      {90, "Z"},        {37, "VLEVO"},    {39, "VPRAVO"}, {38, "NAHORU"},
      {40, "DOLŮ"},   {17, "CTRL"},     {16, "SHIFT"},    {18, "ALT"},    {91, "WIN"},
      {192, "~"},     {48, "0"},        {121, "F10"},     {33, "PG UP"},  {34, "PG DOWN"},
      {187, "-"},     {191, "="},       {189, "/"},       {220, "\\"},    {222, "'"},
      {93, "POPUP"},  {8, "BACKSPACE"}, {144, "NUM"},     {96, "NUM 0"},  {110, "NUM ."},
  };
  // The names are UTF-8 bytes in this source, hence fromUtf8 for texts such as "DOLŮ". The code is
  // printed on failure to tell which row broke.
  for (const auto& c : cases) EXPECT_EQ(keys.KeyName(c.code), QString::fromUtf8(c.name)) << c.code;
}

TEST_F(KeyTableTest, KeysWithoutARowHaveNoName) {
  // Enter, Tab, Esc, Space, Print Screen, F11, F12, right Windows key, and the extremes.
  for (const std::uint16_t code : {13, 9, 27, 32, 44, 122, 123, 92, 0, 65535})
    EXPECT_EQ(keys.KeyName(code), QString()) << code;
}

// Rows count from 1, so the last one is Row(92) and not Row(91).
TEST_F(KeyTableTest, HoldsNinetyTwoRowsInOrderWithDistinctCodes) {
  ASSERT_EQ(keys.Count(), 92);
  EXPECT_EQ(keys.Row(1).Name, QStringLiteral("A"));
  EXPECT_EQ(keys.Row(27).Name, QStringLiteral("VLEVO"));
  EXPECT_EQ(keys.Row(92).Name, QStringLiteral("NUM ."));
  // A set drops duplicates, so its size equals the row count just when no two rows share a code.
  QSet<std::uint16_t> codes;
  for (int row = 1; row <= keys.Count(); ++row) codes.insert(keys.Row(row).Code);
  EXPECT_EQ(codes.size(), 92);
  // Filling the table to exactly its capacity must not set off the message about a full one.
  EXPECT_TRUE(messages.empty());
}

// The fixture has already filled all 92 rows, so this one AddKey is the 93rd. Besides the message,
// the test checks that the table stays as it was: same count, same last row, and no name for code
// 122.
TEST_F(KeyTableTest, ARowBeyondTheCapacityIsRefusedOnceWithAMessage) {
  keys.AddKey(QStringLiteral("F11"), 122);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Icon, QMessageBox::NoIcon);
  EXPECT_EQ(messages[0].Caption, QStringLiteral("Vlnovec"));
  EXPECT_EQ(messages[0].Text, QStringLiteral("Hej, máš malý pole!;-)"));
  EXPECT_EQ(messages[0].Buttons, QMessageBox::Ok);
  EXPECT_EQ(keys.Count(), 92);
  EXPECT_EQ(keys.KeyName(122), QString());
  EXPECT_EQ(keys.Row(92).Name, QStringLiteral("NUM ."));
}

TEST_F(KeyTableTest, TheLastEqualRowGivesTheName) {
  // A fresh table, without the game keys, keeps the two rows with code 200 apart from the real
  // ones. Both are stored, and the lookup must prefer the later.
  KeyTable table;
  table.AddKey(QStringLiteral("první"), 200);
  table.AddKey(QStringLiteral("druhý"), 200);
  EXPECT_EQ(table.KeyName(200), QStringLiteral("druhý"));
}

}  // namespace
}  // namespace vlnovec
