/*
 * Shows one row of a summon kind's draw table as percentages. Show picks the kind and the starting
 * level, and StepLevel then checks the range, sets the row pointer and calls RefreshUI. The two
 * arrow buttons go through the same StepLevel, with -1 and 1.
 */
#include "ui/summon/TQ_DrawCardTipsUI.h"

#include <fmt/format.h>

#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/summon/TQ_SummonCtr.h"
#include "game/tables/ItemRecords.h"
#include "ui/links/UiCalls.h"

ENGINE_COMPONENT(TQ_DrawCardTipsUI);

void TQ_DrawCardTipsUI::PoolAwake() {
    ViewPage::PoolAwake();
    // Positions count from 0 and qualities from 1, so position 0 takes the key Quality1 and the
    // colour of quality 1.
    for (int i = 0; i < static_cast<int>(Qualitys.size()); ++i) {
        if (!Qualitys[i]) continue;
        ui::BindText(*Qualitys[i], fmt::format("Quality{}", i + 1));
        Qualitys[i]->SetColor(TQ_SpriteCtr::QualityColor(i + 1));
    }
    if (Title) ui::BindText(*Title, "Probability");
    if (LevelText) ui::BindText(*LevelText, "Level");
    if (Des1) ui::BindText(*Des1, "ProbabilityDes1");
    if (Des2) ui::BindText(*Des2, "ProbabilityDes2");
    Left->onClick.AddListener([this] { StepLevel(-1); });
    Right->onClick.AddListener([this] { StepLevel(1); });
}

void TQ_DrawCardTipsUI::Show(std::any obj) {
    ViewPage::Show(obj);
    // An argument that is not an int from 0 to 2 leaves the kind and level of the last showing in
    // place.
    if (const int* type = std::any_cast<int>(&obj); type && *type >= 0 && *type <= 2) {
        _type = static_cast<SummonType>(*type);
        const auto& rows = TQ_SummonCtr::DrawRows(_type);
        // A level past the table shows its last row, where summon levels stop.
        _level = rows.empty()
                     ? 0
                     : std::clamp(TQ_SummonCtr::SummonLevel(_type), 0, static_cast<int>(rows.size()) - 1);
    }
    // A step of 0 draws the current level without moving.
    StepLevel(0);
}

void TQ_DrawCardTipsUI::StepLevel(int step) {
    const auto& rows = TQ_SummonCtr::DrawRows(_type);
    const int next = _level + step;
    // A step past either end is ignored: with 10 rows, level 9 plus 1 is refused and the shown row
    // stays.
    if (next < 0 || next >= static_cast<int>(rows.size())) return;
    _level = next;
    // Keeps a pointer to the row, not a copy, so it relies on the table staying in place.
    _drawCard = &rows[static_cast<std::size_t>(_level)];
    if (Level) Level->SetText(std::to_string(_level + 1));
    RefreshUI();
}

float TQ_DrawCardTipsUI::Chance(const DrawCardConfigData& row, int quality) {
    // The order must follow the quality numbers, white as 1 to red as 7, because quality - 1 is
    // the index.
    const int weights[kQualities] = {row.whiteWeight,  row.greenWeight, row.blueWeight, row.purpleWeight,
                                     row.orangeWeight, row.cyanWeight,  row.redWeight};
    // A weight of 25000 gives 0.025, which RefreshUI prints as 2.5000%.
    return quality >= 1 && quality <= kQualities ? static_cast<float>(weights[quality - 1]) / kWeightScale
                                                 : 0.0f;
}

void TQ_DrawCardTipsUI::RefreshUI() {
    if (!_drawCard) return;
    for (int i = 0; i < static_cast<int>(Probabilitys.size()) && i < kQualities; ++i) {
        if (Probabilitys[i])
            Probabilitys[i]->SetText(fmt::format("{:.4f}%", Chance(*_drawCard, i + 1) * 100));
    }
}
