// Reading, mending and writing the stored form of the save record.
#include <algorithm>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "engine/core/console.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/save/SaveJson.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"

namespace {

// The offset from UTC of the current world's clock; none without a world.
engine::TimeSpan LocalOffset() {
    // Both the writer and the reader are given this same difference, so a text written and read
    // under one offset is handled alike both ways.
    engine::World* world = engine::World::Current();
    if (!world) return {};
    return world->GetClock().LocalNow() - world->GetClock().UtcNow();
}

// A list whose length a table sets: entries past the table go, missing ones are new-game entries, and
// each entry's Index is its place.
template <class Info>
bool FitToTable(std::vector<Info>& infos, const std::vector<Info>& fresh) {
    // The lengths are compared before the list is changed. With 5 saved entries and a table of 7,
    // entries 5 and 6 are copied from the new game; with 9 saved, the last two are cut and nothing
    // is added.
    bool changed = infos.size() != fresh.size();
    infos.resize(std::min(infos.size(), fresh.size()));
    infos.insert(infos.end(), fresh.begin() + static_cast<std::ptrdiff_t>(infos.size()), fresh.end());
    // Only kinds of record that have an Index are renumbered; for the others this block is not
    // compiled.
    if constexpr (requires(Info info) { info.Index; }) {
        for (std::size_t i = 0; i < infos.size(); ++i) {
            changed = changed || infos[i].Index != static_cast<int>(i);
            infos[i].Index = static_cast<int>(i);
        }
    }
    return changed;
}

// Keeps `value` when `valid`, else puts `fallback` there; says whether it did.
template <class T>
bool Keep(T& value, bool valid, const T& fallback) {
    // `valid` is worked out by the caller before the call, so `value` is still the stored one when
    // it is judged.
    if (valid) return false;
    value = fallback;
    return true;
}

bool InRange(int value, int low, int high) {
    // Both ends count. For an empty list callers pass a high of -1, and then no value is in range.
    return value >= low && value <= high;
}

}  // namespace

std::string TQ_SaveInfo::ToJson() const {
    // Room for a late game's record, so that the text is not moved as it grows.
    constexpr std::size_t kExpectedSize = 64 * 1024;
    save_json::Writer writer(LocalOffset(), kExpectedSize);
    writer.Write(*this);
    return writer.Take();
}

TQ_SaveInfo::ReadResult TQ_SaveInfo::FromJson(std::string_view text) {
    ReadResult result;
    boost::system::error_code error;
    boost::json::value json = boost::json::parse(text, error);
    // With an error code passed in, parse reports bad syntax here instead of throwing.
    if (error) {
        result.problem = "not JSON: " + error.message();
        return result;
    }
    if (!json.is_object()) {
        result.problem = "not a record";
        return result;
    }
    // The copy does two jobs: members that the text lacks keep their present values, and a fault
    // halfway through the reading spoils only the copy.
    TQ_SaveInfo filled = *this;
    save_json::Reader reader(LocalOffset());
    try {
        reader.Read(json, filled);
    } catch (const save_json::SaveFault& fault) {
        result.problem = fault.what();
        return result;
    }
    TakeValues(std::move(filled));
    result.readable = true;
    result.mended = reader.Mended();
    return result;
}

