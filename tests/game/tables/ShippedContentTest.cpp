// Walks the packaged tables and texts: every id they name exists, every number is in the form its
// readers expect, and every text the game shows is there in all five languages.

#include <algorithm>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "game/tables/ShippedTables.h"

namespace {

// The lamp's plain chest, which pays hoes.
constexpr std::string_view kPlainLampChest = "11080100";

using namespace shipped;

// Gathers faults with where they are, so that one run lists them all.
class Faults {
public:
    // Records a failure and goes on, so the caller still has to guard any lookup whose absence it
    // has just reported.
    void Check(bool ok, const std::string& where) {
        if (!ok) _list.push_back(where);
    }
    // Lists at most 25 faults and counts the rest: 30 faults give 25 lines and "... and 5 more".
    std::string Report() const {
        std::string text;
        for (std::size_t i = 0; i < _list.size() && i < 25; ++i) text += _list[i] + "\n";
        if (_list.size() > 25) text += "... and " + std::to_string(_list.size() - 25) + " more\n";
        return text;
    }
    bool Empty() const { return _list.empty(); }

private:
    std::vector<std::string> _list;
};

// Keeps empty parts, so a stray separator shows up as a fault in the checks. Empty text gives no
// parts at all.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    // std::getline yields nothing after a final separator. This adds the missing part, so "a;"
    // becomes "a" and "" rather than "a" alone.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// Big numbers are plain decimal strings: digits, at most one point, no sign, no exponent.
bool IsPlainDecimal(const std::string& text) {
    // The whole text has to match: "12" and "0.5" pass, while ".5", "5.", "-1" and "1e3" do not.
    static const std::regex form(R"(\d+(\.\d+)?)");
    return std::regex_match(text, form);
}

bool IsPercent(const std::string& text) {
    // The size test comes first so that back() is not called on empty text and a lone "%" is
    // refused. "15%" is checked as "15".
    return text.size() > 1 && text.back() == '%' && IsPlainDecimal(text.substr(0, text.size() - 1));
}

// "key:percent%"
bool IsKeyPercent(const std::string& text) {
    // Exactly one colon is allowed, with something before it: "a:5%" passes, ":5%" and "a:b:5%"
    // fail.
    auto parts = Split(text, ':');
    return parts.size() == 2 && !parts[0].empty() && IsPercent(parts[1]);
}

// "key:growth,value"
bool IsItemAttribute(const std::string& text) {
    auto parts = Split(text, ':');
    if (parts.size() != 2 || parts[0].empty()) return false;
    auto numbers = Split(parts[1], ',');
    // Both numbers must be present. "a:1," splits into "1" and an empty part, and the empty part
    // is not a decimal.
    return numbers.size() == 2 && IsPlainDecimal(numbers[0]) && IsPlainDecimal(numbers[1]);
}

// Skin names that a unit row may use, compared with the middle part of its SkinID. A unit with a
// new skin needs an entry here or the id test reports it.
const std::set<std::string> kSkins = {
    "Hero1",        "Hero2",      "Hero3",          "Hero4",          "Acorn",     "Mushroom",
    "Hedgehog",     "Owl",        "Squire",         "Crossbowman",    "Knight",    "Goblin",
    "GoblinShaman", "Skeleton",   "Ghost",          "Yeti",           "Scorpion",  "Mummy",
    "Frostling",    "BossTreant", "BossKnightLord", "BossGoblinKing", "BossLich",  "BossYeti",
    "BossSandWorm", "BossOgre",   "BossDragon",     "BossGolem",      "BossWitch", "FeudalLord",
    "GoldRunner",   "Lamp"};

TEST(ShippedContent, LoadsEveryTableWithoutFault) {
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(Tables().faults.empty()) << Tables().faults.front();
    for (std::string_view name : TQ_ReadJsonMgr::_jsonNames) EXPECT_TRUE(T().IsLoaded(name)) << name;
}

// Follows each reference from one table into the next and gathers the broken ones, so a single run
// shows them all. Lookups that fail are skipped after being recorded.
TEST(ShippedContent, EveryIdThatATableNamesExists) {
    Faults faults;
    const auto& t = T();
    std::set<std::string> bossStages;
    // The last wave of each level is its boss stage. Tasks and unlock steps below may name only
    // these ids, so the set is filled before they are checked. Every level needs at least one wave
    // for back().
    for (const auto& level : t.levelConfigDatas) bossStages.insert(level.back().ID);

    // A unit needs attributes, a unit row, an attack that exists and a known skin. The last two
    // are read from the unit row.
    auto checkUnit = [&](const std::string& unit, const std::string& where) {
        faults.Check(t.npcAttributeDatas.contains(unit), where + ": unit " + unit + " has no attributes");
        auto look = t.unitDataConfigDatas.find(unit);
        faults.Check(look != t.unitDataConfigDatas.end(), where + ": unit " + unit + " has no unit row");
        // Leaves before the row is used, since the end iterator must not be dereferenced.
        if (look == t.unitDataConfigDatas.end()) return;
        faults.Check(t.skillDataConfig2Datas.contains(look->second.Skills), where + ": attack of " + unit);
        auto parts = Split(look->second.SkinID, '_');
        // The count is tested first, so parts[0] and parts[1] are read only when they exist.
        // "Npc_Owl_1" would pass; "Npc_Owl" would not.
        faults.Check(parts.size() == 3 && parts[0] == "Npc" && kSkins.contains(parts[1]),
                     "skin " + look->second.SkinID);
    };
    auto checkMap = [&](const std::string& map, const std::string& where) {
        // Names the maps that exist: six for stages and four for dungeons. A seventh stage map
        // would need the range widened here.
        static const std::regex maps(R"((Map_[1-6])|(DungeonMap_[1-4]))");
        faults.Check(std::regex_match(map, maps), where + ": map " + map);
    };
    for (const auto& level : t.levelConfigDatas) {
        for (const auto& wave : level) {
            checkMap(wave.Map, wave.ID);
            // A stray semicolon in the list produces an empty unit id, which is then reported as
            // having no attributes.
            for (const auto& unit : Split(wave.UnitIDs, ';')) checkUnit(unit, "stage " + wave.ID);
        }
    }
    for (const auto& [type, rows] : t.dungeonConfigDatas) {
        for (const auto& row : rows) {
            checkMap(row.Map, row.ID);
            for (const auto& unit : Split(row.UnitIDs, ';')) checkUnit(unit, "dungeon " + row.ID);
        }
    }

    auto checkItem = [&](const std::string& id, const std::string& where) {
        faults.Check(t.itemConfigDatas.contains(id), where + ": item " + id);
    };
    for (const auto& row : t.equipmentConfigDatas) checkItem(row.ID, "equipment");
    for (const auto& row : t.partnerConfigDatas) checkItem(row.ID, "partner");
    for (const auto& row : t.skillConfigDatas) {
        checkItem(row.ID, "skill");
        // A skill's levels are found through its group, not its own id, so the group must exist as
        // well as the item.
        faults.Check(t.skillDataConfigDatas.contains(row.GroupID), "skill group " + row.GroupID);
    }
    for (const auto& hero : t.slimeHandBookDatas) {
        faults.Check(t.skillDataConfig2Datas.contains(hero.selfSkill), "hero skill " + hero.selfSkill);
        // Bonuses and their unlock conditions are matched by position, so the two lists must be
        // equally long.
        faults.Check(hero.skill.size() == hero.skillUnlock.size(), "hero bonuses of " + hero.ID);
    }
    for (const auto& [id, task] : t.taskConfigDatas) {
        faults.Check(task.rewards.size() == 2, "task " + std::to_string(id) + " reward");
        // The size has been reported already; this guard keeps rewards[0] from being read out of
        // an empty list. The first entry is the item id, stored as a number.
        if (task.rewards.size() == 2)
            checkItem(std::to_string(task.rewards[0]), "task " + std::to_string(id));
        if (task.typeId == "challenge_designated_chapter_level") {
            // This task type must point at a boss stage. The id of an earlier wave is a fault even
            // though that wave exists.
            faults.Check(bossStages.contains(task.argument_1),
                         "task " + std::to_string(id) + ": stage " + task.argument_1);
        }
    }
    for (const auto& step : t.unlockSystemDatas) {
        // A condition is a kind and a value joined by a colon. Kinds other than the two below have
        // no id to look up here.
        auto condition = Split(step.UnlockCondition, ':');
        if (condition[0] == "MainFieldState")
            faults.Check(bossStages.contains(condition[1]), step.UnlockCondition);
        if (condition[0] == "MainTaskId") {
            // Tasks are keyed by number, so "MainTaskId:12" has to be converted to 12 before the
            // lookup.
            faults.Check(t.taskConfigDatas.contains(std::stoi(condition[1])), step.UnlockCondition);
        }
    }

    for (const auto& [id, cell] : t.mineMoldItemConfigDatas) {
        // Ore type 0 needs no ore row; any other value must have one.
        faults.Check(cell.oreType == 0 || t.mineOreConfigDatas.contains(cell.oreType),
                     "cell " + std::to_string(id));
    }
    for (const auto& row : t.mineMoldDetailConfigDatas) {
        // The six cells of a designed row are separate columns, so they are gathered into a list
        // and checked alike.
        for (int cell :
             {row.moldItem1, row.moldItem2, row.moldItem3, row.moldItem4, row.moldItem5, row.moldItem6}) {
            faults.Check(t.mineMoldItemConfigDatas.contains(cell),
                         "designed row " + row.ID + ": cell " + std::to_string(cell));
        }
    }
    for (const auto& rule : t.mineOreRandConfigDatas) {
        for (const auto& pair : Split(rule.weight, ';')) {
            int ore = std::stoi(Split(pair, ':')[0]);
            // A rule such as "0:50;3:10" names ores 0 and 3. Ore 0 passes as it is, while ore 3
            // needs at least one cell whose oreType is 3.
            bool drawn = ore == 0;
            for (const auto& [id, cell] : t.mineMoldItemConfigDatas) drawn = drawn || cell.oreType == ore;
            faults.Check(drawn, "rule " + rule.ID + ": ore " + std::to_string(ore) + " has no cell");
        }
    }
    // A mine box names pools of rewards; a lamp chest's pools name reward rows directly.
    const std::set<std::string> mineRewards = {"11070001", "11070002", "11070003",
                                               "11070004", "11011001", "11012001"};
    for (const auto& [id, ore] : t.mineOreConfigDatas) {
        auto box = t.boxConfigDatas.find(ore.boxID);
        faults.Check(box != t.boxConfigDatas.end(), "ore box " + ore.boxID);
        if (box == t.boxConfigDatas.end()) continue;
        // A copy, because the rewards reached through pools are added to it and the table must
        // stay unchanged.
        std::vector<std::string> rewards = box->second.rewards;
        for (const auto& pool : box->second.pools) {
            auto found = t.boxPoolConfigDatas.find(pool);
            faults.Check(found != t.boxPoolConfigDatas.end() && !found->second.rewards.empty(),
                         "pool " + pool);
            // Only the first reward of each pool is followed, so later entries of a pool are not
            // checked by this loop.
            if (found != t.boxPoolConfigDatas.end() && !found->second.rewards.empty())
                rewards.push_back(found->second.rewards[0]);
        }
        // A box may pay directly, through pools, or both, but the combined list must not be empty.
        faults.Check(!rewards.empty(), "box " + ore.boxID + " pays nothing");
        for (const auto& reward : rewards) {
            auto row = t.boxRewardConfigDatas.find(reward);
            // The reward row must exist and its item must be one of the six listed above; being in
            // the item table is not enough here.
            faults.Check(row != t.boxRewardConfigDatas.end() && mineRewards.contains(row->second.itemId),
                         "mine reward " + reward);
        }
    }
    int plainChests = 0;
    for (const auto& difficulty : t.zonesAttPowerConfigDatas) {
        // Counts over all difficulties together, so a difficulty without a plain chest is no fault
        // by itself; the check after the loop needs at least one in total.
        plainChests += static_cast<int>(std::count(difficulty.LampReward.begin(), difficulty.LampReward.end(),
                                                   std::string(kPlainLampChest)));
        for (const auto& chest : difficulty.LampReward) {
            if (chest == kPlainLampChest) continue;  // paid as hoes, not drawn from a box
            auto box = t.boxConfigDatas.find(chest);
            // A box with no pools is reported as well as a missing one. Only the missing one has
            // to be skipped afterwards, since an empty list simply ends the loop.
            faults.Check(box != t.boxConfigDatas.end() && !box->second.pools.empty(), "lamp chest " + chest);
            if (box == t.boxConfigDatas.end()) continue;
            for (const auto& reward : box->second.pools) {
                auto row = t.boxRewardConfigDatas.find(reward);
                faults.Check(
                    row != t.boxRewardConfigDatas.end() && t.itemConfigDatas.contains(row->second.itemId),
                    "lamp chest " + chest + ": reward " + reward);
            }
        }
    }
    faults.Check(plainChests > 0, "no lamp difficulty leaves a plain chest of hoes");

    std::set<std::string> talents, studies;
    // All ids are gathered before any parent is checked, because a row may name a parent that
    // stands further down the table.
    for (const auto& row : t.proficiencyConfigDatas) talents.insert(row.ID);
    for (const auto& row : t.researchConfigDatas) studies.insert(row.ID);
    for (const auto& row : t.proficiencyConfigDatas) {
        // The parent "0" marks a row without a predecessor and is not looked up.
        for (const auto& parent : row.ParentIds)
            faults.Check(parent == "0" || talents.contains(parent), "talent parent " + parent);
    }
    for (const auto& row : t.researchConfigDatas) {
        for (const auto& parent : row.ParentIds)
            faults.Check(parent == "0" || studies.contains(parent), "research parent " + parent);
    }
    // Maps a handbook kind to the digits its item ids begin with: item 11031015 starts with 1103
    // and so fits only an equip set.
    const std::map<std::string, std::string> kinds = {
        {"equip", "1103"}, {"skill", "1104"}, {"partner", "1105"}};
    for (const auto& set : t.collectionConfigDatas) {
        for (const auto& item : set.unitItems) {
            checkItem(item, "handbook " + set.ID);
            // The kind is looked up first, since at() would throw on an unknown one and end the
            // test without its report.
            faults.Check(kinds.contains(set.unitType) && item.starts_with(kinds.at(set.unitType)),
                         "handbook " + set.ID + " kind");
        }
    }
    for (const auto& milestone : t.sevenTaskConfigDatas) {
        // Only milestones with isBox equal to 1 have their itemId looked up.
        if (milestone.isBox == 1) checkItem(milestone.itemId, "seven-day milestone " + milestone.ID);
    }
    EXPECT_TRUE(faults.Empty()) << faults.Report();
}

// Checks the form of the numbers, not their size. Each value goes through the same small helpers,
// so a change of format belongs in the helper as well as in the reader.
TEST(ShippedContent, EveryNumberIsInTheFormItsReaderExpects) {
    Faults faults;
    const auto& t = T();
    auto decimal = [&](const std::string& text, const std::string& where) {
        faults.Check(IsPlainDecimal(text), where + ": \"" + text + "\" is not a plain decimal");
    };
    const auto& f = t.attributeFormulaConfigData;
    // Walks pointers to the columns, which avoids copying the strings. A column added to the table
    // is not covered until it is listed here.
    for (const auto* value :
         {&f.BaseAttack, &f.BaseAttackSpeed, &f.BaseCrit, &f.BaseCritDmg, &f.BaseDoubleShots, &f.BaseHp,
          &f.BaseRecover, &f.BaseTripleShots, &f.IncreaseAttack, &f.IncreaseAttackSpeed, &f.IncreaseCrit,
          &f.IncreaseCritDmg, &f.IncreaseDoubleShots, &f.IncreaseHp, &f.IncreaseRecover,
          &f.IncreaseTripleShots}) {
        decimal(*value, "attribute formula");
    }
    for (const auto& row : t.goldConsumeConfigDatas) {
        for (const auto* value :
             {&row.Attack, &row.AttackRate, &row.AttackSpeed, &row.AttackSpeedRate, &row.Crit, &row.CritDmg,
              &row.CritDmgRate, &row.CritRate, &row.DoubleShots, &row.DoubleShotsRate, &row.Hp, &row.HpRate,
              &row.Recover, &row.RecoverRate, &row.TripleShots, &row.TripleShotsRate}) {
            decimal(*value, "gold cost " + row.ID);
        }
    }
    for (const auto& level : t.levelConfigDatas) {
        for (const auto& wave : level) {
            decimal(wave.HPPower, wave.ID);
            decimal(wave.ATKPower, wave.ID);
            decimal(wave.Reward, wave.ID);
        }
    }
    for (const auto& [type, rows] : t.dungeonConfigDatas) {
        for (const auto& row : rows) {
            decimal(row.HPPower, row.ID);
            decimal(row.ATKPower, row.ID);
        }
    }
    for (const auto& [id, unit] : t.npcAttributeDatas) {
        decimal(unit.Hp, "unit " + id);
        decimal(unit.Attack, "unit " + id);
    }
    for (const auto& row : t.zonesAttPowerConfigDatas) {
        for (const auto* value :
             {&row.BossHPPower, &row.BossATKPower, &row.GoldHPPower, &row.GoldATKPower, &row.VillageHPPower,
              &row.VillageATKPower, &row.LampHPPower, &row.LampATKPower}) {
            decimal(*value, "difficulty " + row.ID);
        }
        for (const auto* reward : {&row.BossReward, &row.GoldReward, &row.VillageReward}) {
            faults.Check(reward->size() == 2, "difficulty " + row.ID + ": a reward is item and amount");
            // The amount is read only once the size is known to be 2, so a short reward gives one
            // fault and no bad access.
            if (reward->size() == 2) decimal((*reward)[1], "difficulty " + row.ID);
        }
    }
    for (const auto& row : t.equipmentConfigDatas) {
        faults.Check(IsItemAttribute(row.OwnAttribute) && IsItemAttribute(row.TakeAttribute),
                     "equipment " + row.ID);
    }
    for (const auto& row : t.skillConfigDatas)
        faults.Check(IsItemAttribute(row.OwnAttribute), "skill " + row.ID);
    for (const auto& row : t.partnerConfigDatas) {
        faults.Check(IsItemAttribute(row.OwnAttribute), "partner " + row.ID);
        decimal(row.PetAttackA, "partner " + row.ID);
        decimal(row.PetAttackB, "partner " + row.ID);
        decimal(row.PetAttackSpeed, "partner " + row.ID);
    }
    for (const auto& [id, level] : t.skillDataConfig2Datas) {
        // Damage may be left empty; only a filled value has to be a number.
        if (!level.Damage.empty()) decimal(level.Damage, "skill level " + id);
    }
    for (const auto& hero : t.slimeHandBookDatas) {
        for (const auto& bonus : hero.skill)
            faults.Check(IsKeyPercent(bonus), "hero " + hero.ID + ": " + bonus);
    }
    for (const auto& row : t.proficiencyConfigDatas) {
        auto parts = Split(row.AttrValues, ':');
        // Three parts are needed: a key and two numbers. The key is not judged here but must have
        // a text, which the last test checks.
        faults.Check(parts.size() == 3 && IsPlainDecimal(parts[1]) && IsPlainDecimal(parts[2]),
                     "talent " + row.ID);
    }
    for (const auto& row : t.researchConfigDatas) {
        // The three lists are read side by side, one entry per level, so a missing cost or time
        // would shift or cut off the levels after it.
        faults.Check(
            row.AttrValues.size() == row.OreCosts.size() && row.AttrValues.size() == row.TimeCosts.size(),
            "research " + row.ID + ": one value, cost and time per level");
        for (const auto& value : row.AttrValues) decimal(value, "research " + row.ID);
        for (const auto& minutes : row.TimeCosts) decimal(minutes, "research " + row.ID);
    }
    for (const auto& row : t.blessingConfigDatas)
        faults.Check(IsKeyPercent(row.Attribute), "blessing " + row.ID);
    for (const auto& row : t.vIPConfigDatas) {
        faults.Check(IsKeyPercent(row.Attribute1) && IsKeyPercent(row.Attribute2), "ad-VIP " + row.ID);
    }
    for (const auto& set : t.collectionConfigDatas) {
        int filled = 0;
        for (const auto* value : {&set.ASPD, &set.ATK, &set.ATK_P, &set.BOSS_ATK_P, &set.CRI_ATK, &set.HP,
                                  &set.HP_P, &set.PA_ASPD}) {
            if (value->empty()) continue;
            ++filled;
            decimal(*value, "handbook " + set.ID);
        }
        // A set gives one bonus, in whichever column is filled. None filled and two filled are
        // both faults.
        faults.Check(filled == 1, "handbook " + set.ID + " fills one bonus column");
    }
    for (const auto& rule : t.mineOreRandConfigDatas) {
        // Pairs of whole numbers joined by semicolons: "0:50;3:10" passes, "0:50;" does not. The
        // id test turns the first number of each pair into an int, which relies on this form.
        static const std::regex weights(R"(\d+:\d+(;\d+:\d+)*)");
        faults.Check(std::regex_match(rule.weight, weights), "mine rule " + rule.ID + " weights");
        faults.Check(Split(rule.deep, ':').size() == 2, "mine rule " + rule.ID + " depth");
    }
    for (const auto& step : t.unlockSystemDatas) {
        auto condition = Split(step.UnlockCondition, ':');
        // The emptiness test is needed because all_of is true for an empty range, so "MainTaskId:"
        // would otherwise pass. The part count comes first so that condition[1] exists.
        faults.Check(condition.size() == 2 && !condition[1].empty() &&
                         std::all_of(condition[1].begin(), condition[1].end(), ::isdigit),
                     "unlock step " + step.ID + ": " + step.UnlockCondition);
    }
    EXPECT_TRUE(faults.Empty()) << faults.Report();
}

// A row holds the key followed by five texts. Row size, repeated keys, empty texts and
// placeholders are checked together in one walk.
TEST(ShippedContent, EveryTextIsThereInFiveLanguagesWithTheSamePlaceholders) {
    Faults faults;
    std::set<std::string> keys;
    static const std::regex placeholder(R"(\{(\d+)\})");
    for (const auto& row : TextRows()) {
        faults.Check(row.size() == 6, row.front() + ": five languages");
        // insert() reports false in second when the key was already there, which is how a repeated
        // row is noticed.
        faults.Check(keys.insert(row.front()).second, row.front() + " comes twice");
        std::set<std::string> first;
        for (std::size_t language = 1; language < row.size(); ++language) {
            faults.Check(!row[language].empty(),
                         row.front() + ": empty text in language " + std::to_string(language - 1));
            // A set ignores order and repetition, so "{0} of {1}" agrees with "{1}: {0}". A
            // language that drops {1} does not.
            std::set<std::string> found;
            for (auto it = std::sregex_iterator(row[language].begin(), row[language].end(), placeholder);
                 it != std::sregex_iterator(); ++it) {
                found.insert(it->str());
            }
            // The first language sets the standard and then passes its own comparison; the other
            // four are held against it.
            if (language == 1) first = found;
            faults.Check(found == first,
                         row.front() + ": placeholders differ in language " + std::to_string(language - 1));
            // A brace followed by a letter is a named field that should have been replaced, such
            // as "{shape}". Numbered placeholders begin with a digit and are left alone.
            static const std::regex unfilled(R"(\{[A-Za-z])");
            faults.Check(!std::regex_search(row[language], unfilled),
                         row.front() + ": a pattern was left unfilled");
        }
    }
    // With no rows the loop would check nothing and report no fault, so an empty table has to fail
    // here.
    EXPECT_FALSE(TextRows().empty());
    EXPECT_TRUE(faults.Empty()) << faults.Report();
}

// Builds keys from the tables in the same patterns as the texts use, then adds the fixed labels. A
// missing text is reported by its full key.
TEST(ShippedContent, EveryKeyThatTheTablesOrPagesNameHasText) {
    Faults faults;
    const auto& t = T();
    auto needs = [&](const std::string& key) { faults.Check(HasText(key), "no text for " + key); };
    // The itemIcon value is used as a text key here, so changing it in the table also calls for a
    // text under the new name.
    for (const auto& [id, item] : t.itemConfigDatas) needs(item.itemIcon);
    for (const auto& set : t.collectionConfigDatas) needs("unitName" + set.ID);
    for (const auto& [group, levels] : t.skillDataConfigDatas) {
        if (group.starts_with("9")) continue;  // enemy attacks have no text
        needs("SkillName" + group);
        for (const auto& level : levels) needs("SkillInfo" + level.ID);
    }
    for (const auto& [id, task] : t.taskConfigDatas) {
        if (id > kMainTaskBase) {
            // The key holds the distance from the base, not the id: a task at the base plus 3
            // needs Task3 and TaskDesc3. The other two groups count from their own bases and need
            // a single text.
            needs("Task" + std::to_string(id - kMainTaskBase));
            needs("TaskDesc" + std::to_string(id - kMainTaskBase));
        } else if (id > kSevenDayTaskBase) {
            needs("7_DailyTask" + std::to_string(id - kSevenDayTaskBase));
        } else {
            needs("DailyTask" + std::to_string(id - kDailyTaskBase));
        }
    }
    // The entire condition, kind and value together, is the key, so every distinct condition needs
    // its own text.
    for (const auto& step : t.unlockSystemDatas) needs(step.UnlockCondition);
    for (std::size_t i = 0; i < t.researchConfigDatas.size(); ++i) {
        // Numbered by row position starting at 1, not by row ID, so moving a row changes which
        // name it gets.
        needs("Study" + std::to_string(i + 1));
        needs(t.researchConfigDatas[i].AttrName);
    }
    for (const auto& talent : t.proficiencyConfigDatas) {
        // The first of the three parts is the attribute key; the two numbers after it play no part
        // in the text.
        needs(Split(talent.AttrValues, ':')[0]);
        needs(talent.Name);
        needs(talent.Desc);
    }
    for (std::size_t i = 0; i < t.slimeHandBookDatas.size(); ++i) {
        // Heroes count from 0, unlike the research rows above, so the first one needs HeroName0.
        needs("HeroName" + std::to_string(i));
        for (const auto& bonus : t.slimeHandBookDatas[i].skill) needs(Split(bonus, ':')[0]);
    }
    // The key comes from the category, so blessings of the same category share one text.
    for (const auto& blessing : t.blessingConfigDatas) needs("Blessings" + std::to_string(blessing.Categoty));
    // Covers qualities 1 to 7, the full range that a summon roll can return.
    for (int i = 1; i <= 7; ++i) needs("Quality" + std::to_string(i));
    for (int i = 1; i <= 10; ++i) needs("LevelDifficulty" + std::to_string(i));
    for (int i = 1; i <= 6; ++i) needs("MineDes" + std::to_string(i));
    // The labels that pages bind by key.
    for (const char* key : {"NotProp",
                            "Fail",
                            "Show Ad...",
                            "Ad is not ready yet, please try again later.",
                            "Skip ads, lose rewards.",
                            "Pay Error, please try again later.",
                            "Pay Succed",
                            "Yes",
                            "No",
                            "Get",
                            "Claim",
                            "Confirm",
                            "Next",
                            "Tips",
                            "Free",
                            "Max",
                            "MaxLevel",
                            "Level",
                            "Enhance",
                            "EnhanceAll",
                            "Equip",
                            "Equipped",
                            "Relieve",
                            "Pet",
                            "SKILL",
                            "Attack",
                            "hour",
                            "minute",
                            "second",
                            "Day",
                            "Settings",
                            "SFX",
                            "Music",
                            "shake",
                            "Language",
                            "BaseAttack",
                            "BaseHp",
                            "BaseRecover",
                            "BaseCrit",
                            "BaseCritDmg",
                            "BaseAttackSpeed",
                            "BaseDoubleShots",
                            "BaseTripleShots",
                            "AttackProp",
                            "CoinAdditionProp",
                            "SkillCDProp",
                            "PartnerAtkSpeedProp",
                            "FightTimeProp",
                            "GoldAddition",
                            "SkillAddition",
                            "BonusBossDamage",
                            "DEVIL",
                            "Talent",
                            "Remains",
                            "Contract",
                            "COMPANION",
                            "WEAPON",
                            "OwnedEffect",
                            "TakeEffect",
                            "TotalOwnedEffect",
                            "ToSummon",
                            "UpgradePlayer",
                            "InherentSkill",
                            "SkillUnlock",
                            "SkillUnlock2",
                            "SkillUnlock3",
                            "Reset",
                            "ResetTipsDes",
                            "AutoSkillOpen",
                            "AutoSkillClose",
                            "Challenge",
                            "runAway",
                            "GoldMineDes",
                            "SummonCount",
                            "LookAdTipsTitle",
                            "LookAdTipsDes1",
                            "LookAdTipsDes2",
                            "NextSummon",
                            "MaxSummon",
                            "Probability",
                            "ProbabilityDes1",
                            "ProbabilityDes2",
                            "OtherDes",
                            "OtherTime",
                            "FeudalLord",
                            "GoldMine",
                            "GoblinVillage",
                            "MagicLampTrial",
                            "DungeonDes",
                            "DungeonDes2",
                            "DungeonDes3",
                            "DungeonDes4",
                            "Difficulty",
                            "reward",
                            "Entrance",
                            "RewardTitle",
                            "RewardDes",
                            "MagicLampTrialDes",
                            "Reward2Title",
                            "Reward2Des",
                            "highestRecord",
                            "DailyTask",
                            "DailyTitle",
                            "DailyDes",
                            "Daily",
                            "ReceiveAward",
                            "7_DailyTask",
                            "NewTask",
                            "TimeRemaining",
                            "TaskProgress",
                            "Blessings",
                            "AdVIPInfoTitle",
                            "AdVIPInfoDes",
                            "Placement",
                            "PlacementDes",
                            "ExtraAward",
                            "Shop",
                            "Handbook",
                            "Study",
                            "Mine",
                            "MineStudy",
                            "Studying",
                            "StudyingAdSkip",
                            "StudyingOreSkip",
                            "StudyCompletion",
                            "item_11031015",
                            "item_11011001",
                            "HeroName1"}) {
        // Nothing here reads the pages, so a label that a page newly binds is covered only once
        // its key is added to the list by hand.
        needs(key);
    }
    EXPECT_TRUE(faults.Empty()) << faults.Report();
}

}  // namespace
