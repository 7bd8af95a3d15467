/*
 * Limits repeated log lines per address and message template: Note writes a line or counts it, and
 * Flush, called from time to time, reports the counts.
 */
#include "net/AddressLog.h"

#include "net/NetConstants.h"
#include "net/NetLog.h"

namespace vlnovec::net {

void AddressLog::Note(const QString& address, const QString& peer, const QString& what, qint64 nowMs) {
  const auto [entry, fresh] = kinds_.try_emplace({address, what});
  Kind& kind = entry->second;
  if (!fresh && nowMs - kind.LastLineMs < kLogIntervalMs) {
    ++kind.HeldBack;
    return;
  }
  kind = {nowMs, 0};
  NetLog(what.arg(peer));
}

void AddressLog::Flush(qint64 nowMs) {
  for (auto it = kinds_.begin(); it != kinds_.end();) {
    Kind& kind = it->second;
    if (nowMs - kind.LastLineMs < kLogIntervalMs) {
      ++it;
      continue;
    }
    // Nothing was held back for a whole interval, so the entry goes and the map does not keep old
    // addresses.
    if (kind.HeldBack == 0) {
      it = kinds_.erase(it);
      continue;
    }
    NetLog(QStringLiteral("%1 (%2 more times in %3 s)")
               .arg(it->first.second.arg(it->first.first))
               .arg(kind.HeldBack)
               .arg(kLogIntervalMs / 1000));
    // The summary counts as a line itself and starts a new interval.
    kind = {nowMs, 0};
    ++it;
  }
}

}  // namespace vlnovec::net
