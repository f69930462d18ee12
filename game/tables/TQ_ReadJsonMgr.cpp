/*
 * Loads the rule tables from packaged JSON text and turns each into the holder the game reads. For
 * each table ReadJson names, TableLoader fetches the text, parses it, converts the rows and passes
 * them to an indexing step, which keeps a list, keys the rows by id, groups them or splits them
 * into levels. Every stage adds to one shared fault list and gives up on its own table alone, so
 * the tables after it still load. Holders are assigned only at the end of a sound pass.
 * ChangeDataToString stands apart and rewrites exponent notation as plain digits.
 */
#include "game/tables/TQ_ReadJsonMgr.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/data/JsonFields.h"

// Each name is both the asset's file name under _jsonFiles and the name IsLoaded answers to.
// ReadJson spells the names out again instead of walking this array, so a table added or renamed
// here needs the same edit there.
const std::array<std::string_view, 30> TQ_ReadJsonMgr::_jsonNames{
    "AttributeFormulaConfigData", "GoldConsumeConfigData",   "UnlockSystemData",
    "EquipmentConfigData",        "ItemConfigData",          "SkillConfigData",
    "SkillDataConfigData",        "PartnerConfigData",       "DrawCardConfigData",
    "SlimeHandBookData",          "SlimeGrowthData",         "ProficiencyConfigData",
    "RemainsConfigData",          "TaskConfigData",          "FieldStateConfigData",
    "NpcAttributeData",           "ZonesAttPowerConfigData", "BoxConfigData",
    "BoxRewardConfigData",        "ResearchConfigData",      "MineMoldDetailConfigData",
    "MineMoldItemConfigData",     "MineOreConfigData",       "MineOreRandConfigData",
    "UnitDataConfigData",         "BoxPoolConfigData",       "SevenTaskConfigData",
    "BlessingConfigData",         "VIPConfigData",           "CollectionConfigData"};

namespace {

using Faults = std::vector<std::string>;

// Stage numbers above this close a level: the boss wave.
constexpr int kLastWaveStage = 4;
constexpr int kMainLevelType = 1;
// Subtracted from a row's Type to give the dungeon key, so Type 2 is stored under 0 and Type 4
// under 2.
constexpr int kFirstDungeonType = 2;

// Parses a whole text as one JSON document. The write reports malformed text and anything but
// blanks after the value; the finish is needed to catch a text that simply stops early, such as a
// list without its closing bracket.
std::optional<boost::json::value> ParseText(std::string_view table, const std::string& text, Faults& faults) {
    boost::json::stream_parser parser;
    boost::system::error_code error;
    std::size_t used = parser.write(text.data(), text.size(), error);
    if (!error) parser.finish(error);
    if (error) {
        // Counts the line breaks the parser got through before it stopped; a text that ends too
        // soon is therefore reported at its last line.
        auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(used), '\n');
        faults.push_back(fmt::format("{}: not JSON at line {}: {}", table, line, error.message()));
        return std::nullopt;
    }
    return parser.release();
}

// Converts a JSON list into typed rows, all or nothing. A bad row doesn't end the loop, so one run
// reports every bad row in the table, but a single one is enough to withhold the whole list. Row
// numbers in the messages count from 0.
template <class Row>
std::optional<std::vector<Row>> ReadRows(std::string_view table, const boost::json::value& json,
                                         Faults& faults) {
    if (!json.is_array()) {
        faults.push_back(
            fmt::format("{}: expected a list of rows, found {}", table, engine::data::KindName(json)));
        return std::nullopt;
    }
    // A column the row type does not describe counts as a fault too, so a new column in a table
    // needs a member, described in its struct, before the table loads again.
    const engine::data::ReadOptions strict{.rejectUnknownMembers = true};
    std::vector<Row> rows(json.get_array().size());
    bool sound = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        try {
            engine::data::ReadJson(json.get_array()[i], rows[i], strict);
        } catch (const engine::data::FieldError& error) {
            faults.push_back(fmt::format("{} row {}: {}", table, i, error.what()));
            sound = false;
        }
    }
    if (!sound) return std::nullopt;
    return rows;
}

