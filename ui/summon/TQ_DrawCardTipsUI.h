#pragma once

// The probability table of a kind's summon: the chance of each of the seven qualities at a summon
// level, opened at the kind's current level and stepped through the levels with Left and Right.

#include <any>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"
#include "game/save/TQ_ConstInfo.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
struct DrawCardConfigData;

class TQ_DrawCardTipsUI : public Lumo::ViewPage {
public:
    static constexpr int kQualities = 7;
    // The weights are parts per million.
    static constexpr float kWeightScale = 1000000.0f;

    engine::Ref<engine::Text> Title, LevelText, Level, Des1, Des2;
    // Position i is quality i + 1: white, green, blue, purple, orange, cyan, red.
    std::vector<engine::Ref<engine::Text>> Qualitys, Probabilitys;
    engine::Ref<engine::Button> Left, Right;

    using ViewPage::Show;
    // `obj` is the summon type (an int) whose table to show, at its current summon level.
    void Show(std::any obj) override;
    // Writes the seven chances of the shown row.
    void RefreshUI();

    // The chance of quality 1 to 7 in a row, as a fraction.
    static float Chance(const DrawCardConfigData& row, int quality);
    int ShownLevel() const { return _level; }

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_DrawCardTipsUI, (Lumo::ViewPage),
                         (Title, LevelText, Level, Des1, Des2, Qualitys, Probabilitys, Left, Right), (), ())

private:
    void StepLevel(int step);

    SummonType _type = SummonType::equip;
    int _level = 0;
    const DrawCardConfigData* _drawCard = nullptr;
};
