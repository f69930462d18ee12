/*
 * Draws item records into two kinds of widget, the pooled list cell and the detail card. Both take
 * a TQ_ItemLook and get their level text, chip text and bar fill from TQ_ItemGrowth, so the same
 * level and chips read alike in each. The cell also remembers the look and whether the item is
 * owned and can level, while the card keeps nothing. Widget parts are optional: a null reference
 * is skipped.
 */
#include "ui/items/TQ_ItemCell.h"

#include <string>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/language/LanguageMgr.h"
#include "game/items/TQ_ItemGrowth.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "ui/links/UiCalls.h"

ENGINE_COMPONENT(TQ_ItemCell);
ENGINE_COMPONENT(TQ_ItemCard);

namespace {

// The chip bar turns green once it pays for the next level.
constexpr std::string_view kGatheringBar = "Bar_FillBlue", kFullBar = "Bar_FillGreen";

void SetSprite(engine::Ref<engine::Image>& image, const engine::Sprite* sprite, bool nativeSize) {
    if (!image) return;
    image->SetSprite(sprite);
    // A null sprite is still set, but the size is left alone, since there is nothing to take it
    // from.
    if (nativeSize && sprite) image->SetNativeSize();
}

void SetText(engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetActive(engine::Ref<engine::Node>& node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

void TQ_ItemCell::PoolAwake() {
    PoolBase::PoolAwake();
    // Clicked is virtual, so this one listener reaches the derived cell's override.
    if (Btn) Btn->onClick.AddListener([this] { Clicked(); });
    if (EquippedTip) {
        if (auto* label = EquippedTip->GetInChildren<engine::Text>(true))
            Lumo::LanguageMgr::SetLanguage(*label, "Equipped");
    }
}

bool TQ_ItemCell::Draw(const TQ_ItemLook& look) {
    // The copy holds the sprite pointers, not the sprites, which must outlive any use through
    // Look().
    _look = look;
    _owned = TQ_ItemGrowth::IsOwned(look.level, look.chip);
    _canLevel = TQ_ItemGrowth::CanLevel(look.level, look.chip);
    SetText(Level, TQ_ItemGrowth::LevelText(look.level));
    SetText(Bar, TQ_ItemGrowth::ChipText(look.level, look.chip));
    if (BarImg) {
        BarImg->SetFillAmount(TQ_ItemGrowth::ChipFill(look.level, look.chip));
        BarImg->SetSprite(TQ_SpriteCtr::GetSpr(_canLevel ? kFullBar : kGatheringBar));
    }
    SetSprite(Bg, look.frame, false);
    SetSprite(Icon, look.icon, true);
    // Set both ways on each draw, since a reused cell may still show its last item's lock.
    SetActive(Lock, !_owned);
    SetActive(EquippedTip, look.equipped);
    return _canLevel;
}

void TQ_ItemCell::SetSelected(bool selected) {
    SetActive(OnClick, selected);
}

void TQ_ItemCard::Draw(const TQ_ItemLook& look, std::string_view nameKey) {
    SetSprite(Bg, look.frame, false);
    SetSprite(Icon, look.icon, true);
    if (Name) Lumo::LanguageMgr::SetLanguage(*Name, nameKey);
    if (Quality) {
        // Quality 3 looks up the key "Quality3".
        Lumo::LanguageMgr::SetLanguage(*Quality, "Quality" + std::to_string(look.quality));
        Quality->SetColor(TQ_SpriteCtr::QualityColor(look.quality));
    }
    if (Progress) Progress->SetFillAmount(TQ_ItemGrowth::ChipFill(look.level, look.chip));
    SetText(ProgressText, TQ_ItemGrowth::ChipText(look.level, look.chip));
    SetText(Level, TQ_ItemGrowth::LevelText(look.level));
}
