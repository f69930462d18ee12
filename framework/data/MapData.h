#pragma once
// A data table of the packaged folder "Info": rows of text cells, named after its file. The file is
// {"LevelDataInfo": [{"Info": ["cell", ...]}, ...]}.
#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Assets;
}

namespace Lumo {

struct MapItem {
    std::vector<std::string> Info;
};
BOOST_DESCRIBE_STRUCT(MapItem, (), (Info))

struct MapData {
    std::string name;  // the file stem
    std::vector<MapItem> LevelDataInfo;

    // Read once through Assets::Get<MapData>(path); nullptr, with the reason on the console, when the
    // file is missing or is no table.
    static std::unique_ptr<MapData> Load(engine::Assets& assets, std::string_view path);
};
BOOST_DESCRIBE_STRUCT(MapData, (), (LevelDataInfo))

}  // namespace Lumo
