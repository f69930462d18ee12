#pragma once
// The player's advertisement revenue so far, in US dollars, which every attribution event carries;
// and the once-only revenue milestone of each login day that ends.
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace Ruvo::Analytics {

class RevenueAd {
public:
    static constexpr std::string_view kKey = "Morvel_Revenue_adTotal";

    explicit RevenueAd(engine::World& world);
    static RevenueAd& Instance();

    void add(double amount);
    double get() const { return rev; }
    // Sends "a_day_revenue_" and the day in four digits to attribution, once per day number.
    void newLoginDay(int dayNum);
    static std::string DayKey(int dayNum);

    double rev = 0;

private:
    engine::World& world_;
};

}  // namespace Ruvo::Analytics
