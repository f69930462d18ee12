#pragma once
// A pet rides in its slot under the hero and shoots by itself; it plays no poses of its own and
// keeps shooting while the hero is dead.
#include <boost/describe.hpp>

#include <string>

#include "battle/fighters/TQ_CharacterBase.h"

struct TQ_PetInfo;

class TQ_PetBase : public TQ_CharacterBase {
public:
    void EnqueueSelf() override;
    TQ_WeaponBase* GetWeapon() override;
    float GetAttackSpeed() override;
    std::string GetDamage() override;

    // Dresses the pet in its skin, taken under the key "Pet" and its index.
    void SetPetPre();
    // Which saved pet this is: a position in the saved pet records.
    void SetInfo(int petInfoIndex) { _info = petInfoIndex; }
    const TQ_PetInfo& Info() const;

    BOOST_DESCRIBE_CLASS(TQ_PetBase, (TQ_CharacterBase), (), (), ())

private:
    int _info = 0;
    engine::Ref<Lumo::PoolBase> _petPre;
};
