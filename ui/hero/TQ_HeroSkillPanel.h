#pragma once

// What both hero pages show of one hero: its active skill (icon, name, description, the level that
// opens it) and its passive bonuses as cells, with a description box for the tapped bonus.

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "framework/view/ViewPage.h"
#include "ui/hero/TQ_HeroSkillItem.h"

struct TQ_HeroInfo;

class TQ_HeroSkillPanel : public Lumo::ViewPage {
public:
    engine::Ref<engine::Image> SkillIcon;
    engine::Ref<engine::Text> SkillName, SkillDes, Unlock;
    engine::Ref<engine::Node> SkillContent;
    engine::Ref<engine::Node> SkillDesObj;
    engine::Ref<engine::Text> SkillValue, SkillUnlock2, SkillUnlock3;

    // Shows the box of the bonus: its value, and the level that opens it while it is locked.
    void OpenSkillDesObj(TQ_HeroSkillItem& cell);
    void CloseSkillDesObj();
    // A close button of the description box is wired with action="CloseSkillDes".
    bool OnAction(std::string_view action) override;

    const std::vector<engine::Ref<TQ_HeroSkillItem>>& SkillItems() const { return _skillItems; }

    BOOST_DESCRIBE_CLASS(TQ_HeroSkillPanel, (Lumo::ViewPage),
                         (SkillIcon, SkillName, SkillDes, Unlock, SkillContent, SkillDesObj, SkillValue,
                          SkillUnlock2, SkillUnlock3),
                         (), ())

protected:
    // The skill header and the bonus cells of the hero, rebuilt.
    void DrawHeroSkills(const TQ_HeroInfo& hero);

private:
    void DrawSkillHeader(const TQ_HeroInfo& hero);
    void RebuildBonusCells(const TQ_HeroInfo& hero);

    std::vector<engine::Ref<TQ_HeroSkillItem>> _skillItems;
};
