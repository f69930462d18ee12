#pragma once

// Connects the hero, talent, skill and pet pages and the hero and red-dot controllers to the rest of
// the game: the hero controller starts with the territory at the end of the boot, the hint dots land
// on the main frame's tabs and the hero bar's sub-tabs (the research dot also wakes the research
// lesson), summoning opens the skill and partner details and redraws the Info page's slots, the
// rewards that hand over a hero reach the hero controller, and the tutorial's equipment, skill and
// partner lessons find the slots, cells and equip buttons they point at. The battle screen's links call it
// once, before the boot begins; the slot locks follow boss wins and claimed tasks through
// ui/links/LaterWork.cpp.

namespace TQ_HeroLinks {

void Connect();

}  // namespace TQ_HeroLinks
