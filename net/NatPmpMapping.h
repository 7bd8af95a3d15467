#pragma once

#include <memory>

#include "net/RouterMapping.h"

namespace vlnovec::net {

// The default gateway, asked through NAT-PMP; each request is given up
// after waitMs. Nothing when there is no default gateway.
std::unique_ptr<RouterMapping> FindNatPmpRouter(int waitMs);

}  // namespace vlnovec::net
