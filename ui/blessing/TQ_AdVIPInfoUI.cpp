/*
 * Fills a details page from the save: PoolAwake binds the fixed captions, and each Show reads the
 * level, bonuses and progress afresh.
 */
#include "ui/blessing/TQ_AdVIPInfoUI.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "framework/tool/GameTool.h"
#include "game/save/TQ_SaveInfo.h"
#include "ui/links/UiCalls.h"

ENGINE_COMPONENT(TQ_AdVIPInfoUI);

void TQ_AdVIPInfoUI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*Title, "AdVIPInfoTitle");
    ui::BindText(*Des, "AdVIPInfoDes");
    ui::BindText(*BaseAttack, "BaseAttack");
    ui::BindText(*BaseHp, "BaseHp");
}

void TQ_AdVIPInfoUI::Show() {
    ViewPage::Show();
    const TQ_SaveInfo& info = ui::Save();
    const TQ_AdVIPInfo& vip = info.AdVIPInfos;
    VIPLevel->SetText(vip.Level == 0 ? "VIP" : "VIP " + std::to_string(vip.Level));
    Attack->SetText(Lumo::GameTool::ToString(info.TotalAttack.AdVIPInfo, "p0", false));
    Hp->SetText(Lumo::GameTool::ToString(info.TotalHp.AdVIPInfo, "p0", false));
    // Returning here also protects the clamp below, whose upper bound would be -1 with an empty
    // list.
    if (vip.Level >= kTopLevel || vip.AdVIPTypes.empty()) {
        Progress->SetFillAmount(1);
        ui::BindText(*ProgressText, "Max");
        return;
    }
    const int row = std::clamp(vip.Level, 0, static_cast<int>(vip.AdVIPTypes.size()) - 1);
    // The divisor is at least 1, so a row with a count of 0 cannot divide by zero; the text still
    // prints the row's own count. Progress 3 of 12 fills a quarter of the bar.
    const int count = std::max(vip.AdVIPTypes[static_cast<std::size_t>(row)].Count, 1);
    Progress->SetFillAmount(static_cast<float>(vip.Progress) / static_cast<float>(count));
    ProgressText->SetText(std::to_string(vip.Progress) + "/" +
                          std::to_string(vip.AdVIPTypes[static_cast<std::size_t>(row)].Count));
}
