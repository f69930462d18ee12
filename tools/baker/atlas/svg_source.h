#pragma once
// What the root <svg> element of a sprite's file says: its size in canvas pixels, its pivot and its
// nine-slice borders.
#include <array>
#include <filesystem>
#include <string>

namespace baker {

struct SvgSource {
    std::filesystem::path file;
    std::string name;  // the file stem: the sprite's name
    int width = 0, height = 0;
    std::array<double, 2> pivot{0.5, 0.5};
    std::array<double, 4> slice{0, 0, 0, 0};  // left, bottom, right, top
    bool hasSlice = false;
};

// Throws std::runtime_error naming the file and what is wrong with it.
SvgSource ReadSvgSource(const std::filesystem::path& file);

}  // namespace baker
