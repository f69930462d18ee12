/*
 * Fills in what the shared fighter leaves open, reading a pet's rate and damage from its saved
 * record and dressing it in a pooled skin.
 */
#include "battle/fighters/TQ_PetBase.h"

#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "battle/shots/TQ_Weapons.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/save/TQ_SaveInfo.h"

const TQ_PetInfo& TQ_PetBase::Info() const {
    return battle::Save().PetInfos.at(static_cast<std::size_t>(_info));
}

// Needs SetInfo first, since the record chooses the skin. An index without a skin leaves the pet
// undressed, and its shots then start from its own node.
void TQ_PetBase::SetPetPre() {
    int index = Info().Index;
    const auto& skins = battle::Level().PetPres;
    if (index < 0 || index >= static_cast<int>(skins.size()) || !skins[index]) return;
    Lumo::PoolBase* skin =
        Lumo::PoolMgr::GetPoolPre("Pet" + std::to_string(index), *skins[index], false, &GetNode());
    if (skin) skin->GetNode().SetLocalPosition({0, 0, 0});
    _petPre = skin;
    _weaponPos = GetNode().Find("WeaponPos");
}

void TQ_PetBase::EnqueueSelf() {
    if (Lumo::PoolBase* skin = _petPre.Get()) {
        _petPre.Reset();
        skin->EnqueueSelf();
    }
    Lumo::PoolBase::EnqueueSelf();
}

TQ_WeaponBase* TQ_PetBase::GetWeapon() {
    return Lumo::PoolMgr::GetPoolPre<TQ_PetWeapon>(nullptr, true);
}

float TQ_PetBase::GetAttackSpeed() {
    // The bonus is a fraction: a rate of 2 with a bonus of 0.5 gives 3 attacks a second.
    return Info().PetAttackSpeed * (1 + TQ_CalculateInfo::CalculatePetAttackSpeed());
}

std::string TQ_PetBase::GetDamage() {
    return Lumo::GameTool::ProductString(TQ_CalculateInfo::CalculateDamage(), Info().PetAttack);
}

ENGINE_COMPONENT(TQ_PetBase);
