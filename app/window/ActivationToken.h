#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vlnovec {

// Asks the Wayland compositor ($WAYLAND_DISPLAY, as Qt does) for an
// activation token on a connection of the game's own, for a window to ask
// for the keyboard with. Empty when no compositor answers or it offers no
// activation.
std::optional<QByteArray> AskActivationToken(const QString& appId);

}  // namespace vlnovec
