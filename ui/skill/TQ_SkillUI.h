#pragma once

// The hero tab's Skill sub-page: every skill as a cell, the equipped skill slots, enhance-all and a
// way to the Summon tab. A tap on a cell or on a filled slot opens the skill's detail; a locked slot
// says what opens it. The slots feed the battle's skill bar.

#include <vector>

#include <boost/describe.hpp>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/view/ViewPage.h"
#include "ui/skill/TQ_SkillItem.h"

class TQ_SkillUI : public Lumo::ViewPage {
public:
    engine::Ref<TQ_SkillItem> SkillItem;
    engine::Ref<engine::Node> RedDot;
    std::vector<engine::Ref<engine::Node>> SkillRedDots;
    engine::Ref<engine::Text> Title, ToSummon, EnhanceAll, Attack, OwnedEffect, TotalOwnAttribute;
    engine::Ref<engine::Button> ToSummonBtn, EnhanceAllBtn;
    engine::Ref<engine::Node> Content;
    std::vector<engine::Ref<engine::Image>> CurSkills, CurSkillBgs;
    std::vector<engine::Ref<engine::Button>> ReplaceSkills;

    void RefreshUI();
    // The cells, then the slots and the dot of an empty slot.
    void RefreshCurSkillsUI();
    void OnClick(TQ_SkillItem& item);
    // Opens the next slot when its step is met; at most one a call.
    void SetLock();
    void AddSkillIndex();
    // The skill waits for the slot to replace.
    void SetReplaceSkills(int index);
    // The battle screen's skill bar redraws its slots from the saved ones.
    static void RefreshSkillBar();
    // Redraws the slots when the page has been made.
    static void RefreshIfMade();

    const std::vector<engine::Ref<TQ_SkillItem>>& Items() const { return _items; }
    bool ReplaceRowShown() const;

    using ViewPage::Show;
    void Show() override;
    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_SkillUI, (Lumo::ViewPage),
                         (SkillItem, RedDot, SkillRedDots, Title, ToSummon, EnhanceAll, Attack, OwnedEffect,
                          TotalOwnAttribute, ToSummonBtn, EnhanceAllBtn, Content, CurSkills, CurSkillBgs,
                          ReplaceSkills),
                         (), ())

private:
    void PressSlot(int slot);
    void ReplaceSlot(int slot);
    engine::Node* ReplaceRow() const;

    std::vector<engine::Ref<TQ_SkillItem>> _items;
    int _replaceSkill = -1;
};
