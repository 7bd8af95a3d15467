/*
 * Finds a resource by walking the generated table until name and type both match, case included,
 * or the null name ends it.
 */
#include "resources/Resources.h"

namespace vlnovec {

std::optional<std::span<const std::uint8_t>> FindResource(std::string_view name,
                                                          std::string_view type) {
  for (const detail::ResourceEntry* e = detail::kResourceTable; e->name; ++e) {
    if (name == e->name && type == e->type)
      return std::span<const std::uint8_t>(e->data, *e->size);
  }
  return std::nullopt;
}

}  // namespace vlnovec
