#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vlnovec::net {

// A router's answers are input from the network like any other: nothing it
// says is shown or used before it passed these.

// A dotted IPv4 address as a router writes it ("203.0.113.7"): four numbers
// 0..255 without leading zeros, nothing else, at most 15 characters. In host
// byte order.
std::optional<std::uint32_t> ParseIpv4(std::string_view text);

// Whether friends on the internet could reach the address: not private,
// loopback, link-local, the providers' shared range (carrier-grade NAT),
// multicast or otherwise reserved.
bool IsPublicIpv4(std::uint32_t address);
// One of the private ranges a home network uses: where our own address
// toward the router must lie.
bool IsPrivateIpv4(std::uint32_t address);

QString Ipv4Text(std::uint32_t address);

// Whether a URL a device on the network gave us leads to a router of this
// network: plain HTTP to a private IPv4 address, nowhere else.
bool IsLocalRouterUrl(std::string_view url);

// What a router (or its library) said, fit to show as plain text: printable
// characters only, at most a line's worth.
QString RouterWords(std::string_view text);

}  // namespace vlnovec::net
