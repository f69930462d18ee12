/*
 * Drops pieces on the enemies with paired tweens, one sideways and one downwards. A cast or tick
 * shows a piece at the start height, and the end of the downward tween triggers the effect, the
 * hiding and the strike. The callbacks hold references and test them on landing, since the skill
 * or the piece may be gone by then.
 */
#include "battle/skills/TQ_SkillDrops.h"

#include "battle/skills/SkillTargets.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/particles/particle_effect.h"
#include "engine/tween/tween.h"

namespace {

// Where every piece starts its fall, above the hero's feet.
constexpr engine::Vec3 kDropStart{0, 10, 0};
// The anvil glides out to here.
constexpr double kAnvilX = 5, kAnvilY = 1;

// The piece for a tick: the templates hold one for every tick, and a short array is used round.
engine::Node* PieceAt(const std::vector<engine::Ref<engine::Node>>& pieces, int tick) {
    if (pieces.empty()) return nullptr;
    // With three pieces, tick 4 uses piece 1. A piece can thus come round again while still
    // falling, so callers kill its tweens before reuse.
    return pieces[static_cast<std::size_t>(tick) % pieces.size()].Get();
}

void HideAll(const std::vector<engine::Ref<engine::Node>>& pieces) {
    for (const auto& piece : pieces) {
        if (piece) piece->SetActive(false);
    }
}

}  // namespace

void TQ_Skill3::Init() {
    TQ_SkillBase::Init();
    if (HasRow()) Invoke(std::string(kTickCall), kDropAfter, [this] { Drop(); });
}

void TQ_Skill3::Drop() {
    if (!Target) return;
    engine::Node& anvil = *Target;
    // A tween left over from an earlier fall would go on pulling the anvil away from its new
    // start.
    engine::tween::KillTweensOf(anvil);
    anvil.SetLocalPosition(kDropStart);
    ShowPiece(anvil);
    // The two eases bend the path: sideways starts fast and downwards starts slowly. Halfway
    // through the fall the anvil is at x 3.75 and y 7.75, three quarters of the way out but only a
    // quarter of the way down.
    engine::tween::LocalMoveX(anvil, kAnvilX, kFall).SetEase(engine::Ease::OutQuad);
    engine::Ref<TQ_Skill3> self = this;
    engine::tween::LocalMoveY(anvil, kAnvilY, kFall).SetEase(engine::Ease::InQuad).OnComplete([self] {
        if (TQ_Skill3* skill = self.Get()) skill->Land();
    });
}

void TQ_Skill3::Land() {
    // Effect and hiding sit inside the strike, so they run once for each enemy struck and not at
    // all when the list is empty.
    battle::skills::StrikeEachByPosition([this](TQ_EnemyBase& enemy) {
        if (Ps && Target) PlayAt(*Ps, Target->Position());
        if (Target) HidePiece(*Target);
        Strike(enemy);
    });
}

void TQ_Skill5::Init() {
    TQ_SkillBase::Init();
    StartRowTicks(0, Row().DamageTime, [this] { Attack(); });
    HideAll(Target);
}

void TQ_Skill5::Attack() {
    engine::Node* piece = PieceAt(Target, _count);
    if (piece) engine::tween::KillTweensOf(*piece);
    TQ_EnemyBase* target = battle::skills::NextInChain(Here(), _enemy);
    if (piece && target && InReach(*target)) {
        ShowPiece(*piece);
        // Recorded at the aim, not at the landing, so the next tick picks another enemy while this
        // piece is still in the air.
        _enemy.push_back(TQ_EnemyTarget::Of(*target));
        piece->SetLocalPosition(kDropStart);
        double x = target->GetNode().Position().x;
        // Only the landing spot shifts: a target at x 3 gets its piece at x 8, yet the hit still
        // goes to that target.
        if (AimOffset() != engine::Vec3{0, 0, 0}) x += kWalkingLead;
        engine::tween::MoveX(*piece, x, kFall).SetEase(engine::Ease::OutQuad);
        engine::Ref<TQ_Skill5> self = this;
        engine::Ref<engine::Node> falling = piece;
        // A copy for the callback, because later ticks add to _enemy before this piece lands.
        const TQ_EnemyTarget aimed = _enemy.back();
        engine::tween::LocalMoveY(*piece, 0, kFall)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([self, falling, aimed] {
                TQ_Skill5* skill = self.Get();
                engine::Node* landed = falling.Get();
                if (!skill || !landed) return;
                HidePiece(*landed);
                if (skill->Ps) PlayAt(*skill->Ps, landed->Position());
                skill->Strike(aimed);
            });
    }
    // Counted even when nothing fell, and last, after _count has chosen the piece.
    CountRowTick();
}

void TQ_Skill10::Init() {
    TQ_SkillBase::Init();
    HideAll(Target);
    StartRowTicks(0, Row().DamageTime, [this] { Attack(); });
}

void TQ_Skill10::Attack() {
    if (engine::Node* piece = PieceAt(Target, _count)) {
        ShowPiece(*piece);
        engine::tween::KillTweensOf(*piece);
        piece->SetLocalPosition(kDropStart);
        engine::tween::LocalMoveX(*piece, engine::RandomFloat(kLandNearest, kLandFarthest), kFall)
            .SetEase(engine::Ease::OutQuad);
        engine::Ref<TQ_Skill10> self = this;
        engine::Ref<engine::Node> falling = piece;
        // The height varies too: a piece ends between 2 below and 2 above its parent's level, 5 to
        // 7 out.
        engine::tween::LocalMoveY(*piece, engine::RandomFloat(-kLandSpread, kLandSpread), kFall)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([self, falling] {
                TQ_Skill10* skill = self.Get();
                engine::Node* landed = falling.Get();
                if (skill && landed) skill->Land(*landed);
            });
    }
    CountRowTick();
}

void TQ_Skill10::Land(engine::Node& piece) {
    if (Ps) PlayAt(*Ps, piece.Position());
    HidePiece(piece);
    // Distance plays no part: each landing hits the whole list, so three landed pieces mean three
    // hits on an enemy present throughout. Enemies that arrive during the strike are spared,
    // unlike in TQ_Skill3::Land.
    battle::skills::StrikeEachOnce([this](TQ_EnemyBase& enemy) { Strike(enemy); });
}

ENGINE_COMPONENT(TQ_Skill3);
ENGINE_COMPONENT(TQ_Skill5);
ENGINE_COMPONENT(TQ_Skill10);
ENGINE_COMPONENT(TQ_Skill8);
ENGINE_COMPONENT(TQ_Skill11);
ENGINE_COMPONENT(TQ_Skill12);
