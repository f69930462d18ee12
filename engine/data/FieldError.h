#pragma once

#include <stdexcept>
#include <string>

namespace engine::data {

// A JSON value that does not fit the field it was meant for. The path names the field from the
// document's root, as in "[3].OwnAttribute" or "UpgradeInfos[2].Level".
class FieldError : public std::runtime_error {
public:
    FieldError(std::string path, const std::string& problem);

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace engine::data
