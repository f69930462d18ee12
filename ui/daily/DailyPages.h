#pragma once
// The pages of the returning player as the rest of the game reaches them: the shortcuts of the upgrade
// panel open them, the sign-in shortcut asks about the sign-in, and the game's rules refresh them
// through their seams, connected once when the battle screen connects its own.
#include <any>
#include <optional>

enum class LaterPage;

namespace daily {

// Shows one of these pages (with its argument when given); false for a page that is not one of them.
bool ShowPage(LaterPage page, std::optional<std::any> argument = std::nullopt);
bool HidePage(LaterPage page);
// Redraws one of these pages at the start of play, or after the locks changed; false for another page.
bool RefreshAtStart(LaterPage page);
bool SetLock(LaterPage page);
// The sign-in: whether days are left to sign, and whether one can be signed now.
bool SignInHasDaysLeft();
bool SignInCanSign();
// Fills the game's seams that these pages answer.
void ConnectSeams();

}  // namespace daily
