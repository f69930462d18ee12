#pragma once

#include <filesystem>

#include <boost/json.hpp>

// Writes a table as JSON with one row to a line, numbers in their shortest form; a file whose
// text would not change is left alone, so that what reads it is not rebuilt.
void WriteTable(const std::filesystem::path& path, const boost::json::array& rows);
// An object whose one member is a list of rows, as the data tables of "Info" are kept.
void WriteRows(const std::filesystem::path& path, std::string_view member, const boost::json::array& rows);
