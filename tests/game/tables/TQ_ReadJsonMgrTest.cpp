/*
 * Checks how the loader turns JSON text into typed containers and what it reports when a table is
 * bad. The loading tests build a package in memory and hand it to ReadJson as a text source, then
 * look at the returned faults first and the filled containers after. A table left out of the
 * package is no fault; it just stays unloaded. The last test calls the number helper on its own.
 */
#include "game/tables/TQ_ReadJsonMgr.h"

#include <gtest/gtest.h>

namespace {

// A package holding only the tables given, by name.
TQ_TextSource Package(std::map<std::string, std::string> tables) {
    // The lambda takes the map over by move, so the source stays valid after the caller's literal
    // is gone.
    return [tables = std::move(tables)](std::string_view path) -> std::optional<std::string> {
        // The loader asks with a path that begins with _jsonFiles; cutting that prefix leaves the
        // bare table name used as the key.
        std::string_view name = path.substr(TQ_ReadJsonMgr::_jsonFiles.size());
        if (auto found = tables.find(std::string(name)); found != tables.end()) return found->second;
        return std::nullopt;
    };
}

// The id goes into the JSON unescaped, so it must hold no quotes or backslashes.
std::string Wave(int type, int stage, std::string id) {
    return R"({"Type": )" + std::to_string(type) + R"(, "Stage": )" + std::to_string(stage) + R"(, "ID": ")" +
           id + R"("})";
}

TEST(TQ_ReadJsonMgr, SplitsWavesIntoLevelsAndDungeons) {
    std::string rows = "[";
    for (int level = 0; level < 2; ++level) {
        for (int stage = 1; stage <= 5; ++stage) {
            rows += Wave(1, stage, std::to_string(level) + "-" + std::to_string(stage)) + ",";
            if (stage == 2) rows += Wave(3, 1, "mine" + std::to_string(level)) + ",";
        }
    }
    // A stage 1 row that never gets its other four stages must not become a third level. The last
    // row has no comma after it, as JSON allows none before the closing bracket.
    rows += Wave(1, 1, "stray") + "," + Wave(5, 1, "lamp") + "]";

    TQ_ReadJsonMgr tables;
    EXPECT_TRUE(tables.ReadJson(Package({{"FieldStateConfigData", rows}})).empty());
    ASSERT_EQ(tables.levelConfigDatas.size(), 2u);
    for (const auto& level : tables.levelConfigDatas) ASSERT_EQ(level.size(), 5u);
    EXPECT_EQ(tables.levelConfigDatas[1][0].ID, "1-1");
    EXPECT_EQ(tables.levelConfigDatas[1][4].ID, "1-5");
    // In these rows the dungeon key is the wave type less 2: type 3 lands under 1 and type 5 under
    // 3.
    EXPECT_EQ(tables.dungeonConfigDatas.at(1).size(), 2u);
    EXPECT_EQ(tables.dungeonConfigDatas.at(1)[1].ID, "mine1");
    EXPECT_EQ(tables.dungeonConfigDatas.at(3)[0].ID, "lamp");
}

TEST(TQ_ReadJsonMgr, GroupsAndKeysRowsInFileOrder) {
    TQ_ReadJsonMgr tables;
    auto faults = tables.ReadJson(Package({
        {"DrawCardConfigData",
         R"([{"type": "equip", "exp": 10}, {"type": "skill"}, {"type": "equip", "exp": 20}])"},
        {"SkillDataConfigData", R"([{"ID": "101001", "GroupID": "101"}, {"ID": "101002", "GroupID": "101",
                                    "CoolDown": 8}, {"ID": "201001", "GroupID": "201"}])"},
        {"TaskConfigData", R"([{"ID": 51010001, "rewards": [11011001, 50]}])"},
        {"AttributeFormulaConfigData", R"([{"BaseAttack": "10"}, {"BaseAttack": "99"}])"},
    }));
    EXPECT_TRUE(faults.empty());
    ASSERT_EQ(tables.drawCardConfigData.at("equip").size(), 2u);
    EXPECT_EQ(tables.drawCardConfigData.at("equip")[1].exp, 20);
    EXPECT_EQ(tables.skillDataConfigDatas.at("101").size(), 2u);
    EXPECT_FLOAT_EQ(tables.skillDataConfigDatas.at("101")[1].CoolDown, 8.0f);
    // The same skill rows are held twice, grouped by GroupID above and keyed by their own ID here.
    EXPECT_EQ(tables.skillDataConfig2Datas.at("201001").GroupID, "201");
    EXPECT_EQ(tables.taskConfigDatas.at(51010001).rewards, (std::vector<int>{11011001, 50}));
    // Of the two formula rows, the first one is kept.
    EXPECT_EQ(tables.attributeFormulaConfigData.BaseAttack, "10");
    EXPECT_TRUE(tables.IsLoaded("TaskConfigData"));
    EXPECT_FALSE(tables.IsLoaded("VIPConfigData"));
}

TEST(TQ_ReadJsonMgr, ReportsFaultsByTableAndRowAndKeepsThoseTablesAsTheyWere) {
    TQ_ReadJsonMgr tables;
    // Three rows stand here beforehand. The first VIP row below is valid, so adding rows before
    // the whole table has parsed would change this size.
    tables.vIPConfigDatas.resize(3);
    auto faults = tables.ReadJson(Package({
        {"VIPConfigData", R"([{"Count": 3}, {"Count": "many"}])"},
        {"ItemConfigData", R"([{"ID": "11011001"}, {"ID": "11031001"}, {"ID": "11011001"}])"},
        {"BoxConfigData", R"({"ID": "1"})"},
        {"SevenTaskConfigData", "[{\"ID\": \"1\",\n \"count\": }]"},
        {"BlessingConfigData", R"([{"Category": 1}])"},
        {"AttributeFormulaConfigData", "[]"},
        {"SlimeGrowthData", R"([{"ID": "1", "Process": 5}])"},
    }));
    // The comparison is ordered: faults come in the loader's order of tables, neither that of the
    // literal above nor alphabetical. Rows count from 0, so the third item is row 2.
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "AttributeFormulaConfigData: must hold at least one row",
                          "ItemConfigData row 2: ID 11011001 repeats row 0",
                          "BoxConfigData: expected a list of rows, found object",
                          "SevenTaskConfigData: not JSON at line 2: syntax error",
                          "BlessingConfigData row 0: Category: no such member",
                          "VIPConfigData row 1: Count: expected whole number, found text",
                      }));
    EXPECT_EQ(tables.vIPConfigDatas.size(), 3u);
    EXPECT_TRUE(tables.itemConfigDatas.empty());
    EXPECT_FALSE(tables.IsLoaded("ItemConfigData"));
    // Faults in other tables don't stop a good one from loading.
    EXPECT_EQ(tables.slimeGrowthDatas.at(0).Process, 5);
}

TEST(TQ_ReadJsonMgr, ChangeDataToStringWritesExponentsAsPlainDigits) {
    // The exponent moves the decimal point, so 1.5E+3 gives 1500. Text without an exponent comes
    // back unchanged, and the leading space of the last case is dropped.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1.5E+3", "1500"}, {"2E-2", "0.02"}, {"-1.25E-1", "-0.125"}, {"7E+0", "7"},
        {"120", "120"},     {"abc", "abc"},   {" 3.5E+2", "350"},
    };
    for (auto [given, plain] : cases) EXPECT_EQ(TQ_ReadJsonMgr::ChangeDataToString(given), plain) << given;
}

}  // namespace
