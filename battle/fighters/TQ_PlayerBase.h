#pragma once
// The hero: one object for the whole run. It stands still while it shoots and walks right when
// nothing is in reach, stepping the background and sliding the camera. It can fire a second and a
// third shot an attack, regenerates every second, and its death loses the fight.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "battle/camera/TQ_BgCtr.h"
#include "battle/fighters/TQ_CharacterBase.h"

namespace engine {
class SkeletonAnimation;
}
namespace Lumo {
class HPmask;
class HarmText;
}  // namespace Lumo
class TQ_PetBase;

class TQ_PlayerBase : public TQ_CharacterBase {
public:
    // One skin per hero; only the current hero's is active.
    std::vector<engine::Ref<engine::SkeletonAnimation>> Anims;
    // Added to every hero shot's damage.
    std::string TextAttack = "0";
    // Shown while the attack-speed skill runs.
    engine::Ref<engine::Node> Fire;
    // The pet slots, indexed like the saved pet slots.
    std::vector<engine::Ref<engine::Node>> PetPos;
    // Walking speed in units a second.
    float Speed = 2;

    void PoolAwake() override;
    void SetIsPlayAnim(bool isPlayAnim, AnimState state) override;
    void Move() override;
    void PreparatoryAttack() override;
    void Attack() override;
    TQ_WeaponBase* GetWeapon() override;
    float GetAttackSpeed() override;
    std::string GetDamage() override;

    // Shows the current hero's skin (the hero page calls it when the hero changes).
    void SetAnim();
    // Rebuilds the pets from the saved slots.
    void SetPet();
    // A hit equal to the remaining hit points leaves the hero alive at 0; only a larger one kills.
    void Harm(const std::string& value, bool isCrit);
    // Full heal and revive; the maximum is recomputed from the stat formulas.
    void AddHp();
    void AddHp(const std::string& value);
    // The pets' shot damage together, or the hero's own when they have none.
    std::string GetAllPetAttack();
    bool GetIsDie() const { return _isDie; }

    const std::string& Hp() const { return _hp; }
    const std::string& MaxHp() const { return _maxHp; }
    const std::vector<engine::Ref<TQ_PetBase>>& Pets() const { return _pets; }
    // Where the background takes its next step.
    double StepMark() const { return _target; }

    BOOST_DESCRIBE_CLASS(TQ_PlayerBase, (TQ_CharacterBase), (Anims, TextAttack, Fire, PetPos, Speed), (), ())

private:
    void SlideCamera(double x, double seconds);

    double _target = TQ_BgCtr::kStep;
    engine::Ref<engine::Node> _harmObj;
    bool _isCamera = false;
    engine::Ref<Lumo::HPmask> _hPmask;
    std::string _hp = "0", _maxHp = "0";
    bool _isDie = false;
    std::vector<engine::Ref<TQ_PetBase>> _pets;
    engine::Ref<Lumo::HarmText> _harm;
};
