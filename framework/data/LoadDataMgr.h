#pragma once
// The data tables of the packaged folder "Info", by name, for the current world.
#include <map>
#include <string>
#include <string_view>

#include "framework/data/MapData.h"

namespace Lumo {

class LoadDataMgr {
public:
    static constexpr std::string_view kFolder = "Info";

    // Boot step: loads every table of the folder. False, with the reason on the console, when a table
    // does not load or a name comes twice.
    static bool LoadData();
    // The table of that name, or nullptr.
    static const MapData* Find(std::string_view name);
    static const std::map<std::string, const MapData*, std::less<>>& DataDic();
};

}  // namespace Lumo
