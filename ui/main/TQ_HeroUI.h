#pragma once
// The hero tab's second bar: five sub-tabs (devil, skills, talents, relics, pacts), their red dots
// and the locks of the skill and pact sub-tabs. It reopens on the sub-tab used last.
#include <boost/describe.hpp>

#include <vector>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"
#include "ui/main/MenuType.h"

namespace engine {
class Node;
class Text;
class Toggle;
}  // namespace engine

class TQ_HeroUI : public Lumo::ViewPage {
public:
    // Overlay 0 locks the skill sub-tab, overlay 1 the pact sub-tab.
    std::vector<engine::Ref<engine::Node>> Locks;
    engine::Ref<engine::Node> InfoRedDots;
    std::vector<engine::Ref<engine::Node>> SkillRedDots;
    engine::Ref<engine::Node> TalentRedDots;
    engine::Ref<engine::Text> InfoText, SkillText, TalentText, RemainsText, ContractText;
    engine::Ref<engine::Toggle> Info, Skill, Talent, Remains, Contract;

    // Opens a sub-tab, running its handler even when it is already open.
    void SelectMenu(HeroMenuType type);
    void SetLock();
    // The sub-tab shown last.
    int Index() const { return _index; }

    using ViewPage::Show;
    // Also shows the sub-page of the sub-tab used last.
    void Show() override;
    // Also hides all five sub-pages.
    void Hide() override;
    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_HeroUI, (Lumo::ViewPage),
                         (Locks, InfoRedDots, SkillRedDots, TalentRedDots, InfoText, SkillText, TalentText,
                          RemainsText, ContractText, Info, Skill, Talent, Remains, Contract),
                         (), ())

private:
    engine::Toggle* SubTab(HeroMenuType type) const;
    void ShowSubPage(HeroMenuType type, bool shown);

    int _index = 0;
};
