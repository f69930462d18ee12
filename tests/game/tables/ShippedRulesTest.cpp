// What the game's code relies on in the shipped tables: the tutorial's tasks, the unlock steps, the
// sizes, and the rules that keep skills, enemies, dungeons and the mine working.

#include <cmath>
#include <numeric>
#include <set>

#include <gtest/gtest.h>

#include "game/tables/ShippedTables.h"

namespace {

using namespace shipped;

// A null step gives "none", which matches no condition prefix, so a key without steps fails the
// prefix checks below with a readable message instead of crashing.
std::string Condition(const UnlockSystemData* step) {
    return step ? step->UnlockCondition : "none";
}

// Gives null for a key with no steps, because front() on an empty list is undefined. Condition
// accepts that null.
const UnlockSystemData* FirstStep(std::string_view key) {
    auto steps = Steps(key);
    return steps.empty() ? nullptr : steps.front();
}

// The main task whose claim opens a step, or 0 when the step hangs on something else.
int OpenedByTask(std::string_view key) {
    // Cuts the number after the colon and takes off the base, so an id of kMainTaskBase + 42 gives
    // 42. A condition with the prefix but no number makes stoi throw, which fails the calling
    // test.
    std::string condition = Condition(FirstStep(key));
    // 0 can stand for "no task" because main tasks count from 1. Callers that accept a range must
    // therefore also test for more than 0.
    if (!condition.starts_with("MainTaskId:")) return 0;
    return std::stoi(condition.substr(condition.find(':') + 1)) - kMainTaskBase;
}

// Driven by a table: each case lists the task numbers that must share one type and one argument.
// Moving a task in the chain means moving its number here too.
TEST(ShippedRules, TheTutorialFindsTheTasksItLeansOn) {
    struct Case {
        std::vector<int> tasks;
        std::string typeId, argument;
    };
    const Case cases[] = {
        {{1}, "kill_enemy_count", ""},
        {{2, 5, 14, 18, 28, 33}, "strengthen_base_attr_level", "AttackProp"},
        {{3, 6, 15, 20, 29, 34}, "strengthen_base_attr_level", "HpProp"},
        {{16, 30}, "strengthen_base_attr_level", "AttackSpeedProp"},
        {{21}, "strengthen_base_attr_level", "CritProp"},
        {{12}, "all_summon", "equip"},
        {{25}, "all_summon", "skill"},
        {{36}, "all_summon", "partner"},
        {{43}, "challenge_copy_chapter", "boss"},
        {{44}, "challenge_copy_chapter", "gold"},
    };
    for (const Case& c : cases) {
        for (int index : c.tasks) {
            // The index counts from 1 within the main chain. It is not the table id, which is
            // kMainTaskBase + index.
            const TaskConfigData& task = MainTask(index);
            EXPECT_EQ(task.typeId, c.typeId) << "task " << index;
            EXPECT_EQ(task.argument_6, c.argument) << "task " << index;
        }
    }
    // Task 2 is done in two taps of the attack upgrade; each summon task by the one 35-summon it shows.
    EXPECT_EQ(MainTask(2).count, 3);
    // One summon of 35 has to finish the task, so a count of 35 passes and 36 fails.
    for (int index : {12, 25, 36}) EXPECT_LE(MainTask(index).count, 35) << "task " << index;
    // The argument is text, so this compares strings: "1" passes and "01" does not.
    for (int index : {43, 44}) EXPECT_EQ(MainTask(index).argument_1, "1") << "task " << index;
}

TEST(ShippedRules, EachTutorialChainFindsWhatItNeedsOpenAndPaidFor) {
    // Tasks 11, 24 and 35 pay for the 35-summon of the next task and open its tabs, kind and slot.
    const std::map<int, std::vector<std::string_view>> opens = {
        {11, {"ShopIcon", "ShopEquip", "WeaponPos", "ArmorPos"}},
        {24, {"ShopSkill", "SkillTab", "SkillPos"}},
        {35, {"ShopPartner", "PartnerIcon", "PartnerPos"}},
    };
    // Each entry pairs a paying task with the keys that must be open once it is claimed, since the
    // task right after it uses them.
    for (const auto& [index, keys] : opens) {
        const TaskConfigData& task = MainTask(index);
        // An ASSERT, not an EXPECT, because the next lines read elements 0 and 1 and must not run
        // on a shorter list.
        ASSERT_EQ(task.rewards.size(), 2u);
        EXPECT_EQ(task.rewards[0], kGems) << "task " << index;
        EXPECT_GE(task.rewards[1], 1500) << "task " << index;
        for (std::string_view key : keys) {
            int by = OpenedByTask(key);
            // A key may open earlier than the paying task but not later: for task 24, a key opened
            // by task 20 passes, while 25 fails. The test for more than 0 rejects keys that hang
            // on something other than a main task.
            EXPECT_TRUE(by > 0 && by <= index) << key << " opens with " << Condition(FirstStep(key));
        }
    }
    // The dungeon lessons of tasks 43 and 44, then the territory: never two chains at once.
    EXPECT_EQ(OpenedByTask("DungeonIcon"), 42);
    EXPECT_EQ(OpenedByTask("DungeonBoss"), 42);
    // Exact equality matters here, unlike the range above: this dungeon opens on the claim of task
    // 43, just before task 44 asks for it, and the territory waits for the claim of 44.
    EXPECT_EQ(OpenedByTask("DungeonCoin"), 43);
    EXPECT_EQ(OpenedByTask("TerritoryIcon"), 44);
}

TEST(ShippedRules, MainTasksUseOnlyTheTypesTheChainEvaluates) {
    // The three sets hold the arguments allowed for the three task types that need one. A new
    // argument in the table must be added here as well.
    const std::set<std::string> attributes = {"AttackProp",      "HpProp",         "RecoverProp",
                                              "CritProp",        "CritDmgProp",    "AttackSpeedProp",
                                              "DoubleShotsProp", "TripleShotsProp"};
    const std::set<std::string> kinds = {"equip", "skill", "partner"};
    const std::set<std::string> dungeons = {"boss", "gold", "village"};
    for (int index = 1; index <= 320; ++index) {
        // Stops at the first gap, so the numbering must run from 1 to 320 without holes and
        // MainTask is not asked for a row that is absent.
        ASSERT_TRUE(T().taskConfigDatas.contains(kMainTaskBase + index)) << "task " << index;
        const TaskConfigData& task = MainTask(index);
        const std::string& type = task.typeId;
        // The first three types pass whatever their argument is. The other three also need an
        // argument from their own set, so "all_summon" with "skill" passes and "all_summon" with
        // "gold" fails.
        bool known = type == "kill_enemy_count" || type == "strengthen_slm_level" ||
                     type == "challenge_designated_chapter_level" ||
                     (type == "strengthen_base_attr_level" && attributes.contains(task.argument_6)) ||
                     (type == "all_summon" && kinds.contains(task.argument_6)) ||
                     (type == "challenge_copy_chapter" && dungeons.contains(task.argument_6));
        EXPECT_TRUE(known) << "task " << index << ": " << type << " " << task.argument_6;
        EXPECT_GT(task.count, 0) << "task " << index;
    }
    // Pins the end of the chain. Adding a main task means changing both the loop bound above and
    // this line.
    EXPECT_FALSE(T().taskConfigDatas.contains(kMainTaskBase + 321));
}

TEST(ShippedRules, EveryConsultedUnlockKeyHasItsStepsAndHangsOnWhatRedrawsIt) {
    for (std::string_view key :
         {"PartnerIcon",      "DungeonIcon",     "TerritoryIcon",  "ShopIcon",    "ShopEquip",
          "WeaponPos",        "ArmorPos",        "BlessIcon",      "ShopSkill",   "SkillPos",
          "SkillTab",         "SignIcon",        "DailyTaskIcon",  "ShopPartner", "PartnerPos",
          "DungeonCoin",      "DungeonBoss",     "FlyingBox",      "SevenTask",   "DungeonVillage",
          "DungeonLampCaseB", "DoubleShotsProp", "TripleShotsProp"}) {
        // Only the presence of steps is checked for the whole list. The number of steps and the
        // kind of condition are checked below for the keys where they matter.
        EXPECT_FALSE(Steps(key).empty()) << key;
    }
    EXPECT_EQ(Steps("SkillPos").size(), 6u);
    EXPECT_EQ(Steps("PartnerPos").size(), 5u);
    // Redrawn only after a claimed task: summon kinds and the equipment slots.
    for (std::string_view key : {"ShopEquip", "ShopSkill", "ShopPartner", "WeaponPos", "ArmorPos"}) {
        // Fixes what the step hangs on but not which task it is, so the task number can be tuned
        // freely. A different kind of condition would open the key at a moment when nothing
        // redraws it.
        EXPECT_TRUE(Condition(FirstStep(key)).starts_with("MainTaskId:")) << key;
    }
    // Redrawn only after a boss win: the upgrade panel's shortcuts.
    for (std::string_view key : {"SignIcon", "DailyTaskIcon", "SevenTask", "BlessIcon", "FlyingBox"}) {
        EXPECT_TRUE(Condition(FirstStep(key)).starts_with("MainFieldState:")) << key;
    }
    // The upgrades open in a row: attack speed leads to double shots, and double shots to triple
    // shots. The colon in the prefix keeps a longer attribute name from matching.
    EXPECT_TRUE(Condition(FirstStep("DoubleShotsProp")).starts_with("AttackSpeedProp:"));
    EXPECT_TRUE(Condition(FirstStep("TripleShotsProp")).starts_with("DoubleShotsProp:"));
}

TEST(ShippedRules, TheTablesHaveTheSizesTheGameIsBuiltFor) {
    const auto& t = T();
    // An ASSERT because the row count is a precondition for the loop below. The growth test also
    // reads rows by position, up to index 999.
    ASSERT_EQ(t.levelConfigDatas.size(), 1000u);
    for (const auto& level : t.levelConfigDatas) ASSERT_EQ(level.size(), 5u);
    int daily = 0, sevenDay = 0;
    for (const auto& [id, task] : t.taskConfigDatas) {
        // A comparison adds 0 or 1, so each sum counts the ids strictly between two bases. This
        // relies on the bases rising in the order daily, seven-day, main, and an id equal to a
        // base is not counted.
        daily += id > kDailyTaskBase && id < kSevenDayTaskBase;
        sevenDay += id > kSevenDayTaskBase && id < kMainTaskBase;
    }
    EXPECT_EQ(daily, 12);
    EXPECT_EQ(sevenDay, 70);
    EXPECT_EQ(t.sevenTaskConfigDatas.size(), 7u);
    EXPECT_EQ(t.equipmentConfigDatas.size(), 62u);
    EXPECT_EQ(t.skillConfigDatas.size(), 20u);
    // A skill reaches its levels through its GroupID. A group with no rows in the second table
    // makes at() throw, which also fails the test.
    for (const auto& skill : t.skillConfigDatas)
        EXPECT_EQ(t.skillDataConfigDatas.at(skill.GroupID).size(), 100u);
    EXPECT_GE(t.partnerConfigDatas.size(), 20u);
    EXPECT_EQ(t.slimeHandBookDatas.size(), 4u);
    for (const char* kind : {"equip", "skill", "partner"})
        EXPECT_GE(t.drawCardConfigData.at(kind).size(), 10u);
    EXPECT_GE(t.proficiencyConfigDatas.size(), 15u);
    EXPECT_GE(t.researchConfigDatas.size(), 15u);
    EXPECT_EQ(t.zonesAttPowerConfigDatas.size(), 100u);
    EXPECT_GE(t.collectionConfigDatas.size(), 24u);
    // Each row holds six cells, so the grid has 150 cells. The mine check further down reads rows
    // 4 to 6 of it.
    EXPECT_EQ(t.mineMoldDetailConfigDatas.size(), 25u);
    // The part of the last row's range after the colon must be the largest int, so that no int
    // depth lies beyond the table. Without a colon, find gives npos, npos + 1 wraps to 0, and the
    // whole text is compared.
    EXPECT_EQ(t.mineOreRandConfigDatas.back().deep.substr(t.mineOreRandConfigDatas.back().deep.find(':') + 1),
              std::to_string(std::numeric_limits<int>::max()));
    std::set<int> blessings;
    // The set drops duplicates, leaving the distinct categories. With exactly three of them and
    // more than three rows, at least one category has several rows.
    for (const auto& row : t.blessingConfigDatas) blessings.insert(row.Categoty);
    EXPECT_EQ(blessings, (std::set<int>{1, 2, 3}));
    EXPECT_GT(t.blessingConfigDatas.size(), 3u);
    EXPECT_EQ(t.vIPConfigDatas.size(), 11u);
}

TEST(ShippedRules, ItemsAreNumberedByIndexAndSummonsAlwaysFindOne) {
    const auto& t = T();
    // Checks one kind whose numbering starts at 001. The list must be in table order, because the
    // position decides the expected number.
    auto checkKind = [&](const std::vector<std::string>& ids, const char* kind) {
        std::set<int> qualities;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // The last three characters are the position plus one, padded with zeros: index 0
            // needs "001" and index 14 needs "015". For an ID shorter than three characters the
            // subtraction wraps and substr throws.
            EXPECT_EQ(ids[i].substr(ids[i].size() - 3), fmt::format("{:03d}", i + 1)) << kind << " " << i;
            const ItemConfigData& item = t.itemConfigDatas.at(ids[i]);
            EXPECT_EQ(item.itemIcon, "item_" + ids[i]);
            qualities.insert(item.quality);
        }
        // Equality of sets works both ways: none of the seven qualities may be missing, and no
        // other value may occur.
        EXPECT_EQ(qualities, (std::set<int>{1, 2, 3, 4, 5, 6, 7})) << kind;
    };
    std::vector<std::string> weapons, armours, skills, partners;
    // The split is by position: the first 31 of the 62 rows are weapons and the other 31 are
    // armours. Inserting a weapon means moving this bound.
    for (std::size_t i = 0; i < t.equipmentConfigDatas.size(); ++i)
        (i < 31 ? weapons : armours).push_back(t.equipmentConfigDatas[i].ID);
    for (const auto& row : t.skillConfigDatas) skills.push_back(row.ID);
    for (const auto& row : t.partnerConfigDatas) partners.push_back(row.ID);
    EXPECT_EQ(t.equipmentConfigDatas.at(14).ID, "11031015");
    checkKind(weapons, "weapons");
    checkKind(skills, "skills");
    checkKind(partners, "partners");
    // Joining the two lists restores the table order. Armour numbers carry on after the weapons,
    // from 032, so armours are checked in the joined list and not through checkKind, which would
    // expect 001.
    std::vector<std::string> equipment = weapons;
    equipment.insert(equipment.end(), armours.begin(), armours.end());
    for (std::size_t i = 0; i < equipment.size(); ++i) {
        EXPECT_EQ(equipment[i].substr(equipment[i].size() - 3), fmt::format("{:03d}", i + 1));
    }

