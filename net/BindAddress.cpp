/*
 * Reads the listening address from the environment, telling an unset variable apart from one that
 * names no IPv4 address.
 */
#include "net/BindAddress.h"

#include <QHostAddress>
#include <QtGlobal>

namespace vlnovec::net {

BindAddress BindAddressFromEnvironment() {
  if (!qEnvironmentVariableIsSet("VLNOVEC_NET_BIND")) return {};
  const QHostAddress address(qEnvironmentVariable("VLNOVEC_NET_BIND").trimmed());
  if (address.protocol() != QAbstractSocket::IPv4Protocol) return {true, std::nullopt};
  return {true, address.toIPv4Address()};
}

}  // namespace vlnovec::net
