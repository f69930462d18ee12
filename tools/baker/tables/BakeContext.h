#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json.hpp>

// The five languages of the localisation table, in its column order.
constexpr std::size_t kLanguageCount = 5;
using Texts = std::array<std::string, kLanguageCount>;

// What the bakers share: the curves, the handwritten tables, the texts, and what has been made so far.
class BakeContext {
public:
    explicit BakeContext(std::filesystem::path source);

    // The curves file, by a path of member names ("levels.gold.growth").
    const boost::json::value& Curve(std::string_view path) const;
    double Number(std::string_view path) const;
    int Whole(std::string_view path) const;

    // A handwritten table of content/zipconfig, as its list of rows.
    const boost::json::array& Handwritten(std::string_view name) const;
    bool HasHandwritten(std::string_view name) const { return _handwritten.contains(std::string(name)); }

    // A baked table; each name may be made once.
    void Emit(std::string_view name, boost::json::array rows);
    const boost::json::array& Baked(std::string_view name) const;
    const std::map<std::string, boost::json::array>& AllBaked() const { return _baked; }

    // The texts of content/Info/texts by key, and the texts the bakers make from their patterns.
    const Texts& Text(std::string_view key) const;
    void AddText(const std::string& key, Texts texts);
    const std::vector<std::pair<std::string, Texts>>& AllTexts() const { return _texts; }

    // A pattern's texts with {name} filled in from the fields given, in every language.
    Texts Fill(std::string_view pattern, const std::map<std::string, Texts>& fields) const;
    static Texts Same(const std::string& text);

    [[noreturn]] static void Fail(const std::string& problem);

private:
    void ReadTexts(const std::filesystem::path& folder);

    boost::json::value _curves;
    std::map<std::string, boost::json::array> _handwritten;
    std::map<std::string, boost::json::array> _baked;
    std::vector<std::pair<std::string, Texts>> _texts;
    std::map<std::string, std::size_t, std::less<>> _textIndex;
};

// Decimal text of a number for the big-number columns: at most the given decimals, no trailing zeros.
std::string Decimal(double value, int decimals = 3);
// Whole-number text, rounded.
std::string WholeText(double value);

// A main level's boss stage id, and the level as the battle screen names it.
std::string BossStageId(int level);
int LevelOfStage(int stageId);
Texts StageName(const BakeContext& context, int level);

// Each baker adds its tables and texts to the context.
void BakeLevelTables(BakeContext& context);
void BakeItemTables(BakeContext& context);
void BakeProgressTables(BakeContext& context);
void BakeTaskTables(BakeContext& context);
void BakeTextTables(BakeContext& context);
