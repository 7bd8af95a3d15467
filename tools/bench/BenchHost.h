#pragma once

#include <QProcess>
#include <cstdio>
#include <cstdlib>

#include "engine/ArenaMask.h"
#include "engine/Clock.h"
#include "engine/MatchLimits.h"
#include "engine/Random.h"
#include "engine/SlotDefaults.h"
#include "engine/TGame.h"
#include "net/HostSession.h"
#include "tools/sim/HeadlessSeams.h"

namespace vlnovec::bench {

// A host's own slots and settings for the headless network benchmarks:
// one computer player in slot 1, the longest match.
struct HostMachine {
  HostMachine() : game(window, clock, random, sound, mask) {
    game.BuildPlayers(DefaultSlotSettings());
    for (int slot = 1; slot <= kSlotCount; ++slot) game.SetActive(slot, slot == 1);
    game.SetHuman(1, false);
    game.SetRoundCount(kMaxRoundCount);
  }
  sim::HeadlessWindow window;
  SteadyClock clock;
  MtRandom random{1};
  sim::SilentCrashSound sound;
  CollisionBitmap mask = LoadArenaMask();
  TGame game;
};

// Opens the host's port, one the system picks; the benchmark ends when it
// cannot.
inline void Listen(net::HostSession& session) {
  QString error;
  if (session.Listen(0, &error)) return;
  std::fprintf(stderr, "cannot host: %s\n", qPrintable(error));
  std::exit(1);
}

// Starts the relay (udp_relay) towards the port with its arguments after
// the port; the port it listens on. The benchmark ends when it cannot.
inline std::uint16_t StartRelay(QProcess& relay, const char* program, std::uint16_t target, const QStringList& rest) {
  relay.start(QString::fromLocal8Bit(program), QStringList{QString::number(target)} + rest);
  if (!relay.waitForReadyRead(10000)) {
    std::fprintf(stderr, "the relay did not start\n");
    std::exit(1);
  }
  return std::uint16_t(relay.readLine().trimmed().mid(5).toUInt());
}

}  // namespace vlnovec::bench
