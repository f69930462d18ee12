/*
 * Turns the attribute texts of a save record into the hero's final numbers. Values that can
 * outgrow a float stay decimal strings and go through GameTool's string arithmetic, while rates
 * and chances are parsed to float or double. The overloads that take a record hold the formulas;
 * those without one pass the current record and, where needed, the current speed buff or a random
 * draw, so the manager's Info must be set before they are called. Damage alone keeps its last
 * result, in a memo that belongs to the world.
 */
#include "game/calc/TQ_CalculateInfo.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "framework/tool/GameTool.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"

namespace {

using Lumo::GameTool;

// The values index UpgradeInfos directly, so their order has to match the order of the record's
// rows.
enum Upgrade { kAttack, kHp, kRecover, kCrit, kCritDmg, kAttackSpeed, kDoubleShots, kTripleShots };

// A row beyond the end of the record's list reads as "0". That text is static because the function
// returns a reference, which must outlive the call.
const std::string& U(const TQ_SaveInfo& info, Upgrade row) {
    static const std::string kNone = "0";
    return static_cast<std::size_t>(row) < info.UpgradeInfos.size() ? info.UpgradeInfos[row].Value : kNone;
}

// Shares are added to each other, not compounded: "1" with 0.2 and 0.3 comes to 1.5, where
// compounding would give 1.56.
std::string Sum(std::string_view first, std::initializer_list<std::string_view> rest) {
    std::string sum(first);
    for (std::string_view part : rest) sum = GameTool::AdditionString(sum, part, 1);
    return sum;
}

// Starts from the first value and not from "0", so a single entry comes back exactly as stored.
// The keys play no part in the sum.
std::string ResearchSum(const TQ_StudyValues& values) {
    if (values.empty()) return "0";
    std::string sum = values.begin()->second;
    for (auto value = std::next(values.begin()); value != values.end(); ++value)
        sum = GameTool::AdditionString(sum, value->second, 1);
    return sum;
}

// The last damage and the inputs it came from. Shots fire far more often than the record changes,
// and a shot whose inputs are all unchanged takes the same result without the dozen big-number
// operations. One per world.
struct DamageMemo {
    static constexpr std::size_t kMostInputs = 48;
    std::array<std::string, kMostInputs> inputs;
    std::size_t count = 0;
    std::string result;
};

// The texts that the damage is made of, in a fixed order; empty when there are too many to keep.
std::span<const std::string_view> DamageInputs(const TQ_SaveInfo& info,
                                               std::array<std::string_view, DamageMemo::kMostInputs>& out) {
    const TotalAttackType& attack = info.TotalAttack;
    // Each text that DamageOf reads must be listed here or among the research values below. One
    // left out could change without the memo noticing, and the old damage would be returned.
    const std::array<std::string_view, 12> fixed{U(info, kAttack),          info.CollectionIntensify.ATK,
                                                 attack.BaseAttackProp,     attack.Weapon_TakeAttribute,
                                                 attack.OwnAttribute_Equip, attack.OwnAttribute_Pet,
                                                 attack.OwnAttribute_Skill, attack.OwnAttribute_HeroSkill,
                                                 attack.Talent_Value,       attack.Blessings,
                                                 attack.AdVIPInfo,          info.CollectionIntensify.ATK_P};
    // Twelve fixed texts leave room for 36 research values; with 37 the list comes back empty and
    // the memo is bypassed.
    if (fixed.size() + attack.Study_Value.size() > out.size()) return {};
    std::size_t count = std::copy(fixed.begin(), fixed.end(), out.begin()) - out.begin();
    // These are views into the record, valid only while its strings stay unchanged.
    for (const auto& [index, value] : attack.Study_Value) out[count++] = value;
    return {out.data(), count};
}

bool Same(const DamageMemo& memo, std::span<const std::string_view> inputs) {
    // An empty list means too many inputs to compare, so it must never match: the memo then holds
    // a count of 0 too, and without this test an outdated result would pass. The counts are
    // compared because slots past memo.count may hold texts from an earlier, longer list.
    return !inputs.empty() && memo.count == inputs.size() &&
           std::equal(inputs.begin(), inputs.end(), memo.inputs.begin());
}

// Three factors: (upgrade + flat bonus) × (1 + BaseAttackProp) × (1 + the sum of all other
// shares). With 100, 20, 0.5 and shares of 0.2 and 0.3 this is 120 × 1.5 × 1.5 = 270. A share
// moved from one factor to another changes the result.
std::string DamageOf(const TQ_SaveInfo& info) {
    const TotalAttackType& attack = info.TotalAttack;
    const std::string bonus = Sum(
        "1", {attack.Weapon_TakeAttribute, attack.OwnAttribute_Equip, attack.OwnAttribute_Pet,
              attack.OwnAttribute_Skill, attack.OwnAttribute_HeroSkill, attack.Talent_Value, attack.Blessings,
              attack.AdVIPInfo, info.CollectionIntensify.ATK_P, ResearchSum(attack.Study_Value)});
    const std::string base = GameTool::AdditionString(U(info, kAttack), info.CollectionIntensify.ATK, 1);
    const std::string factor = GameTool::AdditionString(attack.BaseAttackProp, "1", 1);
    return GameTool::ProductString(GameTool::ProductString(base, factor), bonus);
}

template <class Number>
Number Parse(std::string_view text) {
    // from_chars leaves the number untouched when it fails, so the zero set here is the result for
    // empty or unreadable text. Parsing stops at the first character that doesn't fit, and a
    // leading space or plus sign counts as unreadable.
    Number number{};
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}
float AsFloat(std::string_view text) {
    return Parse<float>(text);
}
double AsDouble(std::string_view text) {
    return Parse<double>(text);
}

// Attack speed as text for a big-number product: at most seven significant digits, no exponent.
std::string SpeedText(float speed) {
    // NaN, infinities and negative speeds have no usable text for the product, so they count as
    // zero.
    if (!std::isfinite(speed) || speed < 0) return "0";
    std::string text = fmt::format("{:.7g}", speed);
    // The general format switches to an exponent below 0.0001 and from ten million up: 0.00002
    // comes out as 2e-05, and is written again as 0.0000200.
    if (text.find_first_of("eE") != std::string::npos) text = fmt::format("{:.7f}", speed);
    return text;
}

const TQ_SaveInfo& Current() {
    return *TQ_Mgr::Instance().Info;
}
float CurrentBuff() {
    return engine::Single<TQ_AttackSpeedBuff>().AttackSpeed;
}

}  // namespace