    // Every quality a summon level can roll has an item of that kind; the first partner level rolls
    // only qualities that partners 0 to 14 have, and no later partner shares them.
    const std::map<std::string, const std::vector<std::string>*> pools = {
        {"equip", &equipment}, {"skill", &skills}, {"partner", &partners}};
    for (const auto& [kind, ids] : pools) {
        // Groups positions by quality, so the loops below can ask both whether a quality has an
        // item and which positions hold it.
        std::map<int, std::vector<std::size_t>> byQuality;
        for (std::size_t i = 0; i < ids->size(); ++i)
            byQuality[t.itemConfigDatas.at((*ids)[i]).quality].push_back(i);
        const auto& levels = t.drawCardConfigData.at(kind);
        for (std::size_t level = 0; level < levels.size(); ++level) {
            const DrawCardConfigData& row = levels[level];
            // The order of the weights is the order of the qualities, so quality 1 is weights[0]
            // and quality 7 is weights[6].
            const int weights[] = {row.whiteWeight,  row.greenWeight, row.blueWeight, row.purpleWeight,
                                   row.orangeWeight, row.cyanWeight,  row.redWeight};
            // The weights are shares of one million: 10000 is one percent. Raising one weight
            // means lowering another by the same amount.
            EXPECT_EQ(std::accumulate(std::begin(weights), std::end(weights), 0), 1000000)
                << kind << " " << level;
            for (int quality = 1; quality <= 7; ++quality) {
                // A weight of zero can't be rolled, so that quality needs no item at this level.
                if (weights[quality - 1] == 0) continue;
                // operator[] adds an empty list for a quality that has no items, so a gap shows up
                // as a failed check rather than an exception.
                EXPECT_FALSE(byQuality[quality].empty())
                    << kind << " level " << level << " quality " << quality;
                if (kind == "partner" && level == 0) {
                    // Looks at every partner of a quality that can be rolled, not just one. A
                    // later partner given such a quality fails here even when an early one has it
                    // too.
                    for (std::size_t index : byQuality[quality]) EXPECT_LT(index, 15u) << "partner " << index;
                }
            }
        }
        EXPECT_EQ(levels.back().exp, std::numeric_limits<int>::max())
            << kind << ": the last level is never left";
    }
}

