/*
 * Fills the sheet from a product and turns the first button press or outside cancel into a single
 * answer.
 */
#include "platform/local/store_sheet.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "platform/local/view_texts.h"

ENGINE_COMPONENT(platform::StoreSheet);

namespace platform {

void StoreSheet::Open(const Product& product, std::function<void(bool buy)> answer) {
    answer_ = std::move(answer);
    const ViewTexts& texts = GetViewTexts();
    Heading->SetText(texts.Text("Confirm purchase"));
    Title->SetText(product.title);
    Price->SetText(product.localizedPrice);
    Notice->SetText(texts.Text("No money is charged: this is the game's own store."));
    BuyLabel->SetText(texts.Text("Buy"));
    CancelLabel->SetText(texts.Text("Cancel"));
    BuyBtn->onClick.AddListener([this] { Answer(true); });
    CancelBtn->onClick.AddListener([this] { Answer(false); });
}

void StoreSheet::Answer(bool buy) {
    // Taking the callback out of the member makes a second press or Cancel find it empty and
    // return. The local copy also stays valid although the node is destroyed before the call.
    auto answer = std::exchange(answer_, nullptr);
    if (!answer) return;
    GetNode().Destroy();
    answer(buy);
}

}  // namespace platform
