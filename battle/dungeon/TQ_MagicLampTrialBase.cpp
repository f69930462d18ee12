#include "battle/dungeon/TQ_MagicLampTrialBase.h"

#include "battle/dungeon/TQ_DungeonPages.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "framework/feedback/HPmask.h"
#include "framework/tool/GameTool.h"
#include "game/save/TQ_SaveInfo.h"

ENGINE_COMPONENT(TQ_MagicLampTrialBase);

using Lumo::GameTool;

void TQ_MagicLampTrialBase::Initialize() {
    TQ_EnemyBase::Initialize();
    _totalDamage.assign(1, '0');  // "0", written so that GCC 12 at -O2 sees its length
}

engine::Vec3 TQ_MagicLampTrialBase::GetAttackPos() {
    return GetNode().Position() + Offset;
}

void TQ_MagicLampTrialBase::Refill(std::string hp, std::string damage, float fireRange) {
    _hp = hp;
    _maxHp = std::move(hp);
    _damage = std::move(damage);
    _fireRange = fireRange;
    _isDie = false;
}

// The whole hit counts once towards the trial's damage and its best record, whatever part of it
// passes on to the next difficulty.
void TQ_MagicLampTrialBase::Harm(const std::string& value, bool isCrit) {
    _value = value;
    _totalDamage = GameTool::AdditionString(_totalDamage, value, 1);
    std::string& best = battle::Save().MagicLampTrial_HighestRecord;
    if (GameTool::IsOrReduceStrings(_totalDamage, best)) best = _totalDamage;
    CallDungeonPage(engine::Single<TQ_DungeonPages>().SetLampFill, _hPmask ? _hPmask->Progress : 1.0f);
    TQ_EnemyBase::Harm(value, isCrit);
}

void TQ_MagicLampTrialBase::Die() {
    if (_hPmask) _hPmask->Init();
    _superfluousDamage = GameTool::AdditionString(_value, _hp, 0);
    if (!battle::Level().UpgradeMagicLampTrial(*this)) return;
    _value = _superfluousDamage;
    TQ_EnemyBase::Harm(_superfluousDamage, false);
}