template <class Key>
std::string KeyText(const Key& key) {
    // The choice has to be made at compile time, because std::to_string has no overload for a
    // string and the other branch would not compile.
    if constexpr (std::is_same_v<Key, std::string>) {
        return key;
    } else {
        return std::to_string(key);
    }
}

// Rows under their id, in file order; an id that comes again is a fault and keeps its first row.
template <class Row, class Key>
bool IndexById(std::string_view table, std::vector<Row>& rows, Key Row::*id,
               std::unordered_map<Key, Row>& holder, Faults& faults) {
    // Built aside so that a repeated id leaves the caller's holder untouched. The rows themselves
    // are moved out as the loop goes, so the caller must not use them afterwards, even when this
    // returns false.
    std::unordered_map<Key, Row> byId;
    std::unordered_map<Key, std::size_t> firstRow;
    bool sound = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Key& key = rows[i].*id;
        // Remembers the first row of each id for the message: with the same id in rows 0, 2 and 5,
        // both later rows are reported as repeating row 0.
        auto [first, added] = firstRow.try_emplace(key, i);
        if (!added) {
            faults.push_back(
                fmt::format("{} row {}: ID {} repeats row {}", table, i, KeyText(key), first->second));
            sound = false;
            continue;
        }
        // The key refers into the row being moved. The map's pair initialises its key before its
        // value, so the id is copied out before the row gives up its strings.
        byId.emplace(key, std::move(rows[i]));
    }
    if (sound) holder = std::move(byId);
    return sound;
}

// Copies the rows and leaves the list whole, so it can run before a step that moves them out. Rows
// of a group stay in file order.
template <class Row>
std::unordered_map<std::string, std::vector<Row>> Grouped(const std::vector<Row>& rows,
                                                          std::string Row::*group) {
    std::unordered_map<std::string, std::vector<Row>> groups;
    for (const Row& row : rows) groups[row.*group].push_back(row);
    return groups;
}

// Main-level waves gather until a boss row closes the level; dungeon rows go to their dungeon.
// Waves after the last boss row belong to no level.
void SplitLevels(const std::vector<FieldStateConfigData>& rows, TQ_ReadJsonMgr& tables) {
    std::vector<std::vector<FieldStateConfigData>> levels;
    std::map<int, std::vector<FieldStateConfigData>> dungeons;
    std::vector<FieldStateConfigData> running;
    for (const FieldStateConfigData& row : rows) {
        if (row.Type != kMainLevelType) {
            dungeons[row.Type - kFirstDungeonType].push_back(row);
            continue;
        }
        // Dungeon rows standing between two waves don't break up a level, since they never touch
        // the running list. Main rows with stages 1, 2, 3, 4, 5 and then 1 give one level of five
        // waves and leave the last row waiting for its boss.
        running.push_back(row);
        if (row.Stage > kLastWaveStage) levels.push_back(std::exchange(running, {}));
    }
    tables.levelConfigDatas = std::move(levels);
    tables.dungeonConfigDatas = std::move(dungeons);
}

// Reads one table from the source and hands its rows to an indexing step, which returns whether it
// accepted them; a table that was accepted counts as loaded.
class TableLoader {
public:
    // Keeps references only, so the source, the set and the fault list must outlive the loader.
    // The indexing steps write to the same fault list, which keeps the faults in table order.
    TableLoader(const TQ_TextSource& source, std::set<std::string, std::less<>>& loaded, Faults& faults)
        : _source(source), _loaded(loaded), _faults(faults) {}

    template <class Row, class Index>
    void Load(std::string_view table, Index index) {
        std::optional<std::string> text =
            _source(std::string(TQ_ReadJsonMgr::_jsonFiles) + std::string(table));
        // A table the source lacks is no fault; the only trace is that its name isn't added to the
        // loaded set.
        if (!text) return;
        std::optional<boost::json::value> json = ParseText(table, *text, _faults);
        if (!json) return;
        std::optional<std::vector<Row>> rows = ReadRows<Row>(table, *json, _faults);
        // The step sees rows only when all of them were read. Names are added and never removed,
        // so a table that loaded once still counts as loaded if a later read of it fails, in line
        // with its holder, which keeps the earlier rows.
        if (rows && index(table, *rows)) _loaded.emplace(table);
    }

