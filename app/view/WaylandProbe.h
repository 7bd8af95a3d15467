#pragma once

#include <optional>

#include "app/view/ScreenProbe.h"

namespace vlnovec {

// What a Wayland compositor says about its first output (Wayland has no
// primary one): the current mode's size in device pixels and the output's
// scale, asked before Qt starts. Empty when no compositor answers
// ($WAYLAND_DISPLAY, or wayland-0, is what it connects to).
std::optional<ScreenFacts> ProbeWaylandOutput();

}  // namespace vlnovec
