#pragma once
// The layer that reward chips fly on: every gold and gem reward flies as a handful of currency chips
// to its counter, and the amount reaches the balance when the last chip lands. While the chips fly,
// the stored record already counts the amount, so a stop in between loses nothing.
#include <boost/describe.hpp>

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Node;
}
class TQ_MainUI;

class TQ_ChipAnimUI : public Lumo::ViewPage {
public:
    // At most this many chips: gold, and any other currency.
    static constexpr std::string_view kGoldChips = "10";
    static constexpr std::string_view kOtherChips = "30";
    static constexpr float kFlightSeconds = 1;
    static constexpr std::string_view kGemSound = "获取奖励";

    // Flies `cost` of currency `type` (Lumo::CostType: 0 gold, 1 gems) from a world point to a target
    // in the chips' parent's space, or to the currency's counter when the target is zero, and credits
    // it when the last chip lands; then runs `del`. An amount of 0 flies nothing and credits nothing.
    void ClaimCoinLocalPos(int type, const std::string& cost, engine::Vec3 origin, engine::Vec3 target,
                           float scale, engine::Node* parent = nullptr, std::function<void()> del = {});
    // The same with the target in world space.
    void ClaimCoin(int type, const std::string& cost, engine::Vec3 origin, engine::Vec3 target, float scale,
                   engine::Node* parent = nullptr, std::function<void()> del = {});

    // How many chips an amount flies as.
    static int ChipCount(int type, const std::string& cost);

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_ChipAnimUI, (Lumo::ViewPage), (), (), ())

private:
    struct FlyIn;
    void Fly(int type, const std::string& cost, engine::Vec3 origin, engine::Vec3 target, bool localTarget,
             float scale, engine::Node* parent, std::function<void()> del);
    engine::Node* Counter(int type) const;

    engine::Ref<TQ_MainUI> _mainUI;
};
