// The main levels (five waves each, the last the boss), the dungeons' rows and their difficulties.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "BakeContext.h"

namespace {

constexpr int kMainLevelType = 1;
// Stages run from 1 to this number. Wave reads levels.waveSizes at stage - 1 for the stages below
// it, so that list needs at least four entries.
constexpr int kBossStage = 5;
constexpr int kLevelsPerChapter = 10;

// A stage's id: 1, the level shown in five digits, the stage.
std::string StageId(int level, int stage) {
    // Levels count from 0 in the code and from 1 in the id: level 26, stage 5 gives "1000275".
    // LevelOfStage reverses this by cutting one digit off the end, so a stage has to stay below 10
    // and a shown level below 100000.
    return fmt::format("1{:05d}{}", level + 1, stage);
}

// Strength grows with the level like the hero's damage does: linear upgrades times a growing sum of
// bonuses, so neither side runs away from the other.
double Strength(const BakeContext& context, std::string_view curve, int level) {
    std::string path(curve);
    // At level 0 both factors are 1, so base is the strength of the first level. With base 10,
    // perLevel 0.5 and bonusPerLevel 0.1, level 10 gives 10 * 6 * 2 = 120.
    return context.Number(path + ".base") * (1 + context.Number(path + ".perLevel") * level) *
           (1 + context.Number(path + ".bonusPerLevel") * level);
}

std::string UnitList(const boost::json::array& units, int first, int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        if (i > 0) list += ';';
        // The index wraps, so count may exceed the number of units, but the list must not be
        // empty. With units a, b, c, first 4 and count 3 the indexes are 1, 2, 0 and the text is
        // "b;c;a".
        list += units[static_cast<std::size_t>(first + i) % units.size()].as_string();
    }
    return std::string(list);
}

boost::json::object Wave(const BakeContext& context, int level, int stage) {
    const boost::json::array& chapters = context.Curve("levels.chapters").as_array();
    int chapter = level / kLevelsPerChapter;
    // The chapters are reused in order once the levels run past them: with three listed, level 35
    // is in chapter 3 and takes the cast of chapter 0 again.
    const boost::json::object& cast =
        chapters[static_cast<std::size_t>(chapter) % chapters.size()].as_object();
    bool boss = stage == kBossStage;
    // Levels count from 0, so the last of each ten is 9, 19, 29, shown as 10, 20, 30.
    bool chapterBoss = boss && level % kLevelsPerChapter == kLevelsPerChapter - 1;
    // The first wave keeps the plain strength. With a growth of 0.1 the fifth stands at 1.4, and
    // the boss factors below multiply that.
    double waveStep = 1 + context.Number("levels.waveGrowth") * (stage - 1);
    double hp = Strength(context, "levels.hp", level) * waveStep;
    double attack = Strength(context, "levels.attack", level) * waveStep;
    // Gold depends on the level alone, so the four ordinary waves of a level pay the same; only
    // the boss wave changes it.
    double gold = context.Number("levels.gold.base") * std::pow(context.Number("levels.gold.growth"), level);
    std::string units;
    if (boss) {
        // A chapter's last boss takes the chapter factor in place of the ordinary one, not on top
        // of it. Gold has a single boss factor for both.
        hp *= context.Number(chapterBoss ? "levels.boss.chapterHp" : "levels.boss.hp");
        attack *= context.Number(chapterBoss ? "levels.boss.chapterAttack" : "levels.boss.attack");
        gold *= context.Number("levels.gold.bossFactor");
        units = std::string(cast.at("boss").as_string());
    } else {
        const boost::json::array& sizes = context.Curve("levels.waveSizes").as_array();
        int size = static_cast<int>(sizes[static_cast<std::size_t>(stage - 1)].to_number<double>());
        if (level >= context.Whole("levels.biggerWavesFrom")) ++size;
        // Starting at level + stage moves the line-up on by one unit with each wave, and the next
        // level starts one further than this one did.
        units = UnitList(cast.at("units").as_array(), level + stage, size);
    }
    boost::json::object row;
    row["ID"] = StageId(level, stage);
    row["Type"] = kMainLevelType;
    row["Stage"] = stage;
    row["Map"] = cast.at("map");
    row["UnitIDs"] = units;
    row["HPPower"] = Decimal(hp);
    row["ATKPower"] = Decimal(attack);
    row["Reward"] = WholeText(gold);
    return row;
}

// A difficulty's factor: base times growth to the difficulty.
std::string Factor(const BakeContext& context, const std::string& path, int difficulty) {
    // The curve is a pair, [base, growth]. Difficulty counts from 0, so the first row gets the
    // base unchanged.
    const boost::json::array& curve = context.Curve(path).as_array();
    return Decimal(curve[0].to_number<double>() * std::pow(curve[1].to_number<double>(), difficulty));
}

boost::json::array Reward(const BakeContext& context, const std::string& path, int difficulty) {
    // A compound part plus a linear one: base 100, growth 1.1 and perDifficulty 5 give 121 + 10 =
    // 131 at difficulty 2.
    double amount = context.Number(path + ".base") * std::pow(context.Number(path + ".growth"), difficulty) +
                    context.Number(path + ".perDifficulty") * difficulty;
    return {context.Curve(path + ".item"), WholeText(amount)};
}

