#pragma once
// Shown during a dungeon run: what the dungeon asks of the player, and the button to run away.
#include <boost/describe.hpp>

#include <any>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class TQ_DungeonUI : public Lumo::ViewPage {
public:
    engine::Ref<engine::Text> DungeonDes, Challenge, runAway;
    engine::Ref<engine::Button> runAwayBtn;

    using ViewPage::Show;
    // The argument is the dungeon type as an int.
    void Show(std::any obj) override;
    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_DungeonUI, (Lumo::ViewPage), (DungeonDes, Challenge, runAway, runAwayBtn), (), ())
};
