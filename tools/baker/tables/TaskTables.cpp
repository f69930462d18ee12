// The main task chain, the daily tasks and the seven-day tasks, with their names and descriptions.

#include <cmath>

#include <fmt/format.h>

#include "BakeContext.h"

namespace {

// A row's ID is its base plus its position counted from 1, so the first main task is 51010001. The
// seven-day base lies 6000 above the daily one and the main base 3000 above that, which bounds how
// long the two shorter lists may grow.
constexpr int kMainTaskBase = 51010000;
constexpr int kDailyTaskBase = 51001000;
constexpr int kSevenDayTaskBase = 51007000;
constexpr int kGemItem = 11011001;

// These maps are read with at(), so a name in the curves that is not listed here throws and does
// not yield a task with a blank text.
const std::map<std::string, std::string, std::less<>> kAttributeNames = {
    {"AttackProp", "BaseAttack"},           {"HpProp", "BaseHp"},
    {"RecoverProp", "BaseRecover"},         {"CritProp", "BaseCrit"},
    {"CritDmgProp", "BaseCritDmg"},         {"AttackSpeedProp", "BaseAttackSpeed"},
    {"DoubleShotsProp", "BaseDoubleShots"}, {"TripleShotsProp", "BaseTripleShots"}};
const std::map<std::string, std::string, std::less<>> kDungeonNames = {
    {"boss", "FeudalLord"}, {"gold", "GoldMine"}, {"village", "GoblinVillage"}};
const std::map<std::string, int, std::less<>> kDungeonKeys = {
    {"boss", 11021001}, {"gold", 11021002}, {"village", 11021003}};

// The fallback applies only when the member is absent. A number that is present is rounded to the
// nearest whole, and any other kind of value throws.
int WholeOf(const boost::json::object& entry, const char* name, int otherwise = 0) {
    return entry.contains(name) ? static_cast<int>(std::lround(entry.at(name).to_number<double>()))
                                : otherwise;
}

std::string TextOf(const boost::json::object& entry, const char* name) {
    return entry.contains(name) ? std::string(entry.at(name).as_string()) : std::string();
}

// One task row from its readable entry, and the fields its texts are filled with.
struct Task {
    boost::json::object row;
    // The last part of the key under which AddTaskTexts looks up the wording: "kill" leads to
    // "TaskDesc.kill" for a main task and "DailyDesc.kill" for the others.
    std::string pattern;
    std::map<std::string, Texts> fields;
};

Task MakeTask(const BakeContext& context, const boost::json::object& entry, int id) {
    Task task;
    std::string type = TextOf(entry, "type");
    task.pattern = type;
    boost::json::object& row = task.row;
    row["ID"] = id;
    int count = WholeOf(entry, "count", 1);
    auto field = [&](const std::string& name, Texts texts) { task.fields[name] = std::move(texts); };
    field("count", BakeContext::Same(std::to_string(count)));
    if (type == "kill") {
        row["typeId"] = "kill_enemy_count";
    } else if (type == "attr") {
        std::string attribute = TextOf(entry, "attr");
        row["typeId"] = "strengthen_base_attr_level";
        row["argument_6"] = attribute;
        field("attr", context.Text(kAttributeNames.at(attribute)));
    } else if (type == "boss") {
        int level = WholeOf(entry, "level");
        row["typeId"] = "challenge_designated_chapter_level";
        // The entry holds a level counted from 0, the row the ID of its boss stage: level 26
        // becomes "1000275", and the text shows it as 3-7.
        row["argument_1"] = BossStageId(level);
        field("stage", StageName(context, level));
    } else if (type == "summon") {
        std::string kind = TextOf(entry, "kind");
        row["typeId"] = "all_summon";
        row["argument_6"] = kind;
        field("kind", context.Text("@Kind." + kind));
    } else if (type == "dungeon") {
        std::string dungeon = TextOf(entry, "dungeon");
        row["typeId"] = "challenge_copy_chapter";
        row["argument_6"] = dungeon;
        row["argument_1"] = std::to_string(WholeOf(entry, "difficulty"));
        field("dungeon", context.Text(kDungeonNames.at(dungeon)));
        field("difficulty", BakeContext::Same(std::to_string(WholeOf(entry, "difficulty"))));
    } else if (type == "hero") {
        row["typeId"] = "strengthen_slm_level";
    } else {
        // Daily and seven-day rows name their counter directly.
        row["typeId"] = type;
        if (entry.contains("arg6")) row["argument_6"] = entry.at("arg6");
        if (entry.contains("arg1")) row["argument_1"] = entry.at("arg1");
        // "attr" and "level" fill the same arguments as "arg6" and "arg1" and come after them, so
        // they win where an entry has both.
        if (entry.contains("attr")) {
            row["argument_6"] = entry.at("attr");
            field("attr", context.Text(kAttributeNames.at(TextOf(entry, "attr"))));
        }
        if (entry.contains("level")) {
            row["argument_1"] = BossStageId(WholeOf(entry, "level"));
            field("stage", StageName(context, WholeOf(entry, "level")));
        }
        // The raw arguments make the pattern more specific, so that one counter can have different
        // wordings: type "t" with arg6 "x" looks for "t.x". "attr" and "level" stay out of it,
        // since they reach the text as fields.
        std::string sub = TextOf(entry, "arg6") + TextOf(entry, "arg1");
        if (!sub.empty()) task.pattern += "." + sub;
    }
    row["count"] = count;
    // A key takes the place of gems: an entry with both gets one dungeon key and its gems are not
    // read.
    if (entry.contains("key")) {
        row["rewards"] = boost::json::array{kDungeonKeys.at(TextOf(entry, "key")), 1};
    } else {
        row["rewards"] = boost::json::array{kGemItem, WholeOf(entry, "gems")};
    }
    if (WholeOf(entry, "ad") == 1) row["advertising"] = 1;
    return task;
}

// The chain after its written start: each step of the cycle takes its target from the boss level
// the chain has reached, so that tasks keep pace with the player.
std::vector<boost::json::object> GrowChain(const BakeContext& context, std::size_t from) {
    std::vector<boost::json::object> entries;
    const boost::json::object& curve = context.Curve("tasks.grow").as_object();
    const boost::json::array& cycle = curve.at("cycle").as_array();
    // Runs through the whole loop: boss steps raise it, and the attribute and kill steps that
    // follow scale with the raised value.
    int bossLevel = WholeOf(curve, "firstBossLevel");
    std::map<std::string, int> summons = {{"equip", WholeOf(curve, "firstSummons")},
                                          {"skill", WholeOf(curve, "firstSummons")},
                                          {"partner", WholeOf(curve, "firstSummons")}};
    // The difficulty the first grown task of each dungeon asks for. It has to follow on from the
    // written start of the chain.
    std::map<std::string, int> difficulties = {{"boss", 2}, {"gold", 2}, {"village", 1}};
    int total = WholeOf(curve, "count");
    // i is the place in the whole chain, and "count" the length of the whole chain: 30 written
    // tasks and a count of 100 leave 70 to grow. The cycle still begins at its first step, as from
    // is taken off.
    for (std::size_t i = from; static_cast<int>(i) < total; ++i) {
        boost::json::object entry = cycle[(i - from) % cycle.size()].as_object();
        std::string type = TextOf(entry, "type");
        int gems = WholeOf(curve, "gemsBase") + WholeOf(curve, "gemsPerTask") * static_cast<int>(i);
        entry["gems"] = gems;
        if (type == "boss") {
            // The task takes the level before it is raised, so the first grown boss task asks for
            // firstBossLevel itself.
            entry["level"] = bossLevel;
            bossLevel += WholeOf(entry, "step", 1);
        } else if (type == "attr") {
            const boost::json::array& target = curve.at("targets").at(TextOf(entry, "attr")).as_array();
            double level = target[0].to_number<double>() + target[1].to_number<double>() * bossLevel;
            int cap = static_cast<int>(target[2].to_number<double>());
            // Rounds to the nearest multiple of five. A target of [10, 0.5, 100] at boss level 24
            // gives 22, then 20; at 200 it gives 110 and is held at 100. A third number of 0 means
            // no cap.
            int rounded = static_cast<int>(std::lround(level / 5) * 5);
            entry["count"] = cap > 0 ? std::min(rounded, cap) : rounded;
        } else if (type == "kill") {
            const double kills = curve.at("killBase").to_number<double>() +
                                 curve.at("killPerLevel").to_number<double>() * bossLevel;
            entry["count"] = std::min(static_cast<int>(std::lround(kills)), WholeOf(curve, "killMost"));
        } else if (type == "summon") {
            // A reference into the map, so each kind keeps its own running total. The step is
            // added first: firstSummons 20 and summonStep 10 make the first grown task ask for 30,
            // the next of that kind for 40.
            int& count = summons[TextOf(entry, "kind")];
            count += WholeOf(curve, "summonStep");
            entry["count"] = count;
        } else if (type == "dungeon") {
            int& difficulty = difficulties[TextOf(entry, "dungeon")];
            // The task gets the present difficulty and the stored one then rises, so the "boss"
            // dungeon asks for 2, 3, 4 in turn.
            entry["difficulty"] = difficulty++;
            entry.erase("gems");
            // The dungeon's name doubles as the name of its key, which MakeTask looks up in
            // kDungeonKeys.
            entry["key"] = entry.at("dungeon");
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void AddTaskTexts(BakeContext& context, const Task& task, const std::string& nameKey,
                  const std::string& descKey, const std::string& prefix) {
    // Daily and seven-day tasks pass an empty name key and so get a description only.
    if (!nameKey.empty())
        context.AddText(nameKey, context.Fill(prefix + "Name." + task.pattern, task.fields));
    context.AddText(descKey, context.Fill(prefix + "Desc." + task.pattern, task.fields));
}

}  // namespace

void BakeTaskTables(BakeContext& context) {
    boost::json::array rows;
    std::vector<boost::json::object> chain;
    for (const auto& entry : context.Curve("tasks.start").as_array()) chain.push_back(entry.as_object());
    // The new entries come back in a vector of their own, and the size is read once before the
    // first is added, so appending to chain does not disturb the loop.
    for (auto& entry : GrowChain(context, chain.size())) chain.push_back(std::move(entry));
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // The same number goes into the ID and both text keys, which ties a row to its texts; a
        // task inserted into the chain renumbers those after it.
        int index = static_cast<int>(i) + 1;
        Task task = MakeTask(context, chain[i], kMainTaskBase + index);
        AddTaskTexts(context, task, "Task" + std::to_string(index), "TaskDesc" + std::to_string(index),
                     "Task");
        rows.push_back(std::move(task.row));
    }
    int n = 0;
    for (const auto& entry : context.Curve("tasks.daily").as_array()) {
        Task task = MakeTask(context, entry.as_object(), kDailyTaskBase + ++n);
        AddTaskTexts(context, task, "", "DailyTask" + std::to_string(n), "Daily");
        rows.push_back(std::move(task.row));
    }
    // Counting starts again at 1 for the seven-day list. Its IDs and text keys differ by base and
    // prefix, but its wordings come from the same "Daily" patterns.
    n = 0;
    for (const auto& entry : context.Curve("tasks.sevenDay").as_array()) {
        Task task = MakeTask(context, entry.as_object(), kSevenDayTaskBase + ++n);
        AddTaskTexts(context, task, "", "7_DailyTask" + std::to_string(n), "Daily");
        rows.push_back(std::move(task.row));
    }
    context.Emit("TaskConfigData", std::move(rows));
}
