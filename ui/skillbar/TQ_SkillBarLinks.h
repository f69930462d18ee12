#pragma once
// What the skill bar asks of pages that it does not own. The main screen connects it when it is made;
// until then a tap on an empty slot goes nowhere. One per world: engine::Single<TQ_SkillBarLinks>().
#include <functional>

struct TQ_SkillBarLinks {
    // The Hero tab with its Skill sub-tab open (TQ_MainUI::SelectMenu(Hero), TQ_HeroUI::SelectMenu(Skill)).
    std::function<void()> OpenSkillPage;
};
