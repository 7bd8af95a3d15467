#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace vlnovec::net {

struct Endpoint {
  QString Host;
  std::uint16_t Port = 0;
  friend bool operator==(const Endpoint&, const Endpoint&) = default;
};

// "HOST", "HOST:PORT", "[ADDRESS]:PORT"; the port defaults to
// defaultPort. Nothing for an empty host or a port that is not 1..65535.
std::optional<Endpoint> ParseEndpoint(const QString& text, std::uint16_t defaultPort);

// A port from text: 1..65535, or 0 where allowZero (the system picks one).
std::optional<std::uint16_t> ParsePort(const QString& text, bool allowZero);

}  // namespace vlnovec::net
