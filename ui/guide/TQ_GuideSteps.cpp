// The tutorial's steps inside the feature pages: summons, equipment, skills, partners, dungeons, the
// mine and research. Their controls come through the guide's links.
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/view/ViewMgr.h"
#include "game/guide/TQ_GuideCtr.h"
#include "ui/daily/RewardLinks.h"
#include "ui/guide/GuideLinks.h"
#include "ui/guide/TQ_GuideUI.h"
#include "ui/guide/TQ_MineGuideUI.h"
#include "ui/main/TQ_HeroUI.h"
#include "ui/main/TQ_MainUI.h"

namespace {

TQ_GuideCtr& Ctr() {
    return TQ_GuideCtr::Instance();
}

void Select(MenuType menu) {
    // Without a main page the tab stays as it is, and the step goes on to look for its control.
    if (auto* main = Lumo::ViewMgr::GetViewPage<TQ_MainUI>()) main->SelectMenu(menu);
}

void SelectSkillSubTab() {
    Select(MenuType::Hero);
    // The hero tab is opened first because the skill sub-tab belongs to the page inside it.
    if (auto* hero = Lumo::ViewMgr::GetViewPage<TQ_HeroUI>()) hero->SelectMenu(HeroMenuType::Skill);
}

// The control a link answers, or nullptr when the link is not filled in yet.
template <class Result, class... Args>
Result* Ask(const std::function<Result*(Args...)>& link, Args... args) {
    return link ? link(args...) : nullptr;
}

}  // namespace

void TQ_GuideUI::TipsOnClickSummonEquip(bool isStart) {
    // With isStart the step opens its own tab; otherwise it relies on the step before it having
    // left the right page open. The other steps use the flag in the same way.
    if (isStart) Select(MenuType::Summon);
    ++_display;
    SummonStep(kEquipKind);
}

void TQ_GuideUI::TipsOnClickSummonSkill(bool isStart) {
    if (isStart) Select(MenuType::Summon);
    ++_display;
    SummonStep(kSkillKind);
}

void TQ_GuideUI::TipsOnClickSummonPet(bool isStart) {
    if (isStart) Select(MenuType::Summon);
    ++_display;
    SummonStep(kPartnerKind);
}

// Each summon step waits for a summon that really happened: a tap without the gems for it (they may
// still be flying in) keeps the step on the same button.
void TQ_GuideUI::SummonStep(int kind) {
    GuideLinks& links = guide::Links();
    engine::Button* button = Ask(links.summonButton, kind);
    // Both links are needed before the button is lifted: without the second one a tap could never
    // be recognised as a real summon and the step would not end.
    if (!button || !links.summonResultShown) {
        Unavailable("TQ_SummonUI");
        return;
    }
    LiftButton(
        button, Chain::Main,
        [this] {
            GuideLinks& links = guide::Links();
            // Returning here leaves the button lifted and the finger in place, so the player can
            // tap again. It relies on the popup being open by the time this runs.
            if (!links.summonResultShown || !links.summonResultShown()) return;
            Release(_valueParent);
            HideFinger();
            HideTabCopies();
            for (const auto& guide : Guides) {
                if (guide) guide->SetActive(false);
            }
            for (engine::Button* close : links.summonResultCloseButtons ? links.summonResultCloseButtons()
                                                                        : std::vector<engine::Button*>{}) {
                if (!close) continue;
                // The Ref lets the stored detach function skip a button that was destroyed in the
                // meantime.
                engine::Ref<engine::Button> ref(close);
                const auto handle = close->onClick.AddListener([this] { SummonResultUICloseBtn(); });
                _closeHandlers.push_back([ref, handle] {
                    if (ref) ref->onClick.RemoveListener(handle);
                });
            }
            // Progress moves on here, while ChargeGuide waits for one of the popup's close
            // buttons, so the results are not covered by the next step.
            Ctr().NextGuide(false);
        },
        _valueParent);
}

void TQ_GuideUI::SummonResultUICloseBtn() {
    // Closing through one button has to detach the others as well, or handlers would pile up and
    // the next closing would run this several times.
    for (const auto& detach : _closeHandlers) detach();
    _closeHandlers.clear();
    Ctr().ChargeGuide(false);
}

void TQ_GuideUI::TipsOnClickWeapon(bool isStart) {
    TipsOnClickSlot(isStart, true);
}

void TQ_GuideUI::TipsOnClickArmor(bool isStart) {
    TipsOnClickSlot(isStart, false);
}

