#pragma once
// The framework and game calls that the battle screen's pages make over and over, written once:
// localised labels, toasts, sound effects, sprites by name, the save record and the controllers.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine
class TQ_LevelCtr;
class TQ_Mgr;
class TQ_ReadJsonMgr;
class TQ_SaveInfo;

namespace ui {

// Binds a label to a localisation key, so that a change of language redraws it.
void BindText(engine::Text& label, std::string_view key);
// The same, with the arguments of the text's {0}, {1} ...
void BindText(engine::Text& label, std::string_view key, std::vector<std::string> arguments);
// The text of a key in the current language; the key itself when the table lacks it.
std::string Localised(std::string_view key);
// A toast with the text of a key.
void ShowTip(std::string_view key);
void PlayEffect(std::string_view clip);

// Gives an image a sprite at the sprite's own size; nothing without a sprite.
void SetSpriteNative(engine::Image& image, const engine::Sprite* sprite);

// The game manager and its save record.
TQ_Mgr& Mgr();
TQ_SaveInfo& Save();
const TQ_ReadJsonMgr& Tables();
TQ_LevelCtr& LevelCtr();
// Whether a feature key is open, and the localisation key of the hint of one of its steps.
bool IsUnlocked(std::string_view key);
std::string UnlockDesc(std::string_view key, int step);

}  // namespace ui