TEST(ShippedRules, SkillsLiveThroughTheirTicksAndHeroSkillsCoolDownLonger) {
    const auto& t = T();
    // Seconds after the cast at which a skill of each class makes its last hit land.
    auto lastHit = [](int skillClass, const SkillDataConfigData& row) -> double {
        // Hits are separated by one gap fewer than their number. Five hits 0.5 s apart span 2 s,
        // which gives 2 for class 6, 2.5 for class 5 and 3 for class 8.
        double ticks = row.DamageTimes - 1;
        switch (skillClass) {
            case 3: return 1.0;
            case 5: return ticks * row.DamageTime + 0.5;
            case 6: return ticks * row.DamageTime;
            case 7: return 1.7;
            case 8:
            case 10:
            case 11:
            case 12: return ticks * row.DamageTime + 1.0;
            // With 0, the comparison below only asks for a MinCD above zero.
            case 9: return 0;
            case 13: return ticks * 0.7;
            // Counts a full interval for every hit, including one before the first: five hits 0.5
            // s apart end at 2.5 s.
            default: return row.DamageTimes * row.DamageTime;
        }
    };
    for (std::size_t i = 0; i < t.skillConfigDatas.size(); ++i) {
        // The class is the row's position plus one, so reordering the skill table would apply the
        // wrong timing rule to a row.
        int skillClass = static_cast<int>(i) + 1;
        for (const auto& row : t.skillDataConfigDatas.at(t.skillConfigDatas[i].GroupID)) {
            if (skillClass == 4) {
                // The buff lives for its cooldown and its damage is an attack-speed bonus.
                EXPECT_GT(std::stod(row.Damage), 0.0);
                EXPECT_LT(std::stod(row.Damage), 1.5) << row.ID;
                // Leaves before the timing checks, which treat Damage rows as hits with a landing
                // time and so don't fit a buff.
                continue;
            }
            if (skillClass == 1) {
                // The last shot fired before the end still lands: flights take 0.3 s.
                EXPECT_GE(row.MinCD, std::floor(row.MinCD / row.AttackInterVal) * row.AttackInterVal + 0.3f)
                    << row.ID;
            }
            if (skillClass == 2) {
                // Leaves room for nine intervals and 0.8 s more: an interval of 0.5 needs a MinCD
                // of at least 5.3.
                EXPECT_GE(row.MinCD, 9 * row.AttackInterVal + 0.8f) << row.ID;
            }
            // Classes 1 and 2 reach this check as well, so they must meet both their own rule and
            // the default one. A MinCD equal to the last hit fails.
            EXPECT_GT(row.MinCD, lastHit(skillClass, row)) << row.ID;
            EXPECT_GT(row.CoolDown, 0.0f) << row.ID;
        }
    }
    for (const auto& hero : t.slimeHandBookDatas) {
        // Hero skills come from the second skill table, keyed by the hero's own skill id. A hero
        // that names an absent skill makes at() throw.
        const SkillDataConfigData& skill = t.skillDataConfig2Datas.at(hero.selfSkill);
        EXPECT_GT(skill.MinCD, (skill.DamageTimes - 1) * skill.DamageTime) << hero.selfSkill;
        // Stricter than for the skills above, whose CoolDown only has to be positive: here it must
        // outlast the skill's whole active time.
        EXPECT_GT(skill.CoolDown, skill.MinCD) << hero.selfSkill;
    }
}