void TQ_GuideUI::TipsOnClickSlot(bool isStart, bool weapon) {
    if (isStart) Select(MenuType::Hero);
    ++_display;
    ShowDim(true);
    HideFinger();
    Later(kSlotDelay, [this, weapon] {
        // The slot is looked up after the delay, not before, so the hero page has had time to
        // open. The link may also switch that page to its Info part.
        engine::Button* slot = Ask(guide::Links().equipSlot, weapon);
        if (!slot) {
            Unavailable("TQ_InfoUI");
            return;
        }
        LiftAndAdvance(slot, Chain::Main);
    });
}

void TQ_GuideUI::LiftAndAdvance(engine::Button* button, Chain chain) {
    LiftButton(
        button, chain,
        [this, chain] {
            // The lifted button goes back before the chain moves on, because the next step may use
            // _valueParent for its own control.
            Release(_valueParent);
            if (chain == Chain::Main) Ctr().NextGuide(true);
            if (chain == Chain::Territory) Ctr().NextTerritoryGuide();
            if (chain == Chain::Study) Ctr().NextStudyGuide(true);
        },
        _valueParent);
}

void TQ_GuideUI::TipsOnClickEquip(bool isStart, bool isWeapon) {
    GuideLinks& links = guide::Links();
    if (isStart) {
        Select(MenuType::Hero);
        // The page must be open before its button is asked for below, as a hidden page gives none.
        if (links.showEquipPage) links.showEquipPage(isWeapon);
    }
    ++_display;
    engine::Button* equip = Ask(links.equipButton);
    if (!equip) {
        Unavailable("TQ_EquipUI");
        return;
    }
    LiftAndAdvance(equip, Chain::Main);
}

void TQ_GuideUI::TipsOnClickEquipClose(bool isStart) {
    GuideLinks& links = guide::Links();
    if (isStart) {
        Select(MenuType::Hero);
        if (links.showEquipPage) links.showEquipPage(true);
    }
    ++_display;
    // Nothing is lifted in this step: the screen is cleared and undimmed, and whichever close
    // button the player uses ends it.
    ClearLifted();
    HideFinger();
    ShowDim(false);
    if (!links.equipCloseButtons) {
        Unavailable("TQ_EquipUI");
        return;
    }
    for (engine::Button* close : links.equipCloseButtons()) {
        if (!close) continue;
        engine::Ref<engine::Button> ref(close);
        const auto handle = close->onClick.AddListener([this] { EquipClose(); });
        // Shares _closeHandlers with the summon steps, so each kind of closing must empty the list
        // before the other fills it.
        _closeHandlers.push_back([ref, handle] {
            if (ref) ref->onClick.RemoveListener(handle);
        });
    }
}

void TQ_GuideUI::EquipClose() {
    for (const auto& detach : _closeHandlers) detach();
    _closeHandlers.clear();
    // Passes true, unlike the summon step, which moves on with false and calls ChargeGuide when
    // the popup closes.
    Ctr().NextGuide(true);
}

void TQ_GuideUI::TipsOnClickHeroClose(bool isStart) {
    if (isStart) Select(MenuType::Hero);
    ++_display;
    auto* main = Lumo::ViewMgr::GetViewPage<TQ_MainUI>();
    if (!main || !main->HeroClose) return;
    LiftAndAdvance(main->HeroClose.Get(), Chain::Main);
}

void TQ_GuideUI::TipsOnClickSkill(bool isStart) {
    if (isStart) Select(MenuType::Hero);
    ++_display;
    auto* hero = Lumo::ViewMgr::GetViewPage<TQ_HeroUI>();
    if (!hero || !hero->Skill) return;
    // The skill sub-tab is a toggle, so it cannot go through LiftAndAdvance, which takes a button;
    // the callback does the same work for the main chain.
    LiftToggle(hero->Skill.Get(), Chain::Main, [this] {
        Release(_valueParent);
        Ctr().NextGuide(true);
    });
}

// A cell step moves on when there is no owned item to point at.
void TQ_GuideUI::LiftCellLater(const std::function<engine::Button*()>& cell, std::string_view page) {
    ShowDim(true);
    HideFinger();
    // The link and the page name are copied because this runs after the caller has returned; a
    // string_view could by then point to text that is gone.
    Later(kCellDelay, [this, cell, page = std::string(page)] {
        if (!cell) {
            Unavailable(page);
            return;
        }
        engine::Button* button = cell();
        // An empty link means the page is not there and the step waits. A link that answers
        // nullptr means there is no cell to show, so the dimming is removed and the lesson is
        // skipped.
        if (!button) {
            ShowDim(false);
            Ctr().NextGuide(true);
            return;
        }
        LiftAndAdvance(button, Chain::Main);
    });
}