// The lists are fitted to their tables first, because the index checks below measure against the
// fitted sizes. Values are corrected in place and each correction adds its name to the result, so
// a name can occur more than once.
std::vector<std::string> TQ_SaveInfo::Mend(const TQ_SaveInfo& fresh, const TQ_ReadJsonMgr& tables) {
    std::vector<std::string> mended;
    auto note = [&](bool changed, std::string_view what) {
        if (changed) mended.emplace_back(what);
    };
    note(FitToTable(UpgradeInfos, fresh.UpgradeInfos), "UpgradeInfos");
    note(FitToTable(EquipmentInfos, fresh.EquipmentInfos), "EquipmentInfos");
    note(FitToTable(SkillInfos, fresh.SkillInfos), "SkillInfos");
    note(FitToTable(PetInfos, fresh.PetInfos), "PetInfos");
    note(FitToTable(HeroInfos, fresh.HeroInfos), "HeroInfos");
    note(FitToTable(TalentInfos, fresh.TalentInfos), "TalentInfos");
    note(FitToTable(AdVIPInfos.AdVIPTypes, fresh.AdVIPInfos.AdVIPTypes), "AdVIPInfos.AdVIPTypes");

    const int equipment = static_cast<int>(EquipmentInfos.size());
    // Weapons and armour share one list: places below EquipCount are weapons, the rest armour.
    // With an EquipCount of 40 and 80 entries, weapons run 0 to 39 and armour 40 to 79. The
    // minimum keeps the weapon range inside a shorter list.
    const int weapons = std::min(TQ_ConstInfo::EquipCount, equipment);
    note(Keep(WeaponIndex, WeaponIndex == -1 || InRange(WeaponIndex, 0, weapons - 1), -1), "WeaponIndex");
    note(Keep(ArmorIndex, ArmorIndex == -1 || InRange(ArmorIndex, TQ_ConstInfo::EquipCount, equipment - 1),
              -1),
         "ArmorIndex");
    // Unlike the weapon and armour indexes, -1 is not accepted here: a hero is always chosen.
    note(Keep(HeroIndex, InRange(HeroIndex, 0, static_cast<int>(HeroInfos.size()) - 1), fresh.HeroIndex),
         "HeroIndex");
    auto mendSlots = [&](std::vector<int>& slots, std::size_t most, std::size_t items,
                         std::string_view what) {
        // Surplus slots are cut from the end and a bad slot becomes -1 in its place, so the others
        // do not move: with 20 items, {3, 99, 5} becomes {3, -1, 5}. A shorter list is not padded.
        bool changed = slots.size() > most;
        if (changed) slots.resize(most);
        for (int& slot : slots)
            changed |= Keep(slot, slot == -1 || InRange(slot, 0, static_cast<int>(items) - 1), -1);
        note(changed, what);
    };
    mendSlots(PetIndex, TQ_ConstInfo::PetMaxCount, PetInfos.size(), "PetIndex");
    mendSlots(SkillIndex, TQ_ConstInfo::SkillMaxCount, SkillInfos.size(), "SkillIndex");

    const int research = static_cast<int>(tables.researchConfigDatas.size());
    note(Keep(StudyIndex, StudyIndex == -1 || InRange(StudyIndex, 0, research - 1), -1), "StudyIndex");
    for (const ResearchConfigData& row : tables.researchConfigDatas) {
        // The lookup adds a record for a table row that has none yet. Records whose ID is not in
        // the table are left alone.
        TQ_ResearchInfo& info = ResearchInfos[row.ID];
        const int levels = static_cast<int>(row.AttrValues.size());
        // The level may equal the number of values, so it is a count and not an index: with 3
        // values, 3 is kept, 7 becomes 3 and -2 becomes 0.
        note(Keep(info.Level, InRange(info.Level, 0, levels), std::clamp(info.Level, 0, levels)),
             "ResearchInfos." + row.ID);
    }
    for (auto& [key, unlock] : UnlockInfos) {
        // Here too the level may equal the number of steps; the steps come from the record itself,
        // not from a table.
        const int steps = static_cast<int>(unlock.Unlock.size());
        note(Keep(unlock.Level, InRange(unlock.Level, 0, steps), std::clamp(unlock.Level, 0, steps)),
             "UnlockInfos." + key);
    }
    // Only the lower bound is checked, and the correction is reported under the upgrade's own key.
    for (TQ_UpgradeInfo& upgrade : UpgradeInfos)
        note(Keep(upgrade.Level, upgrade.Level >= 1, 1), upgrade.Key);

    constexpr int kLanguages = 5;
    note(Keep(LanguageIndex, InRange(LanguageIndex, 0, kLanguages - 1), fresh.LanguageIndex),
         "LanguageIndex");
    note(Keep(TaskIndex, TaskIndex >= 1, fresh.TaskIndex), "TaskIndex");
    const int levels = static_cast<int>(tables.levelConfigDatas.size());
    // Without levels the upper bound would be -1, which std::clamp must not be given, and there
    // would be no row to look up below.
    if (levels > 0) {
        note(Keep(Level, InRange(Level, 0, levels - 1), std::clamp(Level, 0, levels - 1)), "Level");
        // Level has to be corrected before it picks the row. With 10 levels, a stored 12 becomes 9
        // and Wave is then checked against level 9. A wave out of range goes back to 0, not to the
        // nearest wave.
        const int waves = static_cast<int>(tables.levelConfigDatas[Level].size());
        note(Keep(Wave, InRange(Wave, 0, std::max(waves - 1, 0)), 0), "Wave");
    }
    const int difficulties = static_cast<int>(tables.zonesAttPowerConfigDatas.size());
    for (int& chosen : DungeonIndex) {
        // The max keeps 0 valid when the table is empty.
        note(Keep(chosen, InRange(chosen, 0, std::max(difficulties - 1, 0)), 0), "DungeonIndex");
    }
    const int vipLevels = static_cast<int>(AdVIPInfos.AdVIPTypes.size());
    note(Keep(AdVIPInfos.Level, InRange(AdVIPInfos.Level, 0, std::max(vipLevels - 1, 0)), 0), "AdVIPInfos");
    for (auto& [id, blessing] : BlessingInfos) {
        // This level is an index into the list, so it must stay below the length, unlike the
        // research and unlock levels above.
        const int blessingLevels = static_cast<int>(blessing.BlessingTypes.size());
        note(Keep(blessing.Level, InRange(blessing.Level, 0, std::max(blessingLevels - 1, 0)), 0),
             "BlessingInfos." + std::to_string(id));
    }
    return mended;
}

