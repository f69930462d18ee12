#pragma once
// The local store's confirmation sheet: what is bought, its price, a plain word that no money is
// charged, and buy and cancel.
#include <boost/describe.hpp>

#include <functional>

#include "engine/core/component.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "platform/store/store.h"

namespace platform {

class StoreSheet : public engine::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Services/StoreSheet.xml";

    engine::Ref<engine::Text> Heading;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Price;
    engine::Ref<engine::Text> Notice;
    engine::Ref<engine::Button> BuyBtn;
    engine::Ref<engine::Button> CancelBtn;
    engine::Ref<engine::Text> BuyLabel;
    engine::Ref<engine::Text> CancelLabel;

    // Shows the product; `answer(true)` on buy, `answer(false)` on cancel, once, and the sheet goes.
    void Open(const Product& product, std::function<void(bool buy)> answer);
    // Closes the sheet from outside as a cancel.
    void Cancel() { Answer(false); }

    BOOST_DESCRIBE_CLASS(StoreSheet, (engine::Component),
                         (Heading, Title, Price, Notice, BuyBtn, CancelBtn, BuyLabel, CancelLabel), (), ())

private:
    void Answer(bool buy);
    std::function<void(bool)> answer_;
};

}  // namespace platform
