/*
 * Writes log lines to standard error and condenses a game's ranking into one line of text.
 */
#include "net/NetLog.h"

#include <QStringList>
#include <cstdio>

#include "engine/TGame.h"

namespace vlnovec::net {

void NetLog(const QString& line) {
  std::fprintf(stderr, "Vlnovec: %s\n", line.toLocal8Bit().constData());
  std::fflush(stderr);
}

QString StandingsLine(const TGame& game) {
  QStringList rows;
  for (const TRankEntry& entry : game.Ranking) {
    // The range test comes first, as it guards the Worm lookup.
    if (entry.Slot < 1 || entry.Slot > kSlotCount || !game.Worm(entry.Slot).Active) continue;
    const TWorm& worm = game.Worm(entry.Slot);
    // Places count the rows kept, so a skipped entry leaves no gap in the numbering.
    rows << QStringLiteral("%1. %2 %3 (+%4)")
                .arg(rows.size() + 1)
                .arg(QString::fromStdString(worm.Name))
                .arg(worm.Total)
                .arg(worm.RoundScore);
  }
  return QStringLiteral("standings after round %1 of %2: %3")
      .arg(game.RoundNo)
      .arg(game.RoundCount)
      .arg(rows.join(QStringLiteral("; ")));
}

}  // namespace vlnovec::net
