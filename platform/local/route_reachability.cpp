/*
 * Classifies the machine's network by intersecting two sets of interface names: those with a
 * default route, parsed from the kernel's route tables, and those getifaddrs reports as up and
 * running. Reach gathers both afresh on each call and ReachOver judges the overlap. Parsing and
 * judging work on texts and sets passed in, so they can be exercised without a real network.
 */
#include "platform/local/route_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace platform {
namespace {

constexpr unsigned kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned kRouteReject = 0x0200;  // RTF_REJECT: an unreachable route, not a way out
constexpr std::string_view kLoopback = "lo";
constexpr std::string_view kAnyIpv6 = "00000000000000000000000000000000";
constexpr std::string_view kCarrierPrefixes[] = {"wwan", "rmnet", "ppp", "ccmni", "usb"};

// A run of blanks counts as one separator. The views point into the caller's text and must not
// outlive it.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) break;
        const std::size_t end = line.find_first_of(" \t", at);
        fields.push_back(line.substr(at, end - at));
        if (end == std::string_view::npos) break;
        at = end;
    }
    return fields;
}

// from_chars leaves value untouched on failure, so text that is not hexadecimal, or is too large
// for unsigned, reads as 0.
unsigned Hex(std::string_view text) {
    unsigned value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return value;
}

bool Usable(unsigned flags) {
    return (flags & kRouteUp) && !(flags & kRouteReject);
}

template <class Visit>
void Lines(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        visit(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
}

// A file that cannot be opened gives an empty string, which the route parsers take as no routes.
std::string ReadFile(const char* path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::set<std::string> UpAndRunning() {
    std::set<std::string> up;
    ifaddrs* list = nullptr;
    // On failure there is no list to free, and the empty set makes ReachOver answer None.
    if (getifaddrs(&list) != 0) return up;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // getifaddrs can list an interface once per address; the set merges the repeats.
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) up.insert(entry->ifa_name);
    }
    freeifaddrs(list);
    return up;
}

}  // namespace

std::set<std::string> DefaultRouteInterfaces(std::string_view ipv4Routes, std::string_view ipv6Routes) {
    std::set<std::string> found;
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
    Lines(ipv4Routes, [&](std::string_view line) {
        const auto fields = Fields(line);
        if (fields.size() < 8 || fields[0] == "Iface" || fields[0] == kLoopback) return;
        // A default route has both destination and mask zero. Flags "0003" pass, having the up bit
        // without the reject bit, while "0201" has both and fails.
        if (Hex(fields[1]) == 0 && Hex(fields[7]) == 0 && Usable(Hex(fields[3]))) found.emplace(fields[0]);
    });
    // destination prefix source prefix next-hop metric refcount use flags iface
    Lines(ipv6Routes, [&](std::string_view line) {
        const auto fields = Fields(line);
        if (fields.size() < 10 || fields[9] == kLoopback) return;
        // The destination is compared as text because its 32 digits do not fit Hex: a large
        // non-zero address would overflow and read as 0, like a default route.
        if (fields[0] == kAnyIpv6 && Hex(fields[1]) == 0 && Usable(Hex(fields[8]))) found.emplace(fields[9]);
    });
    return found;
}

Reachability ReachOver(const std::set<std::string>& defaultRouted,
                       const std::set<std::string>& upAndRunning) {
    Reachability reach = Reachability::None;
    for (const std::string& name : defaultRouted) {
        if (!upAndRunning.contains(name)) continue;
        bool carrier = false;
        for (std::string_view prefix : kCarrierPrefixes) carrier = carrier || name.starts_with(prefix);
        // One usable interface without a carrier prefix settles the answer: with eth0 and wwan0
        // both up the result is LocalArea, whichever comes first. CarrierData is left only when
        // every usable name has such a prefix.
        if (!carrier) return Reachability::LocalArea;
        reach = Reachability::CarrierData;
    }
    return reach;
}

Reachability RouteReachability::Reach() const {
    return ReachOver(DefaultRouteInterfaces(ReadFile("/proc/net/route"), ReadFile("/proc/net/ipv6_route")),
                     UpAndRunning());
}

}  // namespace platform
