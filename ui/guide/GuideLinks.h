#pragma once
// Where the tutorial reaches into pages that other features build: the summon page and its result
// popup, the hero's equipment slots and equipment page, the skill and partner pages with their detail
// popups, the dungeon page, and the territory's mine and research pages. Each link is answered by its
// page (ConnectSeams connects those in the game). A step whose page is not in the game yet shows
// nothing and waits; it never dims the screen over a control that is not there. One per world:
// engine::Single<GuideLinks>().
#include <functional>
#include <vector>

namespace engine {
class Button;
class Node;
class Toggle;
}  // namespace engine

struct GuideLinks {
    // TQ_SummonUI: the 35-item summon button of a kind (SummonEquipBtn, SummonSkillBtn, SummonPetBtn,
    // element 1).
    std::function<engine::Button*(int kind)> summonButton;
    // TQ_SummonResultUI: shown for a summon that really happened; its two close buttons (CloseBtn, Close).
    std::function<bool()> summonResultShown;
    std::function<std::vector<engine::Button*>()> summonResultCloseButtons;

    // TQ_InfoUI::Items: the weapon slot (true) or the armour slot.
    std::function<engine::Button*(bool weapon)> equipSlot;
    // TQ_EquipUI: shown in its weapon (true) or armour view on the item it marks; its equip button,
    // which cannot be used on an item already equipped; its close buttons.
    std::function<void(bool weapon)> showEquipPage;
    std::function<engine::Button*()> equipButton;
    std::function<std::vector<engine::Button*>()> equipCloseButtons;

    // TQ_SkillUI: the owned cell the page marks (SkillItem), scrolled into its list's window; nullptr
    // when no skill is owned. TQ_SkillInfoUI: opened on that cell's skill (false when there is none),
    // its equip button, and whether the skill it shows is already in a slot (the button would take it
    // out).
    std::function<engine::Button*()> skillCell;
    std::function<bool()> showSkillInfo;
    std::function<engine::Button*()> skillEquipButton;
    std::function<bool()> skillEquipped;

    // TQ_PetUI: SetGuidePetItem picks the cell (PetItem), scrolled into its list's window; nullptr when
    // no partner is owned. TQ_PetInfoUI: opened on it (false when there is none), its equip button, and
    // whether the partner it shows is already placed.
    std::function<engine::Button*()> petCell;
    std::function<bool()> showPetInfo;
    std::function<engine::Button*()> petEquipButton;
    std::function<bool()> petEquipped;

    // TQ_OtherUI: a dungeon's entrance (EntrancesBtns), its detail popup (OpenDungeonUI) and the popup's
    // enter button (EntrancesBtn).
    std::function<engine::Button*(int dungeon)> dungeonEntrance;
    std::function<void(int dungeon)> openDungeon;
    std::function<engine::Button*()> dungeonEnterButton;

    // TQ_TerritoryUI: the mine and research buttons, and whether its red dot shows in the scene.
    std::function<engine::Button*()> mineButton, studyButton;
    std::function<bool()> territoryRedDotShown;
    // TQ_MineUI: shown or hidden; cell 31 of GridMine and the page's click catcher (OnClick); a handler
    // run once after the next dig of cell 31 (combined into its TQ_MineItem::OnClick), removed by the
    // function handed back.
    std::function<void(bool shown)> showMinePage;
    std::function<engine::Node*()> mineCell, mineClickCatcher;
    std::function<std::function<void()>(std::function<void()> handler)> onMineCellDug;
    // TQ_StudyUI: shown, and its enhance button (IntensifyBtn).
    std::function<void()> showStudyPage;
    std::function<engine::Button*()> studyEnhanceButton;
};

namespace guide {

GuideLinks& Links();
// The calls the rest of the game makes into the tutorial; nothing before it has started.
void ChargeGuide();
void SetTerritoryGuide();
void SetStudyGuide();
// Fills the game's seams that the tutorial answers: its start and the main chain's re-check.
void ConnectSeams();

}  // namespace guide
