#pragma once

// The popup of what a summon gave: one cell per chip drawn, revealed one after another with a sound,
// a scale-in and, for the high qualities, a shake of the panel. A tap after the first half second
// shows the rest at once. When the reveal ends the popup can be closed, or the same kind summoned
// again for gems. Other rewards use it as a plain list (IsShowSummonBtn off).

#include <any>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "framework/view/ViewPage.h"
#include "game/save/TQ_ConstInfo.h"

namespace engine {
class Button;
class Node;
class Scrollbar;
class Text;
struct Sprite;
}  // namespace engine
class TQ_SummonItem;

class TQ_SummonResultUI : public Lumo::ViewPage,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler {
public:
    static constexpr double kSkipAfterSeconds = 0.5;
    static constexpr double kRevealStepSeconds = 0.1;
    // From this cell on the list keeps its newest row in view.
    static constexpr int kScrollFromCell = 28;
    static constexpr double kPanelX = 0, kPanelY = 220;

    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::Node> Content, Close, SkipCatcher;
    engine::Ref<engine::Button> CloseBtn, Summon11Btn, Summon35Btn;
    engine::Ref<engine::Text> Title, Summon11, Summon35;
    // Whether the summon-again buttons come up when the reveal ends; every Show sets it.
    bool IsShowSummonBtn = true;

    using ViewPage::Show;
    // `obj` is the summon type (an int).
    void Show(std::any obj) override;
    // Adds one hidden cell, after those already there.
    void CreateSummonItem(int index, int quality, const engine::Sprite* icon, std::function<void(int)> call);
    // Starts the reveal of every cell.
    void PlayAnim();
    // Closes the popup and gives every cell back.
    void Hide() override;

    bool IsRevealing() const;
    const std::vector<engine::Ref<TQ_SummonItem>>& Items() const { return _items; }
    SummonType Type() const { return _type; }

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_SummonResultUI, (Lumo::ViewPage),
                         (scrollbar, Content, Close, SkipCatcher, CloseBtn, Summon11Btn, Summon35Btn, Title,
                          Summon11, Summon35, IsShowSummonBtn),
                         (), ())

private:
    engine::Routine Reveal();
    void RevealCell(TQ_SummonItem& cell);
    void Shake();
    void EndReveal();
    void Skip();
    void SummonAgain(int count, std::string_view gems);
    void GiveBackCells();
    engine::Node* Panel() const;

    std::vector<engine::Ref<TQ_SummonItem>> _items;
    SummonType _type = SummonType::equip;
    engine::RoutineHandle _reveal;
    engine::Tween _skipTimer;
    bool _isSkip = false;
};