TEST(ShippedRules, EnemiesDungeonsAndTheMineCanBePlayed) {
    const auto& t = T();
    // An enemy stops where the hero can reach it: its reach (squared, times 10) is inside 80.
    for (const auto& [id, unit] : t.unitDataConfigDatas) {
        // In table units the limit is a FireRange below 8: 7.5 gives 75 and passes, while 8 gives
        // 80 and fails.
        EXPECT_LT(t.skillDataConfig2Datas.at(unit.Skills).FireRange * 10, 80.0f) << "unit " << id;
    }
    for (const auto& [type, rows] : t.dungeonConfigDatas) {
        EXPECT_GT(rows.at(0).LastTime, 0) << "dungeon " << type;
        EXPECT_LT(rows.at(0).LastTime, 60) << "dungeon " << type;
    }
    // The lamp's attack outgrows its hit points, so a trial ends with the hero's death, and every
    // difficulty it passes pays a chest.
    for (std::size_t d = 1; d < t.zonesAttPowerConfigDatas.size(); ++d) {
        const auto& before = t.zonesAttPowerConfigDatas[d - 1];
        const auto& now = t.zonesAttPowerConfigDatas[d];
        double attackGrowth = std::stod(now.LampATKPower) / std::stod(before.LampATKPower);
        double hpGrowth = std::stod(now.LampHPPower) / std::stod(before.LampHPPower);
        // The attack must outgrow the hit points by a margin. If attack doubles, hit points may
        // grow by 1.3, since 1.5 times that is 1.95, but not by 1.4, which gives 2.1.
        EXPECT_GT(attackGrowth, 1.5 * hpGrowth) << "difficulty " << d;
        EXPECT_FALSE(now.LampReward.empty()) << "difficulty " << d;
    }
    // A trial at every strength from the lamp's opening to the late game ends in the hero's death
    // inside the time limit, with chests, and inside the difficulty table.
    const NpcAttributeData& lamp = t.npcAttributeDatas.at(t.dungeonConfigDatas.at(3).at(0).UnitIDs);
    struct Hero {
        double hp, dps;
    };
    for (Hero hero : {Hero{2e3, 300}, Hero{5e4, 2e4}, Hero{1e8, 5e7}}) {
        // Time moves in steps of 0.05 s with at most one lamp hit per step, so the simulation
        // keeps the right pace for a Speed of up to 20 hits per second.
        constexpr double kStep = 0.05;
        std::size_t difficulty = 0;
        double lampHp = std::stod(lamp.Hp) * std::stod(t.zonesAttPowerConfigDatas[0].LampHPPower);
        // Speed counts hits per second, so the first hit falls after one full interval and not at
        // time 0.
        double taken = 0, time = 0, nextHit = 1 / lamp.Speed;
        // Ends on the hero's death or on the time limit, which also bounds the loop. The check on
        // taken afterwards tells the two apart.
        while (taken < hero.hp && time < t.dungeonConfigDatas.at(3).at(0).LastTime) {
            time += kStep;
            lampHp -= hero.dps * kStep;
            // A loop, not an if, because a strong hero can beat several difficulties in one step.
            // Surplus damage carries over: at -30, a next lamp of 100 starts with 70. The size
            // test keeps the increment below inside the table.
            while (lampHp <= 0 && difficulty + 1 < t.zonesAttPowerConfigDatas.size()) {
                lampHp +=
                    std::stod(lamp.Hp) * std::stod(t.zonesAttPowerConfigDatas[++difficulty].LampHPPower);
            }
            // Runs after the hero's damage, so a hit in the same step already uses the attack of
            // the difficulty just reached.
            if (time >= nextHit) {
                taken +=
                    std::stod(lamp.Attack) * std::stod(t.zonesAttPowerConfigDatas[difficulty].LampATKPower);
                // Advances from the planned time, not from the current one, so rounding up to a
                // step doesn't add up over many hits.
                nextHit += 1 / lamp.Speed;
            }
        }
        EXPECT_GE(taken, hero.hp) << "a hero of " << hero.hp << " outlives the lamp";
        EXPECT_GT(difficulty, 0u) << "a hero of " << hero.hp << " wins no chest";
        // The trial must end before the last row. Once that row is reached the loop above stops
        // advancing, and the result would no longer show how far the hero gets.
        EXPECT_LT(difficulty + 1, t.zonesAttPowerConfigDatas.size())
            << "a hero of " << hero.hp << " runs past the table";
    }
    // Cell 31 of a fresh grid (row 5, column 1) is solid rock that one hoe breaks, next to an open cell.
    auto cell = [&](int x, int y) {
        const auto& row = t.mineMoldDetailConfigDatas.at(static_cast<std::size_t>(y));
        const int cells[] = {row.moldItem1, row.moldItem2, row.moldItem3,
                             row.moldItem4, row.moldItem5, row.moldItem6};
        return cells[x];
    };
    int first = cell(1, 5);
    // Must hold before the next line, whose at() would throw for an item that is absent from the
    // table.
    ASSERT_TRUE(t.mineMoldItemConfigDatas.contains(first));
    EXPECT_GE(t.mineMoldItemConfigDatas.at(first).slotType, 2);
    EXPECT_NE(first, 200);
    // Looks at the neighbours above, left, right and below. One open neighbour is enough.
    EXPECT_TRUE(cell(1, 4) <= 100 || cell(0, 5) <= 100 || cell(2, 5) <= 100 || cell(1, 6) <= 100);
    for (const auto& row : t.blessingConfigDatas) EXPECT_LT(row.Duration, 60) << "blessing " << row.ID;
    for (const auto& study : t.researchConfigDatas) {
        // The costs are text in minutes, and each single level must stay under a day: 1439 passes
        // and 1440 fails.
        for (const auto& minutes : study.TimeCosts)
            EXPECT_LT(std::stod(minutes), 24 * 60.0) << "research " << study.ID;
        if (study.AttrName == "PickaxeLimit") {
            for (const auto& value : study.AttrValues)
                EXPECT_EQ(value.find('.'), std::string::npos) << study.ID;
        }
    }
}

