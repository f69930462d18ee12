#pragma once
// The small information popup of a dungeon: its name and what it asks of the player.
#include <boost/describe.hpp>

#include <any>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Text;
}

class TQ_DungeonTipsUI : public Lumo::ViewPage {
public:
    engine::Ref<engine::Text> Title, Description;

    using ViewPage::Show;
    // The argument is the dungeon's index, 0 to 3; any other sets nothing.
    void Show(std::any obj) override;

    BOOST_DESCRIBE_CLASS(TQ_DungeonTipsUI, (Lumo::ViewPage), (Title, Description), (), ())
};
