/*
 * Turns typed text into a host and port, or into nothing if the text does not fit. ParseEndpoint
 * only splits the text and leaves the port's range to ParsePort.
 */
#include "net/Endpoint.h"

namespace vlnovec::net {

std::optional<std::uint16_t> ParsePort(const QString& text, bool allowZero) {
  bool ok = false;
  const uint port = text.trimmed().toUInt(&ok);
  // toUInt refuses "-1" and empty text, but accepts 70000, which the range check stops.
  if (!ok || port > 65535 || (port == 0 && !allowZero)) return std::nullopt;
  return std::uint16_t(port);
}

std::optional<Endpoint> ParseEndpoint(const QString& text, std::uint16_t defaultPort) {
  const QString t = text.trimmed();
  QString host = t;
  std::optional<QString> port;
  if (t.startsWith(u'[')) {
    const qsizetype close = t.indexOf(u']');
    if (close < 0) return std::nullopt;
    // For "[::1]:7000" close is 4, so the host is "::1" and rest is ":7000".
    host = t.mid(1, close - 1);
    const QString rest = t.mid(close + 1);
    if (!rest.isEmpty()) {
      if (!rest.startsWith(u':')) return std::nullopt;
      port = rest.mid(1);
    }
  } else if (t.count(u':') == 1) {
    // More than one colon is an IPv6 address without a port.
    const qsizetype colon = t.indexOf(u':');
    host = t.left(colon);
    port = t.mid(colon + 1);
  }
  if (host.isEmpty()) return std::nullopt;
  // "HOST:" does have a port, an empty one, and so fails below instead of getting the default.
  if (!port) return Endpoint{host, defaultPort};
  const auto number = ParsePort(*port, false);
  if (!number) return std::nullopt;
  return Endpoint{host, *number};
}

}  // namespace vlnovec::net
