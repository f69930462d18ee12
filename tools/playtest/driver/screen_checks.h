#pragma once
// What fails a picture of the game: a label that shows a raw localisation key, a character that no
// font has, text that is larger than its label, and a console error (a sprite that no atlas has, a
// page that could not be made).
#include <string>
#include <vector>

namespace engine {
class Text;
class World;
}  // namespace engine

namespace playtest {

struct ScreenProblem {
    std::string node;  // the node's path from its page down
    std::string what;
};

// The problems of the visible labels as the picture stands now.
std::vector<ScreenProblem> LabelProblems(engine::World& world);
// The console's errors, and its warnings of a missing picture, since it was last cleared; clears it.
std::vector<ScreenProblem> ConsoleProblems();
// Whether a label's laid-out text is larger than its box, beyond what its letters leave empty.
bool LabelOverflows(engine::Text& label);
// Whether a text reads like a key of the localisation table rather than words: one run of letters,
// digits and underscores with an underscore or an inner capital ("SkillUnlock2", "item_1001").
bool LooksLikeKey(const std::string& text);

}  // namespace playtest