TEST(ShippedRules, NoBonusIsSoldThatNoRuleReadsAndCapsEndInAZeroCost) {
    const auto& t = T();
    const std::set<std::string> unread = {"SkillDmgProp", "MissProp", "FightTimeProp"};
    for (const auto& talent : t.proficiencyConfigDatas) {
        // Keeps the attribute name before the colon. Without a colon, npos makes substr return the
        // whole text, so a bare name is checked too.
        EXPECT_FALSE(unread.contains(talent.AttrValues.substr(0, talent.AttrValues.find(':')))) << talent.ID;
    }
    for (const auto& hero : t.slimeHandBookDatas) {
        for (const auto& bonus : hero.skill)
            EXPECT_FALSE(unread.contains(bonus.substr(0, bonus.find(':')))) << hero.ID;
    }
    // Only the last row matters for the caps: the four capped upgrades must cost "0" there, while
    // the other four must still have a price.
    const auto& last = t.goldConsumeConfigDatas.back();
    EXPECT_EQ(last.Crit, "0");
    EXPECT_EQ(last.AttackSpeed, "0");
    EXPECT_EQ(last.DoubleShots, "0");
    EXPECT_EQ(last.TripleShots, "0");
    for (const auto* cost : {&last.Attack, &last.Hp, &last.Recover, &last.CritDmg}) EXPECT_NE(*cost, "0");
}

