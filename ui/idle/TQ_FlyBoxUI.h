#pragma once
// The offer of a caught bonus box: 400 gems, or ten times the highest upgrade cost in gold, for a
// watched advertisement; "No" declines it.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

class TQ_FlyBoxUI : public Lumo::ViewPage {
public:
    static constexpr int kGemLook = 0, kGoldLook = 1;
    static constexpr std::string_view kGems = "400", kGoldTimes = "10";

    engine::Ref<engine::Text> Title, No;
    engine::Ref<engine::Button> AdBtn;
    std::vector<engine::Ref<engine::Node>> Types;
    engine::Ref<engine::Text> Count;

    void PoolAwake() override;
    using ViewPage::Show;
    // The argument is the box's look.
    void Show(std::any obj) override;

    const std::string& Value() const { return _value; }

    BOOST_DESCRIBE_CLASS(TQ_FlyBoxUI, (Lumo::ViewPage), (Title, No, AdBtn, Types, Count), (), ())

private:
    void Watch();

    int _type = kGemLook;
    std::string _value = "0";
    // The offer on screen; an advertisement pays it once.
    int _offer = 0, _paid = 0;
};
