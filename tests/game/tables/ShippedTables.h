#pragma once

// The tables and texts as the build packages them, loaded once for the tests that check them.

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <boost/json.hpp>

#include "game/tables/TQ_ReadJsonMgr.h"

namespace shipped {

inline std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(std::string(CONTENT_DIR) + "/" + path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A packaged text asset by its name: the file of that name with ".json" added.
inline std::optional<std::string> ReadPackaged(std::string_view path) {
    return ReadFile(std::string(path) + ".json");
}

struct Loaded {
    TQ_ReadJsonMgr tables;
    std::vector<std::string> faults;
};

inline const Loaded& Tables() {
    static const Loaded loaded = [] {
        Loaded result;
        result.faults = result.tables.ReadJson(ReadPackaged);
        return result;
    }();
    return loaded;
}

inline const TQ_ReadJsonMgr& T() {
    return Tables().tables;
}

// The localisation table: its rows in order, key first, then the five languages.
inline const std::vector<std::vector<std::string>>& TextRows() {
    static const std::vector<std::vector<std::string>> rows = [] {
        std::vector<std::vector<std::string>> result;
        std::optional<std::string> text = ReadFile("Info/LocalizeData.json");
        if (!text) return result;
        boost::json::value document = boost::json::parse(*text);
        for (const auto& row : document.at("LevelDataInfo").as_array()) {
            std::vector<std::string> cells;
            for (const auto& cell : row.at("Info").as_array()) cells.emplace_back(cell.as_string());
            result.push_back(std::move(cells));
        }
        return result;
    }();
    return rows;
}

inline const std::map<std::string, std::vector<std::string>>& Texts() {
    static const std::map<std::string, std::vector<std::string>> texts = [] {
        std::map<std::string, std::vector<std::string>> result;
        for (const auto& row : TextRows())
            result.emplace(row.front(), std::vector(row.begin() + 1, row.end()));
        return result;
    }();
    return texts;
}

inline bool HasText(const std::string& key) {
    return Texts().contains(key);
}

constexpr int kMainTaskBase = 51010000;
constexpr int kDailyTaskBase = 51001000;
constexpr int kSevenDayTaskBase = 51007000;
constexpr int kGems = 11011001;

inline const TaskConfigData& MainTask(int index) {
    return T().taskConfigDatas.at(kMainTaskBase + index);
}

// The steps of a feature key, in table order.
inline std::vector<const UnlockSystemData*> Steps(std::string_view key) {
    std::vector<const UnlockSystemData*> steps;
    for (const UnlockSystemData& row : T().unlockSystemDatas) {
        if (row.TargetType.substr(0, row.TargetType.find(':')) == key) steps.push_back(&row);
    }
    return steps;
}

}  // namespace shipped
