// Gold costs of the eight upgrades, hero growth and the research tree.

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "BakeContext.h"

namespace {

// Row r is the cost from level r + 1 to r + 2; a capped attribute costs "0" from its last level on.
void BakeGoldCosts(BakeContext& context) {
    boost::json::array rows;
    const boost::json::object& columns = context.Curve("goldCosts.columns").as_object();
    for (int r = 0; r < context.Whole("goldCosts.rows"); ++r) {
        boost::json::object row;
        row["ID"] = std::to_string(r + 1);
        row["Level"] = std::to_string(r + 1);
        for (const auto& [name, curve] : columns) {
            double growth = curve.at("growth").to_number<double>();
            int maxLevel = static_cast<int>(curve.at("maxLevel").to_number<double>());
            // A maxLevel of 0 means no cap. With 100, the row for level 99 still has a price and
            // the rows from level 100 on hold "0".
            bool capped = maxLevel > 0 && r >= maxLevel - 1;
            double cost = curve.at("base").to_number<double>() * std::pow(growth, r);
            row[name] = capped ? "0" : WholeText(cost);
            // The growth is written on capped rows too, so every row has the same columns. The key
            // is a string view, which has to become a string before the suffix can be joined to
            // it.
            row[std::string(name) + "Rate"] = Decimal(growth, 4);
        }
        rows.push_back(std::move(row));
    }
    context.Emit("GoldConsumeConfigData", std::move(rows));
}

// Chips from each hero level to the next; the last level's row cannot be filled, so no grant of
// chips carries a hero past it.
void BakeHeroGrowth(BakeContext& context) {
    boost::json::array rows;
    int levels = context.Whole("heroGrowth.levels");
    for (int level = 0; level < levels; ++level) {
        // Level counts from 0 here: base 10, perLevel 5 and perLevelSquared 2 give 10 + 15 + 18 =
        // 43 at level 3. The rounded sum is cast to int, so the curve has to stay within its range
        // up to the last row.
        double chips = context.Number("heroGrowth.base") + context.Number("heroGrowth.perLevel") * level +
                       context.Number("heroGrowth.perLevelSquared") * level * level;
        boost::json::object row;
        row["ID"] = std::to_string(level + 1);
        row["Process"] =
            level == levels - 1 ? std::numeric_limits<int>::max() : static_cast<int>(std::lround(chips));
        rows.push_back(std::move(row));
    }
    context.Emit("SlimeGrowthData", std::move(rows));
}

// Each node raises one attribute; its value at level L replaces the value of level L - 1.
void BakeResearch(BakeContext& context) {
    boost::json::array rows;
    // A node's position decides its ID, its name and its prices, and parents refer to it by
    // position. Putting a new node anywhere but at the end therefore shifts all of these for the
    // nodes behind it.
    int index = 0;
    for (const auto& node : context.Curve("research.nodes").as_array()) {
        std::string attribute(node.at("attr").as_string());
        const boost::json::object& kind = context.Curve("research.kinds." + attribute).as_object();
        int levels = static_cast<int>(node.at("levels").to_number<double>());
        double scale = node.at("scale").to_number<double>();
        boost::json::array values, ore, minutes;
        for (int level = 1; level <= levels; ++level) {
            // The total at this level, not the step from the one before: perLevel 0.5 and scale 2
            // give 3 at level 3.
            double value = kind.at("perLevel").to_number<double>() * scale * level;
            // Only the presence of "whole" counts; its value is not read, so even false selects
            // whole numbers.
            bool whole = kind.contains("whole");
            values.push_back(boost::json::value(whole ? WholeText(value) : Decimal(value, 3)));
            // The exponent adds position and level, so at equal scale the third level of node 2
            // costs the same as the first level of node 4. Scale raises the ore but not the
            // minutes.
            double cost = context.Number("research.ore.base") * scale *
                          std::pow(context.Number("research.ore.growth"), index + level - 1);
            ore.push_back(static_cast<int>(std::lround(cost)));
            double time = context.Number("research.minutes.base") *
                          std::pow(context.Number("research.minutes.growth"), index + level - 1);
            // Time grows by powers as well, so the limit keeps late nodes from running past the
            // longest wait.
            minutes.push_back(
                boost::json::value(Decimal(std::min(time, context.Number("research.minutes.most")), 1)));
        }
        boost::json::object row;
        row["ID"] = std::to_string(15001 + index);
        row["AttrName"] = attribute;
        row["AttrValues"] = std::move(values);
        row["OreCosts"] = std::move(ore);
        row["TimeCosts"] = std::move(minutes);
        row["StageCount"] = std::to_string(levels);
        boost::json::array parents;
        for (const auto& parent : node.at("parents").as_array()) {
            int p = static_cast<int>(parent.to_number<double>());
            // Positions turn into IDs with the same offset as the ID column: parent 0 becomes
            // "15001". A negative position stands for no parent and is written as "0".
            parents.push_back(boost::json::value(p < 0 ? "0" : std::to_string(15001 + p)));
        }
        // A node without parents gets the same "0", so ParentIds is never an empty list.
        if (parents.empty()) parents.push_back("0");
        row["ParentIds"] = std::move(parents);
        row["Name"] = "Study" + std::to_string(index + 1);
        row["Desc"] = attribute;
        rows.push_back(std::move(row));
        ++index;
    }
    context.Emit("ResearchConfigData", std::move(rows));
}

}  // namespace

void BakeProgressTables(BakeContext& context) {
    BakeGoldCosts(context);
    BakeHeroGrowth(context);
    BakeResearch(context);
}
