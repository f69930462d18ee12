// The desktop's locale and network reachability, read from the session and the kernel's tables.
#include <gtest/gtest.h>

#include "platform/local/route_reachability.h"
#include "platform/local/system_locale.h"

namespace {

using platform::Reachability;

// The encoding after the dot and the modifier after the at sign are dropped, and the country is
// put in capitals. A language alone is enough, but a malformed part, such as a one-letter language
// or digits for the country, rejects the whole name.
TEST(SystemLocale, ReadsLanguageAndCountryFromPosixNames) {
    struct Case {
        const char* name;
        const char* language;  // nullptr: no locale at all
        const char* country;
    };
    const Case cases[] = {
        {"pt_BR.UTF-8", "pt", "BR"}, {"ko_KR", "ko", "KR"}, {"de_DE@euro", "de", "DE"},
        {"en_us.utf8", "en", "US"},  {"fr", "fr", ""},      {"C", nullptr, ""},
        {"POSIX", nullptr, ""},      {"", nullptr, ""},     {"C.UTF-8", nullptr, ""},
        {"zz_123", nullptr, ""},     {"e_GB", nullptr, ""},
    };
    for (const Case& c : cases) {
        const auto parts = platform::ParseLocaleName(c.name);
        ASSERT_EQ(parts.has_value(), c.language != nullptr) << c.name;
        // Without a locale there is nothing to compare, and reading through the empty optional
        // would be undefined.
        if (!parts) continue;
        EXPECT_EQ(parts->language, c.language) << c.name;
        EXPECT_EQ(parts->country, c.country) << c.name;
    }
}

// An empty LC_ALL counts as unset, so LANG decides; its value C names no country.
TEST(SystemLocale, AnUnsetLocaleIsAFailureWithAReason) {
    ::setenv("LC_ALL", "", 1);
    ::setenv("LANG", "C", 1);
    std::string error;
    EXPECT_EQ(platform::SystemLocale().CountryCode(&error), std::nullopt);
    // The reason has to quote the locale name that was found.
    EXPECT_NE(error.find("'C'"), std::string::npos) << error;
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
    // LANG is still C here, so LC_ALL goes first. The error argument may be left out.
    EXPECT_EQ(platform::SystemLocale().CountryCode(), "JP");
    EXPECT_EQ(platform::SystemLocale().LanguageCode(), "ja");
    ::unsetenv("LC_ALL");
    ::unsetenv("LANG");
}

// Each table is one literal: GCC 12 misreads chains of std::string additions at -O2.
#define ROUTE_HEADER "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"

// A default route has both destination and mask zero. Of the three rows only the first qualifies;
// the other two lead to local networks.
TEST(RouteReachability, NeedsAnInterfaceThatIsUpAndCarriesTheDefaultRoute) {
    const std::string ipv4 = ROUTE_HEADER
        "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
        "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
        "docker0\t000011AC\t00000000\t0001\t0\t0\t0\t0000FFFF\t0\t0\t0\n";
    EXPECT_EQ(platform::DefaultRouteInterfaces(ipv4, ""), std::set<std::string>{"eth0"});

    struct Case {
        std::set<std::string> routed, up;
        Reachability reach;
    };
    // In the last case both kinds of link are usable, and the local network wins over carrier
    // data.
    const Case cases[] = {
        {{"eth0"}, {"eth0", "docker0"}, Reachability::LocalArea},
        {{"eth0"}, {"docker0"}, Reachability::None},  // the routed interface is down
        {{}, {"eth0"}, Reachability::None},           // up, but no way out
        {{"wwan0"}, {"wwan0"}, Reachability::CarrierData},
        {{"wwan0", "wlan0"}, {"wwan0", "wlan0"}, Reachability::LocalArea},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::ReachOver(c.routed, c.up), c.reach);
}

TEST(RouteReachability, IgnoresLoopbackRejectedAndHalfRoutes) {
    // Each row has a zero destination but fails for another reason. Flags 0201 carry the reject
    // bit 0200 beside the up bit, and the mask of eth3 covers one bit, so it is only half of a
    // split default route.
    const std::string ipv4 = ROUTE_HEADER
        "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n"
        "eth1\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n"   // unreachable
        "eth2\t00000000\t00000000\t0000\t0\t0\t0\t00000000\t0\t0\t0\n"   // not up
        "eth3\t00000000\t0102A8C0\t0003\t0\t0\t0\t00000080\t0\t0\t0\n";  // half the space
    // In the IPv6 table the prefix length 00 after the destination marks a default route. The
    // wlan0 row has flags 3, up and through a gateway; the lo row carries the reject bit.
    const std::string ipv6 =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "fe800000000000000000000000000001 "
        "00000400 00000001 00000000 00000003     wlan0\n"
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 "
        "ffffffff 00000001 00000000 00200200       lo\n";
    // The two tables are merged, so an interface with only an IPv6 default route counts.
    EXPECT_EQ(platform::DefaultRouteInterfaces(ipv4, ipv6), std::set<std::string>{"wlan0"});
}

}  // namespace
