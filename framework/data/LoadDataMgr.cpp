#include "framework/data/LoadDataMgr.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/core/world.h"

namespace Lumo {

namespace {

// The tables themselves stay with the assets, which every world of the process shares.
struct DataTables {
    std::map<std::string, const MapData*, std::less<>> byName;
};

}  // namespace

bool LoadDataMgr::LoadData() {
    engine::Assets& assets = engine::CurrentWorld().GetAssets();
    auto& byName = engine::Single<DataTables>().byName;
    bool loaded = true;
    for (const std::string& path : assets.List(kFolder, ".json")) {
        const MapData* table = assets.Get<MapData>(path);
        if (!table) {
            engine::LogError(fmt::format("The data table {} does not load", path));
            loaded = false;
            continue;
        }
        if (!byName.emplace(table->name, table).second) {
            engine::LogError(fmt::format("The data table {} comes twice", table->name));
            loaded = false;
        }
    }
    return loaded;
}

const MapData* LoadDataMgr::Find(std::string_view name) {
    const auto& byName = DataDic();
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const std::map<std::string, const MapData*, std::less<>>& LoadDataMgr::DataDic() {
    return engine::Single<DataTables>().byName;
}

}  // namespace Lumo
