#pragma once

// Rows of the tables that drive upgrades, unlocks and tasks. Members are named as the tables'
// columns, case and spelling included.

#include <string>
#include <vector>

#include <boost/describe.hpp>

// The base values of the eight gold-upgraded attributes and what each level adds (one row).
struct AttributeFormulaConfigData {
    std::string BaseAttack, BaseAttackSpeed, BaseCrit, BaseCritDmg, BaseDoubleShots, BaseHp, BaseRecover,
        BaseTripleShots;
    std::string ID;
    std::string IncreaseAttack, IncreaseAttackSpeed, IncreaseCrit, IncreaseCritDmg, IncreaseDoubleShots,
        IncreaseHp, IncreaseRecover, IncreaseTripleShots;
};
BOOST_DESCRIBE_STRUCT(AttributeFormulaConfigData, (),
                      (BaseAttack, BaseAttackSpeed, BaseCrit, BaseCritDmg, BaseDoubleShots, BaseHp,
                       BaseRecover, BaseTripleShots, ID, IncreaseAttack, IncreaseAttackSpeed, IncreaseCrit,
                       IncreaseCritDmg, IncreaseDoubleShots, IncreaseHp, IncreaseRecover,
                       IncreaseTripleShots))

// Row r is the gold cost of raising an attribute from level r + 1 to r + 2; "0" ends the attribute,
// and the last row's rates grow the cost beyond the table.
struct GoldConsumeConfigData {
    std::string Attack, AttackRate, AttackSpeed, AttackSpeedRate, Crit, CritDmg, CritDmgRate, CritRate,
        DoubleShots, DoubleShotsRate, Hp, HpRate;
    std::string ID;
    std::string Level;
    std::string Recover, RecoverRate, TripleShots, TripleShotsRate;
};
BOOST_DESCRIBE_STRUCT(GoldConsumeConfigData, (),
                      (Attack, AttackRate, AttackSpeed, AttackSpeedRate, Crit, CritDmg, CritDmgRate, CritRate,
                       DoubleShots, DoubleShotsRate, Hp, HpRate, ID, Level, Recover, RecoverRate, TripleShots,
                       TripleShotsRate))

// One unlock step of a feature key ("key" or "key:count"); the condition ("id:value") is also the
// localisation key of its hint.
struct UnlockSystemData {
    std::string Desc, ID, System, TargetType, Type, UnlockCondOperator, UnlockCondition;
};
BOOST_DESCRIBE_STRUCT(UnlockSystemData, (),
                      (Desc, ID, System, TargetType, Type, UnlockCondOperator, UnlockCondition))

// Main, daily and seven-day tasks, told apart by their id ranges.
struct TaskConfigData {
    int ID = 0;
    int advertising = 0;
    std::string argument_1, argument_2, argument_6, argument_7;
    int count = 0;
    std::string desc, name, poolId;
    std::vector<int> rewards;
    std::string taskTypeId, todo, typeId, weight;
};
BOOST_DESCRIBE_STRUCT(TaskConfigData, (),
                      (ID, advertising, argument_1, argument_2, argument_6, argument_7, count, desc, name,
                       poolId, rewards, taskTypeId, todo, typeId, weight))

// A milestone of the seven-day event: gems, or a summon box when isBox is 1.
struct SevenTaskConfigData {
    std::string ID, count;
    int isBox = 0;
    std::string itemId;
    int taskCount = 0;
};
BOOST_DESCRIBE_STRUCT(SevenTaskConfigData, (), (ID, count, isBox, itemId, taskCount))
