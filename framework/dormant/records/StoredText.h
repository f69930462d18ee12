#pragma once
// Reading the dormant records' stored texts: a date as "yyyy-MM-dd HH:mm:ss", or a described record
// as JSON. A text that does not read gives nothing and says why, naming its key.
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "engine/core/datetime.h"
#include "engine/data/JsonFields.h"
#include "engine/prefs/prefs.h"

namespace Lumo::stored {

inline std::optional<engine::DateTime> ReadDate(const engine::Prefs& prefs, std::string_view key,
                                                std::string& error) {
    const std::string text = prefs.GetString(key);
    auto date = engine::DateTime::Parse(text);
    if (!date) error = fmt::format("the time under {} does not read: '{}'", key, text);
    return date;
}

template <class Record>
bool ReadRecord(std::string_view text, std::string_view key, Record& record, std::string& error) {
    boost::system::error_code parseError;
    const boost::json::value json = boost::json::parse(text, parseError);
    if (parseError) {
        error = fmt::format("the record under {} is not JSON: {}", key, parseError.message());
        return false;
    }
    Record read;
    try {
        engine::data::ReadJson(json, read);
    } catch (const std::exception& wrong) {
        error = fmt::format("the record under {} does not fit: {}", key, wrong.what());
        return false;
    }
    record = std::move(read);
    return true;
}

template <class Record>
std::string WriteRecord(const Record& record) {
    return boost::json::serialize(engine::data::WriteJson(record));
}

}  // namespace Lumo::stored
