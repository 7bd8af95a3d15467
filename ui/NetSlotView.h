#pragma once

#include <QString>
#include <string>

namespace vlnovec {

// A round trip above this makes play on that machine lag: it is marked.
inline constexpr int kSlowRoundTripMs = 150;

// A slot of a network game's table as the setup dialog shows it.
struct NetSlotView {
  bool Active = false;
  bool Human = false;
  std::string Name;
  // This machine's player sits there: its own slot, whose keys steer it.
  // 0: a player on another machine.
  int OwnSlot = 0;
  QString Machine;       // the other machine, where its keys would stand
  int RoundTripMs = -1;  // that machine's link to the host; -1: none to show
};

}  // namespace vlnovec
