#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vlnovec {

// Resource types, as the game names them.
inline constexpr std::string_view kBitmapResource = "BITMAP";
inline constexpr std::string_view kRawDataResource = "RCDATA";

// The bytes of a resource compiled into the program, found by name and type;
// nothing when the program carries no such resource.
std::optional<std::span<const std::uint8_t>> FindResource(std::string_view name,
                                                          std::string_view type);

namespace detail {
struct ResourceEntry {
  const char* name;
  const char* type;
  const unsigned char* data;
  const std::size_t* size;
};
// Generated at build time; ends with an entry whose name is null.
extern const ResourceEntry kResourceTable[];
}  // namespace detail

}  // namespace vlnovec
