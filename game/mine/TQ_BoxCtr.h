#pragma once
// The reward boxes of the dig grid: a dug ore cell opens its box, whose first reward is paid at once
// and shown as a "+n" over the cell. A fixed box names its rewards; a random box draws one of its
// pools evenly, whatever the pools' weights. One per world.
#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "framework/pool/PoolBase.h"

class TQ_BoxCtr : public Lumo::PoolBase {
public:
    static constexpr std::string_view kFixBox = "fix_box", kRandomBox = "random_box";
    static constexpr std::string_view kHoeItem = "11070001", kDrillItem = "11070002", kBombItem = "11070003",
                                      kOreItem = "11070004", kGemItem = "11011001",
                                      kExpCrystalItem = "11012001";

    // The controller of the current world, made on first use.
    static TQ_BoxCtr& Instance();

    // Opens a box and pays its reward; a box or reward the tables lack, or an item the mine does not
    // pay, gives nothing and shows nothing.
    void RewardBox(const std::string& id);
    // Nothing shows the box's hints.
    void RefreshRedDot() {}

    // What the ore bonus makes of a base amount: rounded to the nearest whole ore, halves to even.
    static int BonusOre(float bonus, int fix);
    // The gems of a base amount, as the plain decimal of the single-precision product.
    static std::string BonusGems(float bonus, int fix);

    BOOST_DESCRIBE_CLASS(TQ_BoxCtr, (Lumo::PoolBase), (), (), ())

private:
    // The reward row a box pays this time, or none.
    std::optional<std::string> DrawReward(const std::string& id) const;
    // Pays an item; its MineRewards icon, or none for an item the mine does not pay.
    std::optional<int> Grant(std::string_view itemId, int fix);
};
