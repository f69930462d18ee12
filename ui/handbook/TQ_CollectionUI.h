#pragma once

// The handbook: the sets of items in three tabs, equipment, skills and partners. Sets that can be
// enhanced come first, and a dot on a tab, and on the upgrade panel's handbook shortcut, says that
// one can.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Node;
class Text;
class Toggle;
}  // namespace engine
class TQ_CollectionItem;

class TQ_CollectionUI : public Lumo::ViewPage {
public:
    // The handbook groups of the save record, in tab order.
    static constexpr std::array<std::string_view, 3> kGroups{"equip", "skill", "partner"};

    engine::Ref<engine::Text> Title, Equip, Pet, SKILL;
    std::vector<engine::Ref<engine::Node>> Content, Views, RedDots;
    std::vector<engine::Ref<engine::Toggle>> Btns;

    using ViewPage::Show;
    // Shows the page with every set redrawn, in the language now chosen.
    void Show() override;
    // Builds the rows, once; the page does it when it is made.
    void Init();
    // Re-evaluates every row and the dots.
    void RefreshUI();
    // The rows of a group, in the order the handbook lists them.
    const std::vector<engine::Ref<TQ_CollectionItem>>& Rows(std::string_view group) const;
    // Whether any set of any tab can be enhanced now.
    bool AnyEnhanceable() const { return _anyEnhanceable; }

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_CollectionUI, (Lumo::ViewPage),
                         (Title, Equip, Pet, SKILL, Content, Views, RedDots, Btns), (), ())

private:
    std::map<std::string, std::vector<engine::Ref<TQ_CollectionItem>>, std::less<>> _item;
    bool _built = false;
    bool _anyEnhanceable = false;
};
