/*
 * Works out how far one seven-day task has come and whether it has been claimed. CheckType picks
 * the source by the task's type, either an event counter found under the key that CounterKey
 * builds or a value elsewhere in the save, and stores it in _value. ChangeUI then draws that
 * value, so it shows whatever the last CheckType left. The claim button only forwards to ClaimDel;
 * paying and marking the task are left to the page.
 */
#include "ui/sevenday/TQ_DailyTask_7_Item.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/links/UiCalls.h"

ENGINE_COMPONENT(TQ_DailyTask_7_Item);

namespace {

// Counters kept by the event under the task's type followed by the day.
constexpr std::array<std::string_view, 8> kDayCounters{
    TQ_TaskCtr::destroy_mine_lattice, TQ_TaskCtr::open_fly_box,          TQ_TaskCtr::kill_enemy_count,
    TQ_TaskCtr::watch_ad_count,       TQ_TaskCtr::receive_blessings,     TQ_TaskCtr::complete_research,
    TQ_TaskCtr::strengthen_slm_level, TQ_TaskCtr::earn_placement_rewards};
// The order matters: position plus one is the digit in the counter key, so reordering this list or
// kTools would read other counters.
constexpr std::array<std::string_view, 3> kSummonKinds{TQ_TaskCtr::equip, TQ_TaskCtr::skill,
                                                       TQ_TaskCtr::partner};
constexpr std::array<std::string_view, 3> kTools{"11070001", "11070002", "11070003"};  // hoe, drill, bomb
// The position is used as the index into the save's UpgradeInfos, so both must keep the same
// order.
constexpr std::array<std::string_view, 8> kUpgradeKeys{"AttackProp",      "HpProp",         "RecoverProp",
                                                       "CritProp",        "CritDmgProp",    "AttackSpeedProp",
                                                       "DoubleShotsProp", "TripleShotsProp"};
// The position is the index into DungeonLevel, so a name cannot move without its level.
constexpr std::array<std::string_view, 3> kDungeons{TQ_TaskCtr::boss, TQ_TaskCtr::gold, TQ_TaskCtr::village};

// The position of a name in a list, from 0; -1 when it is not there.
template <std::size_t N>
int Position(const std::array<std::string_view, N>& names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

void TQ_DailyTask_7_Item::Init() {
    TQ_DailyTaskItem::Init();
    // ClaimDel is looked up at the click, so the page may set it before or after Init.
    ClaimBtn->onClick.AddListener([this] {
        if (ClaimDel) ClaimDel();
    });
}

void TQ_DailyTask_7_Item::LogUnknown(std::string_view what) const {
    engine::LogError(fmt::format("Seven-day task {}: {}", Index, what));
}

// The key of a counter written by the event: the type, the kind or tool digit when there is one, and
// the day. An argument that names nothing is reported and reads the empty key.
std::string TQ_DailyTask_7_Item::CounterKey() const {
    const TaskConfigData& task = *_taskConfigData;
    if (task.typeId == TQ_TaskCtr::all_summon) {
        const int kind = Position(kSummonKinds, task.argument_6);
        if (kind < 0) {
            LogUnknown(fmt::format("no summon kind {}", task.argument_6));
            return "";
        }
        // Skill is the second kind, so on day 3 the key is the type id followed by 23.
        return fmt::format("{}{}{}", task.typeId, kind + 1, Day);
    }
    if (task.typeId == TQ_TaskCtr::use_designated_itemId) {
        const int tool = Position(kTools, task.argument_1);
        if (tool < 0) {
            LogUnknown(fmt::format("no tool {}", task.argument_1));
            return "";
        }
        return fmt::format("{}{}{}", task.typeId, tool + 1, Day);
    }
    return fmt::format("{}{}", task.typeId, Day);
}

void TQ_DailyTask_7_Item::CheckType() {
    // A row without a task keeps its old value, and ChangeUI returns false for it.
    if (!_taskConfigData) return;
    const TaskConfigData& task = *_taskConfigData;
    const TQ_SaveInfo& info = ui::Save();
    const std::string_view type = task.typeId;
    if (Position(kDayCounters, type) >= 0 || type == TQ_TaskCtr::all_summon ||
        type == TQ_TaskCtr::use_designated_itemId) {
        const auto counter = info.DailyTask_7.find(CounterKey());
        _value = counter == info.DailyTask_7.end() ? 0 : counter->second;
    } else if (type == TQ_TaskCtr::challenge_designated_chapter_level) {
        if (std::find(info.BossFinish.begin(), info.BossFinish.end(), task.argument_1) !=
            info.BossFinish.end()) {
            // A level not in BossFinish leaves _value untouched, which is 0 on a new row.
            _value = 1;
        }
    } else if (type == TQ_TaskCtr::week_sign) {
        // No counter is read here: the value is 1 whenever the task is checked.
        _value = 1;
    } else if (type == TQ_TaskCtr::strengthen_base_attr_level) {
        const int row = Position(kUpgradeKeys, task.argument_6);
        // Both ends are checked, since UpgradeInfos may be shorter than the list of names.
        if (row < 0 || row >= static_cast<int>(info.UpgradeInfos.size())) {
            LogUnknown(fmt::format("no upgrade {}", task.argument_6));
        } else {
            _value = info.UpgradeInfos[static_cast<std::size_t>(row)].Level;
        }
    } else if (type == TQ_TaskCtr::challenge_copy_chapter) {
        const int dungeon = Position(kDungeons, task.argument_6);
        if (dungeon < 0) {
            LogUnknown(fmt::format("no dungeon {}", task.argument_6));
        } else {
            _value = info.DungeonLevel[static_cast<std::size_t>(dungeon)];
        }
    } else {
        LogUnknown(fmt::format("no progress for the type {}", type));
    }
}

bool TQ_DailyTask_7_Item::IsEnd() {
    const auto& claimed = ui::Save().FinishDailyTask_7;
    // Looked up with find, so asking about an unclaimed task adds no entry to the save.
    const auto found = claimed.find(Index);
    return found != claimed.end() && found->second;
}

bool TQ_DailyTask_7_Item::ChangeUI() {
    if (!_taskConfigData) return false;
    DrawProgress(_value);
    End->SetActive(IsEnd());
    SetButtons(_full);
    // True for claimed rows as well; the page tells them apart with IsEnd.
    return _full;
}
