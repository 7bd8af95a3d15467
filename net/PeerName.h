#pragma once

#include <string>
#include <string_view>

namespace vlnovec::net {

// A player's name as it may travel and be shown: valid UTF-8, no control,
// format or line-breaking characters, at most kNameLength characters.
std::string CleanName(std::string_view utf8);

}  // namespace vlnovec::net
