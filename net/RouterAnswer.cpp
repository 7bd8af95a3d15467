/*
 * Turns what a router sent into values the rest can use, or refuses it. ParseIpv4 makes a number
 * of a strictly written address, and the range tables sort such numbers into private, reserved and
 * public. IsLocalRouterUrl joins both steps for the host of a URL, while RouterWords cleans free
 * text on its own. Nothing is kept between calls.
 */
#include "net/RouterAnswer.h"

#include <array>
#include <QUrl>
#include <charconv>

namespace vlnovec::net {

namespace {

constexpr std::size_t kMaxIpv4Length = 15;
constexpr std::size_t kMaxWords = 120;
constexpr std::size_t kMaxUrl = 256;

struct Range {
  std::uint32_t First;
  int Bits;
  bool Contains(std::uint32_t address) const {
    return Bits == 0 || (address >> (32 - Bits)) == (First >> (32 - Bits));
  }
};

constexpr std::uint32_t Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return a << 24 | b << 16 | c << 8 | d;
}

constexpr std::array kPrivate = {
    Range{Quad(10, 0, 0, 0), 8},
    Range{Quad(172, 16, 0, 0), 12},
    Range{Quad(192, 168, 0, 0), 16},
};

// Beside the private ones, special-purpose ranges nobody outside can send to.
constexpr std::array kReserved = {
    Range{Quad(0, 0, 0, 0), 8},      Range{Quad(100, 64, 0, 0), 10},  Range{Quad(127, 0, 0, 0), 8},
    Range{Quad(169, 254, 0, 0), 16}, Range{Quad(192, 0, 0, 0), 24},   Range{Quad(192, 0, 2, 0), 24},
    Range{Quad(192, 88, 99, 0), 24}, Range{Quad(198, 18, 0, 0), 15},  Range{Quad(198, 51, 100, 0), 24},
    Range{Quad(203, 0, 113, 0), 24}, Range{Quad(224, 0, 0, 0), 4},    Range{Quad(240, 0, 0, 0), 4},
};

}  // namespace

std::optional<std::uint32_t> ParseIpv4(std::string_view text) {
  if (text.empty() || text.size() > kMaxIpv4Length) return std::nullopt;
  std::uint32_t address = 0;
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  for (int part = 0; part < 4; ++part) {
    if (part > 0) {
      if (at == end || *at != '.') return std::nullopt;
      ++at;
    }
    if (at == end || *at < '0' || *at > '9') return std::nullopt;
    // A lone "0" passes but "01" does not: some parsers read a leading zero as octal, so the same
    // text could mean two addresses.
    if (*at == '0' && at + 1 != end && at[1] >= '0' && at[1] <= '9') return std::nullopt;
    unsigned value = 0;
    const auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc() || value > 255) return std::nullopt;
    address = address << 8 | value;
    at = next;
  }
  // Anything after the fourth number refuses the whole text, even a space.
  if (at != end) return std::nullopt;
  return address;
}

bool IsPublicIpv4(std::uint32_t address) {
  if (IsPrivateIpv4(address)) return false;
  for (const Range& range : kReserved)
    if (range.Contains(address)) return false;
  return true;
}

bool IsPrivateIpv4(std::uint32_t address) {
  for (const Range& range : kPrivate)
    if (range.Contains(address)) return true;
  return false;
}

QString Ipv4Text(std::uint32_t address) {
  return QStringLiteral("%1.%2.%3.%4")
      .arg(address >> 24)
      .arg(address >> 16 & 0xFF)
      .arg(address >> 8 & 0xFF)
      .arg(address & 0xFF);
}

bool IsLocalRouterUrl(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrl) return false;
  const QUrl parsed(QString::fromLatin1(url.data(), qsizetype(url.size())), QUrl::StrictMode);
  if (!parsed.isValid() || parsed.scheme() != QLatin1String("http")) return false;
  // A host name gives no address here and is refused without being looked up.
  const auto host = ParseIpv4(parsed.host().toStdString());
  return host && IsPrivateIpv4(*host);
}

QString RouterWords(std::string_view text) {
  QString words;
  for (const char c : text.substr(0, kMaxWords)) words += (c >= 0x20 && c < 0x7F) ? QLatin1Char(c) : QLatin1Char('?');
  return words.trimmed();
}

}  // namespace vlnovec::net