void TQ_GuideUI::TipsOnClickSkillItem(bool isStart) {
    if (isStart) SelectSkillSubTab();
    ++_display;
    LiftCellLater(guide::Links().skillCell, "TQ_SkillUI");
}

void TQ_GuideUI::TipsOnClickSkillEquip(bool isStart) {
    GuideLinks& links = guide::Links();
    ++_display;
    if (isStart) {
        SelectSkillSubTab();
        if (!links.showSkillInfo) {
            Unavailable("TQ_SkillInfoUI");
            return;
        }
        // False means no owned skill could be shown, so the step is passed over instead of waiting
        // for a card that will not open.
        if (!links.showSkillInfo()) {
            Ctr().NextGuide(true);
            return;
        }
    }
    if (!links.skillEquipButton || !links.skillEquipped) {
        Unavailable("TQ_SkillInfoUI");
        return;
    }
    // No detail open (no skill was owned for the cell step): nothing to equip.
    engine::Button* equip = links.skillEquipButton();
    if (!equip) {
        Ctr().NextGuide(true);
        return;
    }
    // The slot test is made now, when the step begins, and not at the tap, by which time the
    // button may already have changed the slots.
    LiftEquipButton(equip, links.skillEquipped());
}

// The equip button of a detail popup takes out an item already in a slot: the lesson has nothing to
// teach there and moves on.
void TQ_GuideUI::LiftEquipButton(engine::Button* equip, bool alreadyEquipped) {
    if (alreadyEquipped) {
        // Releases only if this very button is the one lifted; another node held in _valueParent
        // is left alone.
        if (_valueParent.node.Get() == &equip->GetNode()) Release(_valueParent);
        ShowDim(false);
        HideFinger();
        Ctr().NextGuide(true);
        return;
    }
    LiftAndAdvance(equip, Chain::Main);
}

void TQ_GuideUI::TipsOnClickPetItem(bool isStart) {
    if (isStart) Select(MenuType::Pet);
    ++_display;
    LiftCellLater(guide::Links().petCell, "TQ_PetUI");
}

void TQ_GuideUI::TipsOnClickPetEquip(bool isStart) {
    GuideLinks& links = guide::Links();
    ++_display;
    if (isStart) {
        Select(MenuType::Pet);
        if (!links.showPetInfo) {
            Unavailable("TQ_PetInfoUI");
            return;
        }
        // The same rule as for skills: with no owned partner to show, the lesson moves on.
        if (!links.showPetInfo()) {
            Ctr().NextGuide(true);
            return;
        }
    }
    if (!links.petEquipButton || !links.petEquipped) {
        Unavailable("TQ_PetInfoUI");
        return;
    }
    engine::Button* equip = links.petEquipButton();
    if (!equip) {
        Ctr().NextGuide(true);
        return;
    }
    LiftEquipButton(equip, links.petEquipped());
}

void TQ_GuideUI::TipsOnClickEntrances(int index, bool isStart) {
    if (isStart) Select(MenuType::Other);
    ++_display;
    // The delayed function reads this member when it runs, so the index set last is the one that
    // counts.
    _entrancesIndex = index;
    ShowDim(true);
    HideFinger();
    Later(kCellDelay, [this] {
        engine::Button* entrance = Ask(guide::Links().dungeonEntrance, _entrancesIndex);
        if (!entrance) {
            Unavailable("TQ_OtherUI");
            return;
        }
        LiftButton(
            entrance, Chain::Main,
            [this] {
                ShowDim(false);
                Release(_valueParent);
                Ctr().NextGuide(true);
            },
            _valueParent);
    });
}

void TQ_GuideUI::TipsOnClickEntrance(int index, bool isStart) {
    GuideLinks& links = guide::Links();
    if (isStart) {
        Select(MenuType::Other);
        // Opens the detail popup, which holds the enter button looked for after the delay. Without
        // isStart the popup should be open from the tap on the entrance.
        if (links.openDungeon) links.openDungeon(index);
    }
    ++_display;
    _entrancesIndex = index;
    ShowDim(true);
    HideFinger();
    Later(kCellDelay, [this] {
        engine::Button* enter = Ask(guide::Links().dungeonEnterButton);
        if (!enter) {
            Unavailable("TQ_OtherUI");
            return;
        }
        LiftButton(
            enter, Chain::Main,
            [this] {
                ShowDim(false);
                Release(_valueParent);
                Ctr().NextGuide(true);
            },
            _valueParent);
    });
}

