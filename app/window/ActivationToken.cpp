/*
 * Runs a short Wayland exchange on a private connection, blocking until it ends. The first
 * roundtrip announces the globals, from which the activation interface is bound; the second
 * carries the token request and brings back its answer. Both callbacks write into one TokenAsk on
 * the caller's stack, so they must run within that call.
 */
#include "app/window/ActivationToken.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "xdg-activation-v1-client-protocol.h"

namespace vlnovec {

namespace {

// Version 1 is the lowest an interface can have, so the advertised version needs no check before
// binding.
constexpr std::uint32_t kActivationVersion = 1;

struct TokenAsk {
  xdg_activation_v1* Activation = nullptr;
  std::optional<QByteArray> Token;
};

void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t) {
  auto& ask = *static_cast<TokenAsk*>(data);
  if (ask.Activation || std::strcmp(interface, xdg_activation_v1_interface.name) != 0) return;
  ask.Activation = static_cast<xdg_activation_v1*>(
      wl_registry_bind(registry, name, &xdg_activation_v1_interface, kActivationVersion));
}

// Needed though empty: libwayland aborts when an event finds a null listener entry.
void GlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener = {Global, GlobalRemove};

void Done(void* data, xdg_activation_token_v1*, const char* token) {
  // Copied, because libwayland frees the event's string after this callback returns.
  static_cast<TokenAsk*>(data)->Token = QByteArray(token);
}

const xdg_activation_token_v1_listener kTokenListener = {Done};

}  // namespace

std::optional<QByteArray> AskActivationToken(const QString& appId) {
  const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(
      wl_display_connect(nullptr), &wl_display_disconnect);
  if (!display) return std::nullopt;
  TokenAsk ask;
  wl_registry* registry = wl_display_get_registry(display.get());
  wl_registry_add_listener(registry, &kRegistryListener, &ask);
  if (wl_display_roundtrip(display.get()) >= 0 && ask.Activation) {
    xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(ask.Activation);
    xdg_activation_token_v1_add_listener(token, &kTokenListener, &ask);
    xdg_activation_token_v1_set_app_id(token, appId.toUtf8().constData());
    xdg_activation_token_v1_commit(token);
    // The compositor answers the commit at once. The token stays valid
    // after we disconnect: tokens are made to be handed to another client.
    wl_display_roundtrip(display.get());
    xdg_activation_token_v1_destroy(token);
  }
  // Proxies go before the display, which disconnects only when the function returns.
  if (ask.Activation) xdg_activation_v1_destroy(ask.Activation);
  wl_registry_destroy(registry);
  return ask.Token;
}

}  // namespace vlnovec
