#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <vector>

namespace vlnovec::net {

// A host name looked up by the system's resolver on a thread of its own,
// so that neither the window nor the game's end waits for a name server
// that does not answer: the thread is left to finish by itself, and the
// program may end meanwhile.
class NameLookup final : public QObject {
  Q_OBJECT

 public:
  struct Result {
    std::vector<std::uint32_t> Ipv4;  // host byte order
    bool Ipv6 = false;                // the name has IPv6 addresses too (or only)
  };

  explicit NameLookup(const QString& name);
  ~NameLookup() override;

 signals:
  void Finished(const Result& result);

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  QTimer poll_;
};

}  // namespace vlnovec::net
