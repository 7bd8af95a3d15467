/*
 * Writes network log lines to standard error, flushed one by one, and formats a round's standings
 * as such a line.
 */
#include "net/NetLog.h"

#include <QStringList>
#include <cstdio>

#include "engine/Standings.h"

namespace vlnovec::net {

void NetLog(const QString& line) {
  std::fprintf(stderr, "Vlnovec: %s\n", line.toLocal8Bit().constData());
  std::fflush(stderr);
}

QString StandingsLine(const TStandings& standings) {
  QStringList rows;
  for (const TStandingRow& row : standings.Rows) {
    // The list's size before the append gives the rank: the first row gets 1, and rows keep the
    // order they come in.
    rows << QStringLiteral("%1. %2 %3 (+%4)")
                .arg(rows.size() + 1)
                .arg(QString::fromStdString(row.Name))
                .arg(row.Total)
                .arg(row.RoundScore);
  }
  return QStringLiteral("standings after round %1 of %2: %3")
      .arg(standings.RoundNo)
      .arg(standings.RoundCount)
      .arg(rows.join(QStringLiteral("; ")));
}

}  // namespace vlnovec::net