TEST(ShippedRules, SpritesAreNamedAsTheArtNamesThem) {
    const auto& t = T();
    // Membership means only that an icon exists. The list also holds the three names that the test
    // above bars from being sold.
    const std::set<std::string> attributeIcons = {
        "AttackProp",     "AttackSpeedProp", "BaseAttackProp",  "CoinAdditionProp",
        "CritDmgProp",    "CritProp",        "DoubleShotsProp", "ExpendRewardProp",
        "FightTimeProp",  "HpProp",          "MissProp",        "PartnerAtkSpeedProp",
        "RecoverProp",    "SkillCDProp",     "SkillDmgProp",    "SlimeExpAdditionProp",
        "TripleShotsProp"};
    for (const auto& talent : t.proficiencyConfigDatas) {
        EXPECT_TRUE(attributeIcons.contains(talent.AttrValues.substr(0, talent.AttrValues.find(':'))))
            << talent.ID;
    }
    for (std::size_t i = 0; i < t.slimeHandBookDatas.size(); ++i) {
        const SlimeHandBookData& hero = t.slimeHandBookDatas[i];
        // The number is the hero's position plus one, so the first hero needs "HeroQuality_1" and
        // reordering the heroes breaks the names.
        EXPECT_EQ(hero.quality, "HeroQuality_" + std::to_string(i + 1));
        for (const auto& bonus : hero.skill)
            EXPECT_TRUE(attributeIcons.contains(bonus.substr(0, bonus.find(':')))) << bonus;
        // No grant of chips carries a hero past its last level.
        EXPECT_EQ(t.slimeGrowthDatas.size(), static_cast<std::size_t>(hero.maxLevel));
    }
    // The last row asks for the largest int.
    EXPECT_EQ(t.slimeGrowthDatas.back().Process, std::numeric_limits<int>::max());
    for (const auto& [id, ore] : t.mineOreConfigDatas) EXPECT_EQ(ore.oreIcon, "Ore_" + std::to_string(id));
}

