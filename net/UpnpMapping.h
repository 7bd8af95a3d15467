#pragma once

#include <memory>

#include "net/RouterMapping.h"

namespace vlnovec::net {

// The UPnP Internet Gateway Device on the local network, if one answers
// within waitMs; nothing otherwise.
std::unique_ptr<RouterMapping> FindUpnpRouter(int waitMs);

}  // namespace vlnovec::net
