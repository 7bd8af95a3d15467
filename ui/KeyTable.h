#pragma once

#include <QString>
#include <array>
#include <cstdint>

class QWidget;

namespace vlnovec {

// One key a player may choose: the name shown and its virtual-key code.
struct TKey {
  QString Name;
  std::uint16_t Code = 0;
};

inline constexpr int kKeyCapacity = 92;

// The keys that can serve as turn keys, with their names. Filled once when
// the setup dialog is made; a code without a row cannot be chosen.
class KeyTable {
 public:
  // Message boxes about the table open over messageParent.
  explicit KeyTable(QWidget* messageParent = nullptr) : messageParent_(messageParent) {}

  // Appends a row; a row beyond the capacity is refused with a message.
  void AddKey(const QString& name, std::uint16_t code);

  // Adds the game's 92 keys in their fixed order.
  void AddGameKeys();

  // The name of the code, or "" when no row has it. Every row is looked at and
  // the last equal one wins.
  QString KeyName(std::uint16_t code) const;

  int Count() const { return count_; }
  // Row 1..Count().
  const TKey& Row(int row) const { return keys_.at(std::size_t(row - 1)); }

 private:
  QWidget* messageParent_;
  std::array<TKey, kKeyCapacity> keys_{};
  int count_ = 0;
};

}  // namespace vlnovec