    // Keeps the rows as a list in file order.
    template <class Row>
    void List(std::string_view table, std::vector<Row>& holder) {
        // Accepts whatever was read, so an empty list replaces the holder's old rows and counts as
        // loaded.
        Load<Row>(table, [&holder](std::string_view, std::vector<Row>& rows) {
            holder = std::move(rows);
            return true;
        });
    }

    template <class Row, class Key>
    void ById(std::string_view table, std::unordered_map<Key, Row>& holder, Key Row::*id) {
        Load<Row>(table, [this, &holder, id](std::string_view name, std::vector<Row>& rows) {
            return IndexById(name, rows, id, holder, _faults);
        });
    }

private:
    const TQ_TextSource& _source;
    std::set<std::string, std::less<>>& _loaded;
    Faults& _faults;
};

// Turns a plain decimal times ten to the given power into plain digits; nothing when the mantissa
// is not a plain decimal.
std::optional<std::string> ShiftDecimal(std::string_view mantissa, long exponent) {
    std::string sign;
    if (!mantissa.empty() && (mantissa.front() == '-' || mantissa.front() == '+')) {
        if (mantissa.front() == '-') sign = "-";
        mantissa.remove_prefix(1);
    }
    std::string digits;
    // Position of the decimal point counted in digits, or -1 until one is seen. A second point
    // falls through to the last branch and rejects the text.
    long point = -1;
    for (char c : mantissa) {
        if (c == '.' && point < 0) {
            point = static_cast<long>(digits.size());
        } else if (c >= '0' && c <= '9') {
            digits += c;
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty()) return std::nullopt;
    if (point < 0) point = static_cast<long>(digits.size());
    // Moving the point is the whole multiplication, so no precision is lost to floating point.
    // "1.5" with 3 has digits "15" and the point goes from 1 to 4, which pads to "1500". "2" with
    // -2 takes it from 1 to -1, so two zeros go in front and the result is "0.02".
    point += exponent;
    if (point <= 0) {
        digits.insert(0, static_cast<std::size_t>(1 - point), '0');
        point = 1;
    } else if (point > static_cast<long>(digits.size())) {
        digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
    }
    std::string whole = digits.substr(0, static_cast<std::size_t>(point));
    std::string fraction = digits.substr(static_cast<std::size_t>(point));
    // Leading zeros go, but the last digit stays even if it is a zero, so zero comes out as "0"
    // and not as an empty text.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    // With nothing but zeros the search returns npos, and adding 1 wraps to 0, which erases the
    // whole fraction and with it the point.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return sign + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string_view Trimmed(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// Works on the text, never through a double. The exponent needs its sign to be recognised: "5E3"
// is returned unchanged. If the part before the exponent isn't a plain decimal, the original text
// comes back, outer blanks included.
std::string TQ_ReadJsonMgr::ChangeDataToString(std::string_view value) {
    std::string_view number = Trimmed(value);
    auto exponentAt = number.find_first_of("eE");
    if (value.find("E-") != std::string_view::npos && exponentAt != std::string_view::npos) {
        // The minus sign is still part of this text, so the exponent comes out negative and the
        // point moves left.
        long exponent = std::strtol(std::string(number.substr(exponentAt + 1)).c_str(), nullptr, 10);
        if (auto plain = ShiftDecimal(number.substr(0, exponentAt), exponent)) return *plain;
        return std::string(value);
    }
    auto plus = value.find("E+");
    if (plus == std::string_view::npos) return std::string(value);
    long exponent = std::labs(std::strtol(std::string(value.substr(plus + 2)).c_str(), nullptr, 10));
    if (auto plain = ShiftDecimal(Trimmed(value.substr(0, plus)), exponent)) return *plain;
    return std::string(value);
}

std::vector<std::string> TQ_ReadJsonMgr::ReadJson(const TQ_TextSource& source) {
    Faults faults;
    TableLoader loader(source, _loaded, faults);
    loader.Load<AttributeFormulaConfigData>(
        "AttributeFormulaConfigData", [&](std::string_view table, auto& rows) {
            if (rows.empty()) {
                faults.push_back(fmt::format("{}: must hold at least one row", table));
                return false;
            }
            // Only the first row is used; further rows are read and checked but then dropped.
            attributeFormulaConfigData = rows.front();
            return true;
        });
    loader.List("GoldConsumeConfigData", goldConsumeConfigDatas);
    loader.List("UnlockSystemData", unlockSystemDatas);
    loader.List("EquipmentConfigData", equipmentConfigDatas);
    loader.ById("ItemConfigData", itemConfigDatas, &ItemConfigData::ID);
    loader.List("SkillConfigData", skillConfigDatas);
    loader.Load<SkillDataConfigData>("SkillDataConfigData", [&](std::string_view table, auto& rows) {
        // Grouping must come first, as IndexById moves the rows out. Both maps are assigned only
        // once the ids prove unique, so the two views always come from the same read.
        auto groups = Grouped(rows, &SkillDataConfigData::GroupID);
        std::unordered_map<std::string, SkillDataConfigData> levelsById;
        if (!IndexById(table, rows, &SkillDataConfigData::ID, levelsById, faults)) return false;
        skillDataConfigDatas = std::move(groups);
        skillDataConfig2Datas = std::move(levelsById);
        return true;
    });
    loader.List("PartnerConfigData", partnerConfigDatas);
    loader.Load<DrawCardConfigData>("DrawCardConfigData", [&](std::string_view, auto& rows) {
        drawCardConfigData = Grouped(rows, &DrawCardConfigData::type);
        return true;
    });
    loader.List("SlimeHandBookData", slimeHandBookDatas);
    loader.List("SlimeGrowthData", slimeGrowthDatas);
    loader.List("ProficiencyConfigData", proficiencyConfigDatas);
    loader.List("RemainsConfigData", remainsConfigDatas);
    loader.ById("TaskConfigData", taskConfigDatas, &TaskConfigData::ID);
    loader.Load<FieldStateConfigData>("FieldStateConfigData", [&](std::string_view, auto& rows) {
        // Fills levelConfigDatas and dungeonConfigDatas together from the one table and refuses
        // nothing.
        SplitLevels(rows, *this);
        return true;
    });
    loader.ById("NpcAttributeData", npcAttributeDatas, &NpcAttributeData::ID);
    loader.List("ZonesAttPowerConfigData", zonesAttPowerConfigDatas);
    loader.ById("BoxConfigData", boxConfigDatas, &BoxConfigData::ID);
    loader.ById("BoxRewardConfigData", boxRewardConfigDatas, &BoxRewardConfigData::ID);
    loader.List("ResearchConfigData", researchConfigDatas);
    loader.List("MineMoldDetailConfigData", mineMoldDetailConfigDatas);
    loader.ById("MineMoldItemConfigData", mineMoldItemConfigDatas, &MineMoldItemConfigData::ID);
    loader.ById("MineOreConfigData", mineOreConfigDatas, &MineOreConfigData::ID);
    loader.List("MineOreRandConfigData", mineOreRandConfigDatas);
    loader.ById("UnitDataConfigData", unitDataConfigDatas, &UnitDataConfigData::ID);
    loader.ById("BoxPoolConfigData", boxPoolConfigDatas, &BoxPoolConfigData::ID);
    loader.List("SevenTaskConfigData", sevenTaskConfigDatas);
    loader.List("BlessingConfigData", blessingConfigDatas);
    loader.List("VIPConfigData", vIPConfigDatas);
    loader.List("CollectionConfigData", collectionConfigDatas);
    return faults;
}