std::string TQ_CalculateInfo::CalculateDamage(const TQ_SaveInfo& info) {
    engine::World* world = engine::World::Current();
    // The memo lives in the world, so without one the damage is worked out in full on each call.
    if (!world) return DamageOf(info);
    DamageMemo& memo = world->Single<DamageMemo>();
    std::array<std::string_view, DamageMemo::kMostInputs> buffer;
    std::span<const std::string_view> inputs = DamageInputs(info, buffer);
    if (Same(memo, inputs)) return memo.result;
    memo.result = DamageOf(info);
    // When there were too many inputs this stores 0, and the next call computes again.
    memo.count = inputs.size();
    // Copies the characters into the memo's own strings. Kept views would follow the record, and a
    // changed text could be compared with itself.
    std::copy(inputs.begin(), inputs.end(), memo.inputs.begin());
    return memo.result;
}

// (upgrade + flat bonus) × (1 + the sum of shares): 200, 50 and shares of 0.4 in all give 250 ×
// 1.4 = 350. Damage has a separate middle factor; this has none.
std::string TQ_CalculateInfo::CalculateHp(const TQ_SaveInfo& info) {
    const TotalHpType& hp = info.TotalHp;
    const std::string bonus =
        Sum("1", {hp.Armor_TakeAttribute, hp.OwnAttribute_Equip, hp.OwnAttribute_HeroSkill, hp.Talent_Value,
                  hp.AdVIPInfo, info.CollectionIntensify.HP_P, ResearchSum(hp.Study_Value)});
    return GameTool::ProductString(GameTool::AdditionString(U(info, kHp), info.CollectionIntensify.HP, 1),
                                   bonus);
}

