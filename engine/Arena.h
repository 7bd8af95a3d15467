/*
 * Fixes the arena's size in pixels and its centre, half of each side.
 */
#pragma once

#include <cstdint>

namespace vlnovec {

inline constexpr int kArenaWidth = 800;
inline constexpr int kArenaHeight = 600;
inline constexpr double kArenaCentreX = 400;
inline constexpr double kArenaCentreY = 300;

}  // namespace vlnovec
