#pragma once

#include <QString>
#include <map>

namespace vlnovec::net {

// How fast one address may guess the host's password: kFreeGuesses wrong
// ones are looked at straight away, after that one every kGuessIntervalMs,
// in the order they came, until the address has been quiet for
// kGuessMemoryMs or got it right.
class GuessLimit {
 public:
  // When a Join from the address that just came may be checked: nowMs, or
  // a later moment, which is then kept for it.
  qint64 CheckAt(const QString& address, qint64 nowMs);
  void Wrong(const QString& address, qint64 nowMs);
  void Right(const QString& address);
  // Forgets the addresses quiet for long enough.
  void Prune(qint64 nowMs);

 private:
  struct Record {
    int Wrong = 0;
    qint64 NextMs = 0;
    qint64 LastMs = 0;
  };
  std::map<QString, Record> records_;
};

}  // namespace vlnovec::net
