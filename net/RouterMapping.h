#pragma once

#include <QString>
#include <cstdint>

namespace vlnovec::net {

// What a router made of our request for a port.
struct MappingResult {
  enum class Kind {
    Open,       // friends outside reach us at External:Port
    Refused,    // the router said no, in Words
    NotPublic,  // the router's own outside address (External) is not public: it is behind another network
    NoRouter,   // nothing answered in time
  };
  Kind What = Kind::NoRouter;
  std::uint32_t External = 0;  // host byte order
  std::uint16_t Port = 0;
  QString Words;
  const char* Via = nullptr;  // the protocol that answered, for the log
};

// One router that speaks a port-mapping protocol. Every call waits for the
// router, but never for more than a few seconds.
class RouterMapping {
 public:
  virtual ~RouterMapping() = default;
  // Maps the UDP port to this machine for leaseSeconds, or renews the mapping.
  virtual MappingResult Open(std::uint16_t port, std::uint32_t leaseSeconds) = 0;
  // Removes what Open mapped, if anything.
  virtual void Close() = 0;
};

}  // namespace vlnovec::net
