// The texts that follow from the tables (unlock hints, research names), then the localisation table.

#include <set>

#include <fmt/format.h>

#include "BakeContext.h"

namespace {

// MainTaskId conditions carry this offset: 51010011 is shown as task 11.
constexpr int kMainTaskBase = 51010000;
constexpr char kPatternMark = '@';

// An unlock condition is its own localisation key: "MainTaskId:51010011", "AttackSpeedProp:20".
void AddUnlockHints(BakeContext& context) {
    // The condition is the text's key, so steps that share one get a single text, made from the
    // first of them.
    std::set<std::string> done;
    for (const auto& step : context.Baked("UnlockSystemData")) {
        std::string condition(step.at("UnlockCondition").as_string());
        if (!done.insert(condition).second) continue;
        std::string id = condition.substr(0, condition.find(':'));
        // The split leans on the colon: "AttackSpeedProp:20" gives the id AttackSpeedProp and 20,
        // shown as level 21. With no colon, npos + 1 wraps to 0, so stoi gets the whole condition
        // and throws unless it starts with a number.
        int value = std::stoi(condition.substr(condition.find(':') + 1));
        if (id == "MainFieldState") {
            context.AddText(condition, context.Fill("MainFieldState",
                                                    {{"stage", StageName(context, LevelOfStage(value))}}));
        } else if (id == "MainTaskId") {
            context.AddText(
                condition,
                context.Fill("Unlock.MainTaskId",
                             {{"task", BakeContext::Same(std::to_string(value - kMainTaskBase))}}));
        } else {
            // The level shown is one more than the value the condition compares with.
            context.AddText(
                condition,
                context.Fill("Unlock." + id, {{"level", BakeContext::Same(std::to_string(value + 1))}}));
        }
    }
}

// Needs n of 1 or more, as the ranks are: 4 picks index 3, IV. The remainder starts the numerals
// over after X.
std::string Roman(int n) {
    static constexpr const char* kRomans[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    return kRomans[(n - 1) % 10];
}

// "Study" + (index + 1): the node's attribute and its rank among the nodes of that attribute.
void AddResearchNames(BakeContext& context) {
    std::map<std::string, int> ranks;
    int index = 0;
    for (const auto& node : context.Baked("ResearchConfigData")) {
        std::string attribute(node.at("AttrName").as_string());
        int rank = ++ranks[attribute];
        context.AddText("Study" + std::to_string(++index),
                        context.Fill("StudyName", {{"attr", context.Text("@Study." + attribute)},
                                                   {"rank", BakeContext::Same(Roman(rank))}}));
    }
}

void BakeLocalizeData(BakeContext& context) {
    boost::json::array rows;
    for (const auto& [key, texts] : context.AllTexts()) {
        // Keys with the mark, such as "@Study." above, are looked up while baking and stay out of
        // the table.
        if (key.front() == kPatternMark) continue;
        // The key is the first cell of a row, and its texts follow in their stored order.
        boost::json::array cells{boost::json::value(key)};
        for (const std::string& text : texts) {
            if (text.empty()) BakeContext::Fail("the text of " + key + " is empty");
            cells.push_back(boost::json::value(text));
        }
        boost::json::object row;
        row["Info"] = std::move(cells);
        rows.push_back(std::move(row));
    }
    context.Emit("LocalizeData", std::move(rows));
}

}  // namespace

// The localisation table comes last because it takes in whatever texts exist by then. The unlock
// and research tables must already be baked when this runs.
void BakeTextTables(BakeContext& context) {
    AddUnlockHints(context);
    AddResearchNames(context);
    BakeLocalizeData(context);
}