// The lamp's chests: the best tier whose first difficulty has been reached.
boost::json::array LampChests(const BakeContext& context, int difficulty) {
    std::string chest;
    for (const auto& tier : context.Curve("dungeons.lamp.chests").as_array()) {
        // Each tier reached overwrites the one before, so the tiers must be listed by rising
        // "from". With tiers from 0, 5 and 10, difficulty 7 ends on the second. If none is reached
        // the name stays empty, which is why the first tier has to start at 0.
        if (difficulty >= tier.at("from").to_number<double>()) chest = tier.at("box").as_string();
    }
    boost::json::array chests;
    const int plainEvery = context.Whole("dungeons.lamp.plainChestEvery");
    // With plainChestEvery at 5 this holds for difficulties 4, 9 and 14, whose rows have the IDs
    // 5, 10 and 15. The plain chest comes first in the list and is added to the tier's chests, not
    // swapped for one. The setting must not be 0, as it divides.
    if (difficulty % plainEvery == plainEvery - 1)
        chests.push_back(boost::json::value(context.Curve("dungeons.lamp.plainChest").as_string()));
    // With extraChestEvery at 10, difficulties 0 to 9 give one chest, 10 to 19 two, and so on.
    int count = 1 + difficulty / context.Whole("dungeons.lamp.extraChestEvery");
    for (int i = 0; i < count; ++i) chests.push_back(boost::json::value(chest));
    return chests;
}

void BakeDifficulties(BakeContext& context) {
    boost::json::array rows;
    for (int d = 0; d < context.Whole("dungeons.difficulties"); ++d) {
        boost::json::object row;
        // One row carries the same difficulty of all four dungeons side by side. The curves count
        // it from 0, the ID from 1.
        row["ID"] = std::to_string(d + 1);
        row["BossHPPower"] = Factor(context, "dungeons.feudalLord.hp", d);
        row["BossATKPower"] = Factor(context, "dungeons.feudalLord.attack", d);
        row["BossReward"] = Reward(context, "dungeons.feudalLord.reward", d);
        row["GoldHPPower"] = Factor(context, "dungeons.goldMine.hp", d);
        row["GoldATKPower"] = Factor(context, "dungeons.goldMine.attack", d);
        row["GoldReward"] = Reward(context, "dungeons.goldMine.reward", d);
        row["VillageHPPower"] = Factor(context, "dungeons.village.hp", d);
        row["VillageATKPower"] = Factor(context, "dungeons.village.attack", d);
        row["VillageReward"] = Reward(context, "dungeons.village.reward", d);
        row["LampHPPower"] = Factor(context, "dungeons.lamp.hp", d);
        row["LampATKPower"] = Factor(context, "dungeons.lamp.attack", d);
        row["LampReward"] = LampChests(context, d);
        rows.push_back(std::move(row));
    }
    context.Emit("ZonesAttPowerConfigData", std::move(rows));
}

}  // namespace

void BakeLevelTables(BakeContext& context) {
    boost::json::array rows;
    for (int level = 0; level < context.Whole("levels.count"); ++level) {
        for (int stage = 1; stage <= kBossStage; ++stage) rows.push_back(Wave(context, level, stage));
    }
    // The dungeons' rows go into the same table as the levels and are copied as they stand, so the
    // curves must already hold them in the table's own columns.
    for (const auto& dungeon : context.Curve("dungeons.rows").as_array()) rows.push_back(dungeon);
    context.Emit("FieldStateConfigData", std::move(rows));
    BakeDifficulties(context);
}

// MakeTask stores this as the target of a boss task, so it has to be built by the same StageId
// that Wave uses for its rows.
std::string BossStageId(int level) {
    return StageId(level, kBossStage);
}

// As the battle screen reads a level: its difficulty's name with chapter and stage, "Normal 3-7".
Texts StageName(const BakeContext& context, int level) {
    constexpr int kLevelsPerDifficulty = 100;
    constexpr int kHardestDifficulty = 10;
    int shown = level + 1;
    int stage = shown % kLevelsPerChapter == 0 ? kLevelsPerChapter : shown % kLevelsPerChapter;
    // Chapters restart at 1 every hundred levels. Shown level 27 is 3-7. A tenth stage has already
    // moved the tens digit on, so it goes without the + 1: 30 is 3-10. At 100 the remainder is 0,
    // so chapter 10 is set outright, giving 10-10.
    int chapter = stage != kLevelsPerChapter          ? (shown % kLevelsPerDifficulty) / kLevelsPerChapter + 1
                  : shown % kLevelsPerDifficulty == 0 ? kLevelsPerChapter
                                                      : (shown % kLevelsPerDifficulty) / kLevelsPerChapter;
    // Shown levels 1 to 100 are difficulty 1, 101 to 200 difficulty 2. Past 1000 the number stays
    // at 10, so 1001 reads the same as 901.
    int difficulty = std::min((shown - 1) / kLevelsPerDifficulty + 1, kHardestDifficulty);
    Texts name = context.Text("LevelDifficulty" + std::to_string(difficulty));
    for (std::string& text : name) {
        // Only the first {0} of each text is filled; a text without one keeps its wording and
        // shows no chapter or stage.
        auto at = text.find("{0}");
        if (at != std::string::npos) text.replace(at, 3, fmt::format("{}-{}", chapter, stage));
    }
    return name;
}

// The level of a stage id: its five digits after the leading 1, less one.
int LevelOfStage(int stageId) {
    constexpr int kStageDigit = 10;
    constexpr int kLevelDigits = 100000;
    // 1000275 loses its stage digit to become 100027, the remainder drops the leading 1 and leaves
    // 27, and the level is 26.
    return stageId / kStageDigit % kLevelDigits - 1;
}
