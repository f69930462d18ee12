#pragma once
// The gallery: a picture of every page and popup in each of the five languages, each dungeon, a boss
// fight and each skill, from a save with something in every page; every picture is checked for raw
// keys, missing glyphs, text that leaves its box and console errors.
#include <filesystem>

namespace playtest {

// Writes the pictures into `folder`; the process status: non-zero when any picture has a problem.
int RunGallery(const std::filesystem::path& folder);

}  // namespace playtest
