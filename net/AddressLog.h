#pragma once

#include <QString>
#include <map>
#include <utility>

namespace vlnovec::net {

// Lines about what peers did, at most one of a kind per address in
// kLogIntervalMs; what is held back meanwhile is counted and told in one
// line when that time is over. A flood then costs a line every few seconds.
class AddressLog {
 public:
  // what: the kind of line, e.g. "refused %1: wrong password", %1 the peer.
  void Note(const QString& address, const QString& peer, const QString& what, qint64 nowMs);
  // The counts of the kinds whose time is over.
  void Flush(qint64 nowMs);

 private:
  struct Kind {
    qint64 LastLineMs = 0;
    int HeldBack = 0;
  };
  std::map<std::pair<QString, QString>, Kind> kinds_;
};

}  // namespace vlnovec::net
