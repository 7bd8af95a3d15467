/*
 * Opens a short-lived Wayland connection and reads one output's mode, turn and scale. Everything
 * arrives through callbacks: Global binds the output, whose listener then fills the Output that
 * ProbeWaylandOutput keeps on its stack. The callbacks run only inside the round trips, so the
 * values are read after the second one.
 */
#include "app/view/WaylandProbe.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace vlnovec {

namespace {

// wl_output 2 brings the scale and the "done" that ends a description.
constexpr std::uint32_t kOutputVersion = 2;

// Filled by the listeners through their data pointer, so it must outlive the proxies. The defaults
// hold for whatever the compositor doesn't send.
struct Output {
  wl_output* Proxy = nullptr;
  QSize Mode;
  std::int32_t Transform = WL_OUTPUT_TRANSFORM_NORMAL;
  std::int32_t Scale = 1;
};

void Geometry(void* data, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
              std::int32_t, const char*, const char*, std::int32_t transform) {
  static_cast<Output*>(data)->Transform = transform;
}

void Mode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
          std::int32_t) {
  // An output may list several modes; only the one in use counts.
  if (flags & WL_OUTPUT_MODE_CURRENT) static_cast<Output*>(data)->Mode = QSize(width, height);
}

void Done(void*, wl_output*) {}

void Scale(void* data, wl_output*, std::int32_t factor) {
  static_cast<Output*>(data)->Scale = factor;
}

void Text(void*, wl_output*, const char*) {}  // name and description: version 4 only

// The entries are called by position, so their order must follow the protocol's events.
const wl_output_listener kOutputListener = {Geometry, Mode, Done, Scale, Text, Text};

void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t version) {
  auto& output = *static_cast<Output*>(data);
  // Takes the first output announced with version 2 or later and ignores the rest.
  if (output.Proxy || std::strcmp(interface, wl_output_interface.name) != 0 || version < kOutputVersion)
    return;
  output.Proxy = static_cast<wl_output*>(
      wl_registry_bind(registry, name, &wl_output_interface, kOutputVersion));
  // Added right after the bind, before any event for the new proxy can be dispatched.
  wl_output_add_listener(output.Proxy, &kOutputListener, &output);
}

void GlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener = {Global, GlobalRemove};

}  // namespace

std::optional<ScreenFacts> ProbeWaylandOutput() {
  const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(
      wl_display_connect(nullptr), &wl_display_disconnect);
  if (!display) return std::nullopt;
  Output output;
  wl_registry* registry = wl_display_get_registry(display.get());
  wl_registry_add_listener(registry, &kRegistryListener, &output);
  // The first round trip names the globals, the second brings the output's
  // description.
  const bool answered = wl_display_roundtrip(display.get()) >= 0 && output.Proxy &&
                        wl_display_roundtrip(display.get()) >= 0;
  // The proxies go before display, whose destructor disconnects at return.
  if (output.Proxy) wl_output_destroy(output.Proxy);
  wl_registry_destroy(registry);
  if (!answered || output.Mode.isEmpty()) return std::nullopt;
  // A turned output is as wide as the mode is high.
  const bool turned = output.Transform % 2 == 1;
  // The odd transforms are the quarter turns, mirrored or not: a 1920 x 1080 mode with transform 1
  // gives 1080 x 1920.
  const QSize size = turned ? output.Mode.transposed() : output.Mode;
  return ScreenFacts{size, double(output.Scale > 0 ? output.Scale : 1)};
}

}  // namespace vlnovec