void TQ_SaveInfo::TrimPartnerSlotStep() {
    auto found = UnlockInfos.find(std::string(TQ_ConstInfo::PartnerPos));
    // The step to trim is the second one, so a record with fewer than two steps is left as it is.
    if (found == UnlockInfos.end() || found->second.Unlock.size() < 2) return;
    std::string& value = found->second.Unlock[1].UnlockValue;
    // Without a ';' find gives npos and substr keeps the whole text, which is why repeating this
    // changes nothing.
    value = value.substr(0, value.find(';'));
}

// All the work is done on a separate record, and this one is replaced only at the end, once the
// text has been read and mended.
bool TQ_SaveInfo::Read(std::string_view text, std::string& problem) {
    const TQ_ReadJsonMgr& tables = engine::Single<TQ_ReadJsonMgr>();
    TQ_SaveInfo record;
    record.Init(tables, engine::CurrentWorld().Now());
    // Copied before the text is read over `record`, since Mend needs the untouched new-game values
    // to fill gaps.
    const TQ_SaveInfo fresh = record;
    ReadResult read = record.FromJson(text);
    if (!read.readable) {
        problem = std::move(read.problem);
        return false;
    }
    std::vector<std::string> mended = record.Mend(fresh, tables);
    mended.insert(mended.end(), read.mended.begin(), read.mended.end());
    // Mended values do not make the reading fail: they are logged in one warning and the result is
    // still true.
    if (!mended.empty()) {
        engine::LogWarning(fmt::format("The saved game had values no game can hold, set right: {}",
                                       fmt::join(mended, ", ")));
    }
    TakeValues(std::move(record));
    return true;
}

namespace Lumo::detail {

template <>
const RecordCodec& CodecOf<TQ_SaveInfo>() {
    // Built once, on the first call. The casts are unchecked, so this codec must only be handed
    // records that really are TQ_SaveInfo.
    static const RecordCodec codec{
        [](const SaveInfo& record) { return static_cast<const TQ_SaveInfo&>(record).ToJson(); },
        [](SaveInfo& record, std::string_view text, std::string& error) {
            return static_cast<TQ_SaveInfo&>(record).Read(text, error);
        },
        [](SaveInfo& record) { static_cast<TQ_SaveInfo&>(record).Clear(); }};
    return codec;
}

}  // namespace Lumo::detail
