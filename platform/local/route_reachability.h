#pragma once
// Network reachability read from the machine's own tables, sending nothing: the network is there
// when an interface other than loopback is up and running and carries a default route.
#include <set>
#include <string>
#include <string_view>

#include "platform/device/device.h"

namespace platform {

// Interfaces that carry a usable default route, from the texts of /proc/net/route and
// /proc/net/ipv6_route (either may be empty).
std::set<std::string> DefaultRouteInterfaces(std::string_view ipv4Routes, std::string_view ipv6Routes);
// Mobile-data interfaces by their kernel names; any other that is up is a local network.
Reachability ReachOver(const std::set<std::string>& defaultRouted, const std::set<std::string>& upAndRunning);

class RouteReachability final : public Network {
public:
    Reachability Reach() const override;
};

}  // namespace platform