float TQ_CalculateInfo::CalculateAttackSpeed(const TQ_SaveInfo& info, float skillBuff) {
    // The buff joins the other shares before the multiplication: a talent of 0.2, ASPD of 0.1 and
    // a buff of 0.5 make 1.8, and a base speed of 2 becomes 3.6.
    return (AsFloat(info.TotalAttackSpeed.Talent_Value) + 1 + info.CollectionIntensify.ASPD + skillBuff) *
           AsFloat(U(info, kAttackSpeed));
}

std::string TQ_CalculateInfo::CalculateCombat(const TQ_SaveInfo& info, float skillBuff) {
    // Speed is turned into text to enter the string product. Damage 270 at speed 2 with 350 hit
    // points gives 540 + 350 = 890.
    return GameTool::AdditionString(
        GameTool::ProductString(CalculateDamage(info), SpeedText(CalculateAttackSpeed(info, skillBuff))),
        CalculateHp(info), 1);
}

std::string TQ_CalculateInfo::CalculateHpRecovery(const TQ_SaveInfo& info) {
    return U(info, kRecover);
}

bool TQ_CalculateInfo::CalculateCrit(const TQ_SaveInfo& info, float draw) {
    // The comparison is strict, so a chance of 0, or one that can't be parsed, fails for a draw of
    // 0 or more, and a draw of 0.25 misses a chance of 0.25.
    return draw < AsFloat(U(info, kCrit));
}
bool TQ_CalculateInfo::CalculateDoubleShots(const TQ_SaveInfo& info, float draw) {
    return draw < AsFloat(U(info, kDoubleShots));
}
bool TQ_CalculateInfo::CalculateTripleShots(const TQ_SaveInfo& info, float draw) {
    return draw < AsFloat(U(info, kTripleShots));
}

std::string TQ_CalculateInfo::CalculateCritDmg(const TQ_SaveInfo& info) {
    // No 1 is added here, so the upgrade row has to carry the whole base factor: 2 with bonuses of
    // 0.3 and 0.2 gives 2.5.
    return GameTool::AdditionString(U(info, kCritDmg),
                                    GameTool::AdditionString(info.TotalCritDmg.OwnAttribute_HeroSkill,
                                                             info.CollectionIntensify.CRI_ATK, 1),
                                    1);
}

std::string TQ_CalculateInfo::CalculateGoldAddition(const TQ_SaveInfo& info) {
    const TotalGoldAdditionType& gold = info.TotalGoldAddition;
    return Sum("1", {gold.OwnAttribute_HeroSkill, gold.Blessings, gold.Talent_Value});
}

float TQ_CalculateInfo::CalculatePetAttackSpeed(const TQ_SaveInfo& info) {
    return AsFloat(info.TotalPetAttackSpeed.Talent_Value) + info.CollectionIntensify.PA_ASPD;
}

std::string TQ_CalculateInfo::CalculateSkillDmg(const TQ_SaveInfo& info) {
    return Sum("1", {info.TotalSkillDmg.OwnAttribute_HeroSkill, info.TotalSkillDmg.Talent_Value});
}

float TQ_CalculateInfo::CalculateSlimeExpAdditionProp(const TQ_SaveInfo& info) {
    return AsFloat(info.TotalSlimeExpAdditionProp.Talent_Value) + 1;
}

std::string TQ_CalculateInfo::CalculateMissProp(const TQ_SaveInfo& info) {
    return info.TotalMissProp.Talent_Value;
}
std::string TQ_CalculateInfo::CalculateExpendRewardProp(const TQ_SaveInfo& info) {
    return info.TotalExpendRewardProp.Talent_Value;
}
std::string TQ_CalculateInfo::CalculateFightTimeProp(const TQ_SaveInfo& info) {
    return info.TotalFightTimeProp.Talent_Value;
}

double TQ_CalculateInfo::CalculatePickaxeChargeSpeed(const TQ_SaveInfo& info) {
    // Research raises the speed, so it divides the time: a sum of 0.25 gives 10 / 1.25 = 8
    // minutes.
    return kMinutesPerHoe / (1 + AsDouble(ResearchSum(info.TotalPickaxeChargeSpeed.Study_Value)));
}

