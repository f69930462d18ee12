#include "ui/hero/TQ_HeroItem.h"

#include <string>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/view/ViewMgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/hero/TQ_HeroInfoUI.h"
#include "ui/hero/TQ_HeroSkillItem.h"
#include "ui/links/UiCalls.h"
#include "ui/slots/PageCalls.h"

ENGINE_COMPONENT(TQ_HeroItem);

void TQ_HeroItem::PoolAwake() {
    PoolBase::PoolAwake();
    Btn->onClick.AddListener([this] {
        if (auto* list = page::IfMade<TQ_HeroInfoUI>()) list->OnClick(*this);
    });
}

void TQ_HeroItem::RefreshUI() {
    if (!Info) return;
    const int index = Info->Index;
    for (std::size_t i = 0; i < Heros.size(); ++i)
        page::SetShown(Heros[i].Get(), static_cast<int>(i) == index);
    ui::SetSpriteNative(*HeroIcon, TQ_SpriteCtr::HeroIcons(index));
    ui::BindText(*Name, "HeroName" + std::to_string(index));
    Level->SetText("Lv." + std::to_string(Info->Level + 1));
    const auto& rows = ui::Tables().slimeHandBookDatas;
    if (index >= 0 && index < static_cast<int>(rows.size()))
        ui::SetSpriteNative(*Quality, TQ_SpriteCtr::GetSpr(rows[index].quality));
}
