/*
 * Starts reward chips on the chip page, greys buttons and logs features that are absent. The three
 * flight functions choose the currency, the target and the parent node, then share Fly, which
 * hands the amount on as text and changes no balance itself.
 */
#include "ui/daily/RewardFlight.h"

#include <set>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "framework/view/CostType.h"
#include "framework/view/ViewMgr.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "ui/daily/RewardLinks.h"
#include "ui/links/UiCalls.h"
#include "ui/reward/TQ_ChipAnimUI.h"

namespace {

constexpr int kGold = static_cast<int>(Lumo::CostType::Gold);
constexpr int kGem = static_cast<int>(Lumo::CostType::Gem);
constexpr engine::Vec3 kToCounter{0, 0, 0};
constexpr std::string_view kGreySprite = "Btn_Grey";

// Kept through engine::Single, so callers share one set. The transparent std::less<> lets
// SayMissing look up a string_view without first building a string.
struct Reported {
    std::set<std::string, std::less<>> names;
};

// Does nothing when the chip page cannot be found. The start is the node's position, while the
// target is passed on in the form the caller chose.
void Fly(int type, const std::string& amount, const engine::Node& from, engine::Vec3 target,
         engine::Node* parent) {
    if (auto* chips = Lumo::ViewMgr::GetViewPage<TQ_ChipAnimUI>()) {
        chips->ClaimCoinLocalPos(type, amount, from.Position(), target, daily::kRewardChipScale, parent);
    }
}

}  // namespace

namespace daily {

void SayMissing(std::string_view what) {
    auto& reported = engine::Single<Reported>().names;
    if (reported.contains(what)) return;
    reported.emplace(what);
    engine::LogWarning(fmt::format("{} is not in the game yet", what));
}

void FlyGems(const std::string& amount, const engine::Node& from, const engine::Node* gemPos,
             engine::Node& page) {
    // The chips are parented to the page, so the counter's position is converted into the page's
    // own space. Without a counter node the target is kToCounter.
    const engine::Vec3 target = gemPos ? page.InverseTransformPoint(gemPos->Position()) : kToCounter;
    Fly(kGem, amount, from, target, &page);
}

void FlyGold(const std::string& amount, const engine::Node& from) {
    Fly(kGold, amount, from, kToCounter, nullptr);
}

void FlyGemsToCounter(const std::string& amount, const engine::Node& from) {
    Fly(kGem, amount, from, kToCounter, nullptr);
}

}  // namespace daily

namespace daily {

// A button whose node has no Image still changes whether it answers taps; only the sprite change
// is skipped.
void SetUsable(engine::Button& button, bool usable, std::string_view sprite) {
    button.SetInteractable(usable);
    if (auto* image = button.GetNode().Get<engine::Image>())
        image->SetSprite(TQ_SpriteCtr::GetSpr(usable ? sprite : kGreySprite));
}

}  // namespace daily
