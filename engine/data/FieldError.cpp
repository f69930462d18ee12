/*
 * Joins path and problem into the exception's text.
 */
#include "engine/data/FieldError.h"

namespace engine::data {

namespace {
std::string Describe(const std::string& path, const std::string& problem) {
    return path.empty() ? problem : path + ": " + problem;
}
}  // namespace

// The base is built first, so Describe reads path before it is moved from.
FieldError::FieldError(std::string path, const std::string& problem)
    : std::runtime_error(Describe(path, problem)), _path(std::move(path)) {}

}  // namespace engine::data
