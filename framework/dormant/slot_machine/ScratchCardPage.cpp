/*
 * Start hides the card and hooks up the events; a press on the free button swaps both buttons for
 * the card, and each listener tests its Ref when called, so an event that comes after the page is
 * gone does nothing.
 */
#include "framework/dormant/slot_machine/ScratchCardPage.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/scratch/scratch_card.h"
#include "framework/tool/GameTool.h"

ENGINE_COMPONENT(Lumo::ScratchCardPage);

namespace Lumo {

void ScratchCardPage::Start() {
    if (PlayerCard) PlayerCard->SetActive(false);
    if (EraseProgress) {
        engine::Ref<ScratchCardPage> self(this);
        EraseProgress->onCompleted.AddListener([self](float progress) {
            if (self) self->OnCompleted(progress);
        });
    }
    engine::Ref<ScratchCardPage> self(this);
    if (Free)
        GameTool::AddEventTrigger_PointerDown(*Free, [self] {
            if (self) self->StartScrapingCard();
        });
    if (Purchase)
        GameTool::AddEventTrigger_PointerDown(*Purchase, [self] {
            if (self) self->PurchaseListener();
        });
}

void ScratchCardPage::StartScrapingCard() {
    if (Free) Free->SetActive(false);
    if (Purchase) Purchase->SetActive(false);
    if (PlayerCard) PlayerCard->SetActive(true);
}

// The progress value is ignored and both buttons stay hidden, so a subclass that offers another
// card has to show them itself.
void ScratchCardPage::OnCompleted(float) {
    if (PlayerCard) PlayerCard->SetActive(false);
}

}  // namespace Lumo