TEST(ShippedRules, EnemiesGrowLikeTheHeroAndGoldLikeTheCosts) {
    const auto& t = T();
    // Hero damage is linear in its upgrade levels times bonuses that multiply: enemy strength grows
    // polynomially and compounds a little on top, so that the step from one level to the next
    // shrinks towards a steady factor. That factor stays below the gold's, so that what a level pays
    // keeps up with what it takes to beat the next, while gold grows by a steady factor as the costs do.
    auto hp = [&](std::size_t level) { return std::stod(t.levelConfigDatas[level][0].HPPower); };
    auto gold = [&](std::size_t level) { return std::stod(t.levelConfigDatas[level][0].Reward); };
    // For example, a strength of n^3 * 1.02^n grows by about 1.051 from 99 to 100 but only by
    // about 1.023 from 998 to 999.
    EXPECT_GT(hp(100) / hp(99), hp(999) / hp(998));
    // Asks for the compounding part: n^3 alone would have slowed to about 1.003 by here and would
    // fail.
    EXPECT_GT(hp(999) / hp(998), 1.01);
    EXPECT_LT(hp(999) / hp(998), gold(999) / gold(998));
    // Compares the growth factors early and late, not the amounts: 1.030 against 1.035 passes,
    // 1.030 against 1.045 fails.
    EXPECT_NEAR(gold(999) / gold(998), gold(100) / gold(99), 0.01);
    EXPECT_EQ(t.attributeFormulaConfigData.IncreaseAttack.find('.'), std::string::npos);
}

}  // namespace