int TQ_CalculateInfo::CalculatePickaxeLimit(const TQ_SaveInfo& info) {
    const std::string sum = ResearchSum(info.TotalPickaxeLimit.Study_Value);
    // from_chars for integers reads no fraction, so the text is cut at the point: "12.7" becomes
    // 12 and the limit 72. Without a point, find returns npos and substr keeps the whole text.
    std::string_view whole = std::string_view(sum).substr(0, sum.find('.'));
    // The largest sum to which the base limit can still be added without overflowing int.
    constexpr long long kMostResearch = std::numeric_limits<int>::max() - kBaseHoeLimit;
    long long researched = kMostResearch;
    auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), researched);
    // A sum too long for long long, or simply above the cap, counts as the cap, so the result
    // stops at the largest int.
    if (error != std::errc() || researched > kMostResearch) researched = kMostResearch;
    return static_cast<int>(researched) + kBaseHoeLimit;
}

float TQ_CalculateInfo::CalculateOreObtainAmount(const TQ_SaveInfo& info) {
    return 1 + AsFloat(ResearchSum(info.TotalOreObtainAmount.Study_Value));
}

float TQ_CalculateInfo::CalculateSkillCDProp(const TQ_SaveInfo& info) {
    // The share is taken off the whole: 0.2 leaves a factor of 0.8.
    return 1 - AsFloat(info.TotalSkillCDProp.Blessings);
}

double TQ_CalculateInfo::CalculateResearchSpeed(const TQ_SaveInfo& info) {
    // A research sum of 0.5 gives 1.5, so what takes 60 minutes takes 40.
    return 1 + AsDouble(ResearchSum(info.TotalResearchSpeed.Study_Value));
}

std::string TQ_CalculateInfo::CalculateDamage() {
    return CalculateDamage(Current());
}
std::string TQ_CalculateInfo::CalculateHp() {
    return CalculateHp(Current());
}
float TQ_CalculateInfo::CalculateAttackSpeed() {
    return CalculateAttackSpeed(Current(), CurrentBuff());
}
std::string TQ_CalculateInfo::CalculateCombat() {
    return CalculateCombat(Current(), CurrentBuff());
}
std::string TQ_CalculateInfo::CalculateHpRecovery() {
    return CalculateHpRecovery(Current());
}
bool TQ_CalculateInfo::CalculateCrit() {
    // Each call draws anew, so ask once per shot and keep the answer; a second call may differ.
    return CalculateCrit(Current(), engine::RandomValue());
}
bool TQ_CalculateInfo::CalculateDoubleShots() {
    return CalculateDoubleShots(Current(), engine::RandomValue());
}
bool TQ_CalculateInfo::CalculateTripleShots() {
    return CalculateTripleShots(Current(), engine::RandomValue());
}
std::string TQ_CalculateInfo::CalculateCritDmg() {
    return CalculateCritDmg(Current());
}
std::string TQ_CalculateInfo::CalculateGoldAddition() {
    return CalculateGoldAddition(Current());
}
float TQ_CalculateInfo::CalculatePetAttackSpeed() {
    return CalculatePetAttackSpeed(Current());
}
std::string TQ_CalculateInfo::CalculateSkillDmg() {
    return CalculateSkillDmg(Current());
}
float TQ_CalculateInfo::CalculateSlimeExpAdditionProp() {
    return CalculateSlimeExpAdditionProp(Current());
}
std::string TQ_CalculateInfo::CalculateMissProp() {
    return CalculateMissProp(Current());
}
std::string TQ_CalculateInfo::CalculateExpendRewardProp() {
    return CalculateExpendRewardProp(Current());
}
std::string TQ_CalculateInfo::CalculateFightTimeProp() {
    return CalculateFightTimeProp(Current());
}
double TQ_CalculateInfo::CalculatePickaxeChargeSpeed() {
    return CalculatePickaxeChargeSpeed(Current());
}
int TQ_CalculateInfo::CalculatePickaxeLimit() {
    return CalculatePickaxeLimit(Current());
}
float TQ_CalculateInfo::CalculateOreObtainAmount() {
    return CalculateOreObtainAmount(Current());
}
float TQ_CalculateInfo::CalculateSkillCDProp() {
    return CalculateSkillCDProp(Current());
}
double TQ_CalculateInfo::CalculateResearchSpeed() {
    return CalculateResearchSpeed(Current());
}
