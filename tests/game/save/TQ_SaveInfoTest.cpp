/*
 * Follows the saved record from a new game through storing, loading and mending. A new record is
 * filled from the rule tables by Init, and FromJson then lays the stored text over it, which is
 * how missing members get their starting values. Most tests take the document of a booted game,
 * edit it, write it back under the record's key and call Restart, then look at what the load made
 * of it. A separate version marker in the prefs accompanies the migration that builds the
 * handbook.
 */
#include "game/save/TQ_SaveInfo.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "game/GameFixture.h"

namespace {

using game_testing::GameTest;

class TQ_SaveInfoTest : public GameTest {
protected:
    // The stored text of a played record, as a document to edit.
    boost::json::object StoredDocument() {
        // Boots a game first, so a test calls this before it stores its edited document and
        // restarts.
        Boot();
        return boost::json::parse(info().ToJson()).as_object();
    }
    void Store(const boost::json::value& document) {
        prefs().SetString(TQ_SaveInfo::kKey, boost::json::serialize(document));
    }
    // Lists are stored as an object with the elements under "$values". The result is a reference
    // into the document, so edits through it are part of what Store writes.
    static boost::json::array& Values(boost::json::value& list) { return list.at("$values").as_array(); }
};

TEST_F(TQ_SaveInfoTest, NewGameTakesItsValuesFromTheTables) {
    // Read before Boot, it gives the lower bound for the record's time; the clock after the boot
    // gives the upper one.
    const engine::DateTime started = clock_.LocalNow();
    Boot();
    const TQ_SaveInfo& record = info();
    const TQ_ReadJsonMgr& rules = tables();
    ASSERT_EQ(record.UpgradeInfos.size(), 8u);
    EXPECT_EQ(record.UpgradeInfos[0].Key, "BaseAttack");
    EXPECT_EQ(record.UpgradeInfos[0].Value, rules.attributeFormulaConfigData.BaseAttack);
    EXPECT_EQ(record.UpgradeInfos[7].Key, "BaseTripleShots");
    EXPECT_EQ(record.UpgradeInfos[5].Level, 1);

    ASSERT_EQ(record.EquipmentInfos.size(), rules.equipmentConfigDatas.size());
    EXPECT_EQ(record.EquipmentInfos[0].ID, "11031001");  // OwnAttribute "AttackProp:0.01,0.05"
    // In the table text the growth comes before the starting value, so 0.05 is the bonus and 0.01
    // its step. The talents below use the same order with a colon between the two.
    EXPECT_EQ(record.EquipmentInfos[0].OwnAttribute, "0.05");
    EXPECT_EQ(record.EquipmentInfos[0].OwnAttribute_Growth, "0.01");
    EXPECT_EQ(record.EquipmentInfos[0].TakeAttribute, "0.2");
    EXPECT_EQ(record.EquipmentInfos[40].Index, 40);
    EXPECT_EQ(record.SkillInfos.size(), rules.skillConfigDatas.size());
    ASSERT_EQ(record.PetInfos.size(), rules.partnerConfigDatas.size());
    EXPECT_EQ(record.PetInfos[0].PetAttack, "0.15");
    EXPECT_FLOAT_EQ(record.PetInfos[0].PetAttackSpeed, 0.8f);

    ASSERT_EQ(record.HeroInfos.size(), 4u);
    EXPECT_TRUE(record.HeroInfos[0].IsHave);
    EXPECT_FALSE(record.HeroInfos[1].IsHave);
    EXPECT_EQ(record.HeroInfos[0].SelfSkillID, "801");  // selfSkill "801001"
    ASSERT_FALSE(record.HeroInfos[0].HeroSkill.empty());
    EXPECT_EQ(record.HeroInfos[0].HeroSkill[0].Key, "AttackProp");  // "AttackProp:10%", opened at 3
    // Percentages become fractions: "10%" is kept as "0.1".
    EXPECT_EQ(record.HeroInfos[0].HeroSkill[0].Value, "0.1");
    EXPECT_EQ(record.HeroInfos[0].HeroSkill[0].UnlockLevel, 3);

    ASSERT_FALSE(record.TalentInfos.empty());  // "AttackProp:0.02:0.05"
    EXPECT_EQ(record.TalentInfos[0].AttrKey, "AttackProp");
    EXPECT_EQ(record.TalentInfos[0].AttrValue, "0.05");
    EXPECT_EQ(record.TalentInfos[0].AttrValue_Growth, "0.02");
    EXPECT_EQ(record.ResearchInfos.size(), rules.researchConfigDatas.size());

    const TQ_UnlockInfo& petSlots = record.UnlockInfos.at("PartnerPos");
    ASSERT_EQ(petSlots.Unlock.size(), 5u);
    // A step's text is split at the colon into the id and the value, and the description keeps it
    // whole.
    EXPECT_EQ(petSlots.Unlock[1].UnlockId, "MainFieldState");
    EXPECT_EQ(petSlots.Unlock[1].UnlockValue, "1000225");
    EXPECT_EQ(petSlots.Unlock[1].Desc, "MainFieldState:1000225");
    EXPECT_EQ(petSlots.Unlock[1].Count, 2);

    EXPECT_EQ(record.BlessingInfos.size(), 3u);
    EXPECT_EQ(record.BlessingInfos.at(1).BlessingTypes.at(0).AttrValue, "0.1");  // "AttackProp:10%"
    ASSERT_EQ(record.AdVIPInfos.AdVIPTypes.size(), 11u);
    EXPECT_EQ(record.AdVIPInfos.AdVIPTypes[1].AttrValue, "0.05");
    EXPECT_EQ(record.AdVIPInfos.AdVIPTypes[0].Count, 3);

    EXPECT_EQ(record.AdSummonCount, (std::array<int, 3>{11, 11, 11}));
    EXPECT_EQ(record.KeyCount, (std::array<int, 4>{2, 2, 2, 2}));
    EXPECT_EQ(record.StudyAdCount, 0);
    EXPECT_EQ(record.HoeCount, 100);
    EXPECT_EQ(record.StudyIndex, -1);
    EXPECT_EQ(record.TaskIndex, 1);
    EXPECT_EQ(record.Gold, "0");
    EXPECT_GT(record.OnlineTime, started);  // made by the first boot step, on the first frame
    EXPECT_LE(record.OnlineTime, clock_.LocalNow());
    EXPECT_EQ(record.LookAdTime[2], engine::DateTime::MinValue());

    // The handbook comes from the migration, which every new game runs.
    EXPECT_EQ(record.CollectionIntensify.BOSS_ATK_P, "1");
    ASSERT_EQ(record.CollectionInfos.size(), 3u);
    const TQ_CollectionInfo& first = record.CollectionInfos.at("equip").at(0);  // ATK "20", items ...001-003
    EXPECT_EQ(first.Type, IntensifyType::ATK);
    EXPECT_EQ(first.OwnValue_Growth, "20");
    EXPECT_EQ(first.TargetIndexs, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(prefs().GetString(TQ_SaveInfo::VersionsKey), TQ_SaveInfo::versions);

    // Nothing is stored until the first autosave, a second after the start.
    EXPECT_FALSE(Stored());
    Run(1.0);
    EXPECT_TRUE(Stored());
}

TEST_F(TQ_SaveInfoTest, StoredRecordReadsBackTheSame) {
    Boot();
    TQ_SaveInfo& record = info();
    // The record's own time is replaced by a fixed one, so that its stored text can be checked at
    // the end.
    record.OnlineTime = engine::DateTime::FromParts(2024, 5, 1, 12);
    // Far more digits than a double can hold: the value survives only if it stays text from end to
    // end.
    record.Gold = "123456789012345678901234567890.5";
    record.LookAdTime[1] = engine::DateTime::FromParts(2024, 5, 2, 8, 30, 15).AddSeconds(0.25);
    // Three days and 125.5 seconds, written as days.hours:minutes:seconds, give 3.00:02:05.5 with
    // seven decimals.
    record.PlacementTime = engine::TimeSpan::FromSeconds(3 * 86400 + 125.5);
    record.BlessingTime[2] = engine::TimeSpan::FromMinutes(14);
    record.MinePos[5][7] = 3;
    record.FinishDailyTask[51001003] = true;
    record.DailyTask_7["kill_enemy_count2"] = 40;
    record.TotalAttack.Study_Value[4] = "0.12";
    record.PetIndex = {2, -1};
    record.CollectionInfos.at("skill").at(1).Level = 3;
    record.UnlockInfos.at("SkillPos").Level = 2;
    const std::string stored = record.ToJson();

    // Reading starts from an initialised record, not an empty one, just as a load does.
    TQ_SaveInfo read;
    read.Init(tables(), clock_.LocalNow());
    TQ_SaveInfo::ReadResult result = read.FromJson(stored);
    ASSERT_TRUE(result.readable) << result.problem;
    // The values set above are all legal, the empty pet slot -1 among them, so a mend reported
    // here would mean that a good record gets altered.
    EXPECT_TRUE(result.mended.empty());
    // Comparing the two texts covers each member that is written, not only the ones changed above.
    EXPECT_EQ(read.ToJson(), stored);

    // The stored form names the types of objects, lists and maps.
    boost::json::object document = boost::json::parse(stored).as_object();
    EXPECT_EQ(document.at("$type"), "TQ_SaveInfo");
    EXPECT_EQ(document.at("PetIndex").at("$values").as_array().size(), 2u);
    EXPECT_EQ(document.at("MinePos").at("$values").as_array().size(), 6u);
    EXPECT_TRUE(document.at("ResearchInfos").as_object().contains("$type"));
    EXPECT_EQ(document.at("PlacementTime"), "3.00:02:05.5000000");
    EXPECT_EQ(document.at("OnlineTime"), "2024-05-01T12:00:00.0000000+00:00");
}

TEST_F(TQ_SaveInfoTest, MembersTheRecordLacksOrHoldsAsNullTakeTheirNewGameValues) {
    boost::json::object document = StoredDocument();
    document["Gold"] = "500";
    // A missing member and one stored as null are treated alike; the count and the list below show
    // one case each.
    document.erase("HoeCount");
    document["AdSummonCount"] = nullptr;
    document["TotalAttack"].as_object().erase("AdVIPInfo");
    boost::json::object& firstWeapon = Values(document["EquipmentInfos"])[0].as_object();
    // Filling in works within a single list entry: the bonus comes back from the table while the
    // level 4 beside it is kept.
    firstWeapon.erase("OwnAttribute");
    firstWeapon["Level"] = 4;
    Values(document["SkillInfos"])[2].as_object()["OwnAttribute_Growth"] = nullptr;
    // A map entry that is gone is put back too, not just members of objects that are present.
    document["ResearchInfos"].as_object().erase("15003");
    Store(document);

    Restart();
    EXPECT_EQ(info().Gold, "500");
    EXPECT_EQ(info().HoeCount, 100);
    EXPECT_EQ(info().AdSummonCount, (std::array<int, 3>{11, 11, 11}));
    EXPECT_EQ(info().TotalAttack.AdVIPInfo, "0");
    EXPECT_EQ(info().EquipmentInfos[0].Level, 4);
    EXPECT_EQ(info().EquipmentInfos[0].OwnAttribute, "0.05");
    // The growth is cut out between the colon and the comma: "AttackProp:0.01,0.05" would give
    // "0.01".
    const std::string& skill = tables().skillConfigDatas.at(2).OwnAttribute;  // "key:growth,value"
    EXPECT_EQ(info().SkillInfos[2].OwnAttribute_Growth,
              skill.substr(skill.find(':') + 1, skill.find(',') - skill.find(':') - 1));
    EXPECT_TRUE(info().ResearchInfos.contains("15003"));
}

TEST_F(TQ_SaveInfoTest, ValuesNoGameCanHoldAreMendedOnLoad) {
    boost::json::object document = StoredDocument();
    // Text that is a number only in part is not read up to the bad character; the whole amount
    // becomes "0".
    document["Gold"] = "12abc";
    document["Gem"] = "1.2.3";
    // A list of fixed length with the wrong number of elements is replaced as a whole, so none of
    // the 9s remain.
    document["KeyCount"] = boost::json::parse(R"({"$type": "Int32[]", "$values": [9, 9, 9]})");
    // Weapons and armour share one list, and an index is valid only within its own part. The wrong
    // kind leaves the slot empty at -1.
    document["WeaponIndex"] = 40;  // an armour's index
    document["ArmorIndex"] = 5;    // a weapon's index
    // Slots are mended one by one: 3 stays, while 99 and -7 each become -1 and the list keeps its
    // length.
    document["PetIndex"] = boost::json::parse(R"({"$values": [3, 99, -7]})");
    // A bare array without the "$values" wrapper is accepted as well. Its seven entries are cut to
    // the six slots there are.
    document["SkillIndex"] = boost::json::parse(R"([1, 2, 3, 4, 5, 6, 7])");
    document["StudyIndex"] = 999;
    // A hero must be in use, so a bad index goes to 0, whereas a bad research index goes to -1 for
    // none.
    document["HeroIndex"] = 7;
    // A level past the last row is held at that row instead of starting over, so the player's
    // progress is not lost.
    document["Level"] = 100000;
    document["StudyTime"] = "yesterday";
    // The missing entries are added from the table in their places, and the three that are left
    // keep their own levels.
    Values(document["EquipmentInfos"]).resize(3);
    Values(document["EquipmentInfos"])[1].as_object()["Level"] = 6;
    document["UnlockInfos"].as_object()["PartnerPos"].as_object()["Level"] = 42;
    Store(document);

    Restart();
    const TQ_SaveInfo& record = info();
    EXPECT_EQ(record.Gold, "0");
    EXPECT_EQ(record.Gem, "0");
    EXPECT_EQ(record.KeyCount, (std::array<int, 4>{2, 2, 2, 2}));
    EXPECT_EQ(record.WeaponIndex, -1);
    EXPECT_EQ(record.ArmorIndex, -1);
    EXPECT_EQ(record.PetIndex, (std::vector<int>{3, -1, -1}));
    EXPECT_EQ(record.SkillIndex.size(), 6u);
    EXPECT_EQ(record.StudyIndex, -1);
    EXPECT_EQ(record.HeroIndex, 0);
    EXPECT_EQ(record.Level, static_cast<int>(tables().levelConfigDatas.size()) - 1);
    EXPECT_EQ(record.StudyTime, engine::DateTime::MinValue());
    ASSERT_EQ(record.EquipmentInfos.size(), tables().equipmentConfigDatas.size());
    EXPECT_EQ(record.EquipmentInfos[1].Level, 6);
    EXPECT_EQ(record.EquipmentInfos[61].ID, tables().equipmentConfigDatas[61].ID);
    // Held at 5, the number of steps in this unlock's list.
    EXPECT_EQ(record.UnlockInfos.at("PartnerPos").Level, 5);
    EXPECT_GT(world().GetConsole().Lines().size(), 0u);
}

TEST_F(TQ_SaveInfoTest, AnUnreadableRecordIsSetAsideAndANewGameBegins) {
    // Unlike the bad values mended in the test before, these make the whole record unreadable:
    // broken text, the wrong outer shape, or a member or key of the wrong type, even deep in a
    // list.
    const std::vector<std::string> unreadable{
        "{\"Gold\": \"12\"",    // cut short
        "[1, 2, 3]",            // not a record
        R"({"Level": "ten"})",  // a count that is text
        R"({"UpgradeInfos": {"$values": [{"Level": true}]}})",
        R"({"FinishDailyTask": {"abc": true}})",  // a key that must be a number
    };
    for (const std::string& text : unreadable) {
        SCOPED_TRACE(text);
        prefs().Store().EraseAll();
        prefs().SetString(TQ_SaveInfo::kKey, text);
        // The marker claims that the migration has been done, so the handbook of the new game must
        // not depend on it being absent.
        prefs().SetString(TQ_SaveInfo::VersionsKey, TQ_SaveInfo::versions);
        Restart();
        EXPECT_EQ(info().Level, 0);
        EXPECT_EQ(info().UpgradeInfos.size(), 8u);
        EXPECT_FALSE(info().CollectionInfos.empty());
        EXPECT_GE(world().GetConsole().ErrorCount(), 1u);
        // The text is kept unchanged under a numbered key before the next autosave overwrites the
        // main one. The store is emptied in each round, so the number is 1 each time.
        EXPECT_EQ(prefs().GetString("Drovantil_Info_unreadable_1"), text);
        Run(1.0);
        EXPECT_NE(prefs().GetString(TQ_SaveInfo::kKey), text);
    }
}

TEST_F(TQ_SaveInfoTest, HandbookIsBuiltExactlyWhenTheRecordLacksIt) {
    // The marker says migrated, but the record was written before the migration ran.
    boost::json::object withoutHandbook = StoredDocument();
    // Both halves are removed, the entries and the sums of their bonuses, as the build has to
    // supply the two together.
    withoutHandbook.erase("CollectionInfos");
    withoutHandbook.erase("CollectionIntensify");
    Store(withoutHandbook);
    prefs().SetString(TQ_SaveInfo::VersionsKey, TQ_SaveInfo::versions);
    Restart();
    EXPECT_EQ(info().CollectionInfos.size(), 3u);
    EXPECT_EQ(info().CollectionIntensify.BOSS_ATK_P, "1");

    // The marker is gone, but the record holds an enhanced handbook: its bonuses stay.
    info().CollectionInfos.at("equip").at(0).Level = 2;
    // The three values agree with one another: two levels at a growth of 20 make 40 for the entry
    // and for the attack sum.
    info().CollectionInfos.at("equip").at(0).OwnValue = "40";
    info().CollectionIntensify.ATK = "40";
    // The enhanced handbook has to be stored before the restart, which would otherwise load the
    // state without it.
    Run(1.0);
    prefs().DeleteKey(TQ_SaveInfo::VersionsKey);
    Restart();
    // Building the handbook again would bring back its starting values, so the 2 and the 40 show
    // that it was left alone. The marker is written again all the same.
    EXPECT_EQ(info().CollectionInfos.at("equip").at(0).Level, 2);
    EXPECT_EQ(info().CollectionIntensify.ATK, "40");
    EXPECT_EQ(prefs().GetString(TQ_SaveInfo::VersionsKey), TQ_SaveInfo::versions);
}

TEST_F(TQ_SaveInfoTest, OldSecondPetSlotStepLosesItsTail) {
    boost::json::object document = StoredDocument();
    boost::json::value& steps = document["UnlockInfos"].as_object()["PartnerPos"].as_object()["Unlock"];
    // Only the part before the semicolon is kept, so "1000225;1000305" loads as "1000225", the
    // value that a new game has for this step.
    Values(steps)[1].as_object()["UnlockValue"] = "1000225;1000305";
    Store(document);
    Restart();
    EXPECT_EQ(info().UnlockInfos.at("PartnerPos").Unlock[1].UnlockValue, "1000225");
}

}  // namespace
