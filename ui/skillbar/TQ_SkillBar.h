#pragma once
// The skill bar of the battle screen, on the upgrade panel: one button per skill slot and the
// auto-cast switch. A slot is locked (a tap says how it opens), open and empty (a tap goes to the skill
// page) or holds an equipped skill (a tap casts it). A cast keeps its slot busy, with the in-use
// overlay shown, for the skill's lifetime, and then for its cooldown while the cooldown fill empties;
// then the slot is ready again, and with auto-cast on the skill is cast again at once.
//
// One object for the whole run, taken from its pool into the upgrade panel. It answers the fight's
// call to take every live skill back at each fight transition (TQ_LevelPages::RefreshSkill).
//
// Every slot button has three children: "cd" (the cooldown fill), "icon" and "mask" (in use).
#include <boost/describe.hpp>

#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
class TQ_SaveInfo;
class TQ_SkillBase;
struct TQ_SkillInfo;

class TQ_SkillBar : public Lumo::PoolBase {
public:
    // A saved slot entry that holds no skill.
    static constexpr int kEmptySlot = -1;

    std::vector<engine::Ref<engine::Button>> Skills;
    engine::Ref<engine::Button> AutoSkill;
    engine::Ref<engine::Text> AutoSkillText;

    // The bar once it has been made; nullptr before.
    static TQ_SkillBar* Find();

    void PoolAwake() override;

    // Rebinds every slot to what the saved slots hold, then the auto-cast switch; the skill pages
    // call it after a skill is equipped or replaced.
    void RefreshSkillUI();
    // The switch's look; with auto-cast on, casts every equipped skill that is ready.
    void RefreshAutoSkill();
    // Casts the skill of a slot after `delay` seconds of game time (at once for 0), if the slot is
    // ready and holds a skill by then.
    void SkillListener(int index, float delay);
    // Takes and starts the skill object of a record under the hero; its lifetime in seconds, or a
    // negative number when nothing was cast.
    float CreateSkill(const TQ_SkillInfo& info);
    // Forgets a skill object that has gone back to its pool.
    void RemoveSkill(TQ_SkillBase& skill);
    // Takes every live skill back and makes every slot ready again, without its cooldown; with
    // auto-cast on, each equipped skill is cast `time` seconds later. Casts scheduled earlier still
    // come, and find their slot busy.
    void RefreshSkill(float time);

    // The live skill objects, in the order they were cast.
    const std::vector<engine::Ref<TQ_SkillBase>>& LiveSkills() const { return _skills; }

    BOOST_DESCRIBE_CLASS(TQ_SkillBar, (Lumo::PoolBase), (Skills, AutoSkill, AutoSkillText), (), ())

private:
    struct Slot {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> frame, cd, icon;
        engine::Ref<engine::Node> mask;
    };

    void FindSkillParts();
    void BindSlot(int index);
    void Cast(int index);
    void StartCooldown(int index, float seconds);
    // The slot's entry in the saved slots; kEmptySlot also for a locked slot.
    int Entry(int index) const;
    bool IsOpen(int index) const;

    std::vector<Slot> _slots;
    std::vector<engine::Ref<TQ_SkillBase>> _skills;
    // The running lifetime timers.
    std::vector<engine::Tween> _seq;
    TQ_SaveInfo* _info = nullptr;
};
