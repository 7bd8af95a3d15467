/*
 * Spaces out password checks per address by booking each check beyond the free wrong guesses its
 * own moment.
 */
#include "net/GuessLimit.h"

#include <algorithm>

#include "net/NetConstants.h"

namespace vlnovec::net {

qint64 GuessLimit::CheckAt(const QString& address, qint64 nowMs) {
  Prune(nowMs);
  const auto found = records_.find(address);
  if (found == records_.end() || found->second.Wrong < kFreeGuesses) return nowMs;
  Record& record = found->second;
  const qint64 at = std::max(nowMs, record.NextMs);
  // With nowMs 4200 and NextMs 5000 this check is booked for 5000, and the following one no
  // earlier than 5000 + kGuessIntervalMs.
  record.NextMs = at + kGuessIntervalMs;
  record.LastMs = at;
  return at;
}

void GuessLimit::Wrong(const QString& address, qint64 nowMs) {
  Record& record = records_[address];
  ++record.Wrong;
  record.LastMs = std::max(record.LastMs, nowMs);
  if (record.Wrong == kFreeGuesses) record.NextMs = std::max(record.NextMs, nowMs + kGuessIntervalMs);
}

void GuessLimit::Right(const QString& address) { records_.erase(address); }

void GuessLimit::Prune(qint64 nowMs) {
  std::erase_if(records_, [nowMs](const auto& entry) { return nowMs - entry.second.LastMs > kGuessMemoryMs; });
}

}  // namespace vlnovec::net
