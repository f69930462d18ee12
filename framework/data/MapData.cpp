#include "framework/data/MapData.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/data/JsonFields.h"

namespace Lumo {

std::unique_ptr<MapData> MapData::Load(engine::Assets& assets, std::string_view path) {
    const std::optional<std::string> text = assets.ReadText(path);
    if (!text) return nullptr;
    boost::system::error_code error;
    const boost::json::value json = boost::json::parse(*text, error);
    if (error) {
        engine::LogError(fmt::format("{} is not JSON: {}", path, error.message()));
        return nullptr;
    }
    auto table = std::make_unique<MapData>();
    try {
        engine::data::ReadJson(json, *table);
    } catch (const engine::data::FieldError& fault) {
        engine::LogError(fmt::format("{}: {}", path, fault.what()));
        return nullptr;
    }
    table->name = std::filesystem::path(std::string(path)).stem().string();
    return table;
}

}  // namespace Lumo
