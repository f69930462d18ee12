/*
 * Both claim calls end in Fly, which turns an amount into a number of chips, finds the target and
 * starts one flight per chip. The chips share a FlyIn record that counts landings; the last one
 * settles the reward and runs the callback. Gold and gems are opened as a credit before the flight
 * and closed by LandCredit, while other currencies are changed only at the end. Counter positions
 * come from the main page fetched in PoolAwake.
 */
#include "ui/reward/TQ_ChipAnimUI.h"

#include <memory>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "framework/view/CostType.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "ui/links/UiCalls.h"
#include "ui/main/TQ_MainUI.h"
#include "ui/reward/TQ_ChipAnim.h"

ENGINE_COMPONENT(TQ_ChipAnimUI);

namespace {

constexpr double kZeroTarget = 1e-10;  // squared length below which a target means "the counter"
constexpr int kGold = static_cast<int>(Lumo::CostType::Gold);
constexpr int kGem = static_cast<int>(Lumo::CostType::Gem);

bool IsLedgered(int type) {
    return type == kGold || type == kGem;
}

}  // namespace

// What the chips of one reward share until the last of them lands.
struct TQ_ChipAnimUI::FlyIn {
    int type = kGold;
    std::string cost;
    int count = 0;
    int landed = 0;
    std::function<void()> del;
    // Set for gold and gems only; Land doesn't read it for other currencies.
    TQ_Mgr::CreditId credit = 0;

    void Land() {
        // Acts on the exact last landing, so the reward and del run once however many chips there
        // are.
        if (++landed != count) return;
        if (IsLedgered(type)) {
            ui::Mgr().LandCredit(credit, true);
        } else {
            ui::Mgr().ChangeCost(static_cast<Lumo::CostType>(type), true, cost, true);
        }
        if (del) del();
    }
};

void TQ_ChipAnimUI::PoolAwake() {
    ViewPage::PoolAwake();
    _mainUI = Lumo::ViewMgr::GetViewPage<TQ_MainUI>();
}

// The cap is tested first, so a very long amount never reaches stoi. Gold 250 gives 10 chips, gems
// 250 give 30, and gold 7 gives 7.
int TQ_ChipAnimUI::ChipCount(int type, const std::string& cost) {
    const std::string_view most = type == kGold ? kGoldChips : kOtherChips;
    if (Lumo::GameTool::IsOrReduceStrings(cost, most)) return std::stoi(std::string(most));
    if (Lumo::GameTool::IsOrReduceStrings("0", cost)) return 0;
    return std::stoi(Lumo::GameTool::ToString(cost, "f0", false));
}

engine::Node* TQ_ChipAnimUI::Counter(int type) const {
    if (!_mainUI) return nullptr;
    if (type == kGem) return _mainUI->GemPos.Get();
    if (type == kGold) return _mainUI->GoldPos.Get();
    // Other currencies have no counter here, so their zero target stays a zero target.
    return nullptr;
}

void TQ_ChipAnimUI::ClaimCoinLocalPos(int type, const std::string& cost, engine::Vec3 origin,
                                      engine::Vec3 target, float scale, engine::Node* parent,
                                      std::function<void()> del) {
    Fly(type, cost, origin, target, true, scale, parent, std::move(del));
}

void TQ_ChipAnimUI::ClaimCoin(int type, const std::string& cost, engine::Vec3 origin, engine::Vec3 target,
                              float scale, engine::Node* parent, std::function<void()> del) {
    Fly(type, cost, origin, target, false, scale, parent, std::move(del));
}

void TQ_ChipAnimUI::Fly(int type, const std::string& cost, engine::Vec3 origin, engine::Vec3 target,
                        bool localTarget, float scale, engine::Node* parent, std::function<void()> del) {
    const int count = ChipCount(type, cost);
    // Leaves before del is stored: an amount of 0 doesn't run the callback.
    if (count <= 0) return;
    engine::Node& layer = parent ? *parent : GetNode();
    // Compares the squared length, so 1e-10 means a distance of 1e-5. The gem sound belongs to
    // this case only; an explicit target flies without it.
    if (glm::dot(target, target) < kZeroTarget) {
        if (type == kGem) ui::PlayEffect(kGemSound);
        if (engine::Node* counter = Counter(type)) {
            // The counter's world position must be brought into the layer's space when the chips
            // move locally.
            target = localTarget ? layer.InverseTransformPoint(counter->Position()) : counter->Position();
        }
    }
    auto flyIn = std::make_shared<FlyIn>();
    flyIn->type = type;
    flyIn->cost = cost;
    flyIn->count = count;
    flyIn->del = std::move(del);
    // Must come before the loop, because a chip that can't be made lands at once and may need the
    // credit.
    if (IsLedgered(type)) flyIn->credit = ui::Mgr().BeginCredit(static_cast<Lumo::CostType>(type), cost);

    const engine::Sprite* picture = TQ_SpriteCtr::CostTypeSprs(static_cast<Lumo::CostType>(type));
    for (int i = 0; i < count; ++i) {
        auto* chip = Lumo::PoolMgr::GetPoolPre<TQ_ChipAnim>(&layer, true);
        if (!chip) {
            // A missing chip counts as landed, otherwise the count would not be reached and the
            // reward would never settle. If no chip can be made, the reward settles inside this
            // call.
            flyIn->Land();
            continue;
        }
        engine::Node& node = chip->GetNode();
        node.SetLocalScale(scale);
        if (chip->Img) chip->Img->SetSprite(picture);
        engine::Ref<TQ_ChipAnim> chipRef(chip);
        auto landing = [flyIn, chipRef] {
            flyIn->Land();
            if (chipRef) chipRef->EnqueueSelf();
        };
        if (localTarget) {
            // The origin is a world point even for a local target: place the chip there, then
            // flatten z in the parent's space.
            node.SetPosition(origin);
            engine::Vec3 local = node.LocalPosition();
            node.SetLocalPosition({local.x, local.y, 0});
            chip->LocalMove(target, landing, kFlightSeconds);
        } else {
            node.SetPosition({origin.x, origin.y, 0});
            chip->Move(target, landing, kFlightSeconds);
        }
    }
}
