/*
 * Loads a text table into a map when the component is created and answers lookups from it.
 * Instance makes the component on first use, on a node of its own, and ReadTable does the parsing
 * without touching any state.
 */
#include "services/analytics/MTrackEvenTxt.h"

#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

ENGINE_COMPONENT(Ruvo::Analytics::MTrackEvenTxt);

namespace Ruvo::Analytics {
namespace {

struct Slot {
    engine::Ref<MTrackEvenTxt> instance;
};

// Pieces between line feeds, empty ones kept; a carriage return stays in its piece.
std::vector<std::string_view> Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    while (true) {
        // Without a further line feed, end is npos and substr takes the whole rest as the last
        // piece. "a\nb\n" gives "a", "b" and an empty piece.
        const auto end = text.find('\n');
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

MTrackEvenTxt& MTrackEvenTxt::Instance() {
    Slot& slot = engine::Single<Slot>();
    // A component that is gone or being destroyed is not handed out; a new one replaces it and
    // reads the table again.
    if (MTrackEvenTxt* live = slot.instance.Get(); live && !live->IsDestroying()) return *live;
    engine::Node& node = engine::CurrentWorld().CreateNode("MTrackEvenTxt");
    MTrackEvenTxt& made = node.Add<MTrackEvenTxt>();
    slot.instance = made;
    return made;
}

std::map<std::string, std::string, std::less<>> MTrackEvenTxt::ReadTable(std::string_view text) {
    std::map<std::string, std::string, std::less<>> table;
    const std::vector<std::string_view> pieces = Pieces(text);
    // Steps by two, as names sit at even positions and tokens at odd ones.
    for (std::size_t name = 0; name < pieces.size(); name += 2) {
        if (pieces[name].empty() || table.contains(pieces[name])) break;
        table.emplace(pieces[name], name + 1 < pieces.size() ? pieces[name + 1] : std::string_view{});
    }
    return table;
}

void MTrackEvenTxt::OnCreate() {
    const auto text = GetWorld().GetAssets().ReadText(kAsset);
    if (!text) {
        engine::LogError(fmt::format("The attribution token table '{}' is missing", kAsset));
        // TextDic stays empty, so lookups give nullopt.
        return;
    }
    TextDic = ReadTable(*text);
}

std::optional<std::string> MTrackEvenTxt::GetContentByKey(std::string_view key) const {
    if (auto found = TextDic.find(key); found != TextDic.end()) return found->second;
    return std::nullopt;
}

}  // namespace Ruvo::Analytics
