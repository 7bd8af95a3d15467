#pragma once

#include <cstdint>
#include <optional>

namespace vlnovec::net {

// VLNOVEC_NET_BIND, when set, names the one IPv4 address a host listens on
// instead of every interface, and such a host announces nothing on the
// local network: the tests keep to loopback so.
struct BindAddress {
  bool Set = false;
  std::optional<std::uint32_t> Ipv4;  // host byte order; none when Set names no address
};

BindAddress BindAddressFromEnvironment();

}  // namespace vlnovec::net