void TQ_GuideUI::TipsOnClickMineBtn(bool isStart) {
    if (isStart) Select(MenuType::Territory);
    ++_display;
    engine::Button* mine = Ask(guide::Links().mineButton);
    if (!mine) {
        Unavailable("TQ_TerritoryUI");
        return;
    }
    LiftAndAdvance(mine, Chain::Territory);
}

void TQ_GuideUI::TipsMine(bool isStart) {
    GuideLinks& links = guide::Links();
    if (isStart) {
        Select(MenuType::Territory);
        if (links.showMinePage) links.showMinePage(true);
    }
    ++_display;
    engine::Node* cell = Ask(links.mineCell);
    engine::Node* catcher = Ask(links.mineClickCatcher);
    // All three are checked before anything is dimmed or lifted, so a missing one cannot leave the
    // screen half set up.
    if (!cell || !catcher || !links.onMineCellDug) {
        Unavailable("TQ_MineUI");
        return;
    }
    ShowExplanation("MineDes1");
    ShowDim(true);
    // If the step runs again before a dig, the old handler is taken off first; otherwise the
    // cell's action would be wrapped twice and one dig would advance the chain twice.
    if (_valueParent2.detach) _valueParent2.detach();
    LiftNode(*catcher, _valueParent2);
    // The catcher is lifted along with the cell since it takes the page's clicks; each has its own
    // record so that both can be put back.
    LiftNode(*cell, _valueParent);
    PointAt(*cell, &GetNode());
    _valueParent2.detach = links.onMineCellDug([this] {
        HideExplanation();
        HideFinger();
        ShowDim(false);
        // Takes the handler off from inside its own run, which works because the link runs copies.
        // The result can be empty when the cell could not be wrapped, hence the test.
        if (_valueParent2.detach) _valueParent2.detach();
        // Emptied so that a later run of the step does not put back an outdated action.
        _valueParent2.detach = {};
        Release(_valueParent);
        Release(_valueParent2);
        Ctr().NextTerritoryGuide();
    });
}

void TQ_GuideUI::ShowMineGuidePages(bool isStart) {
    if (isStart) {
        Select(MenuType::Territory);
        if (guide::Links().showMinePage) guide::Links().showMinePage(true);
    }
    Lumo::ViewMgr::ShowViewPage<TQ_MineGuide1UI>();
}

void TQ_GuideUI::TipsStudy() {
    ++_display;
    _isOnClick = true;
    ShowDim(true);
    ShowExplanation("MineDes6");
    HideFinger();
    // This step only explains: the study chain moves on at once, with no control lifted and no tap
    // awaited here.
    Ctr().NextStudyGuide(false);
}

void TQ_GuideUI::OpenStudyGuide(bool isStart) {
    GuideLinks& links = guide::Links();
    if (isStart) Select(MenuType::Territory);
    ++_display;
    // The research button is on the territory page, so the mine page is hidden before the button
    // is lifted.
    if (links.showMinePage) links.showMinePage(false);
    engine::Button* study = Ask(links.studyButton);
    if (!study) {
        Unavailable("TQ_TerritoryUI");
        return;
    }
    LiftAndAdvance(study, Chain::Study);
}

void TQ_GuideUI::TipsStudyIntensifyBtn(bool isStart) {
    GuideLinks& links = guide::Links();
    if (isStart) {
        Select(MenuType::Territory);
        if (links.showStudyPage) links.showStudyPage();
    }
    ++_display;
    ShowDim(true);
    HideFinger();
    Later(kCellDelay, [this] {
        engine::Button* enhance = Ask(guide::Links().studyEnhanceButton);
        if (!enhance) {
            Unavailable("TQ_StudyUI");
            return;
        }
        LiftButton(
            enhance, Chain::Study,
            [this] {
                // This step shows no explanation of its own; the call clears one left by an
                // earlier step, such as the text from TipsStudy.
                HideExplanation();
                HideFinger();
                ShowDim(false);
                Release(_valueParent);
                Ctr().NextStudyGuide(true);
            },
            _valueParent);
    });
}

bool TQ_GuideUI::TerritoryRedDotShown() const {
    const auto& shown = guide::Links().territoryRedDotShown;
    // An unconnected link counts as no red dot.
    return shown && shown();
}
