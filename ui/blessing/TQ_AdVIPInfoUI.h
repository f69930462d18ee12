#pragma once
// The details of the advertisement level: its bonus to attack and hit points, and how many more
// watched advertisements reach the next level.
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class TQ_AdVIPInfoUI : public Lumo::ViewPage {
public:
    static constexpr int kTopLevel = 10;

    engine::Ref<engine::Text> Title, VIPLevel;
    engine::Ref<engine::Image> Progress;
    engine::Ref<engine::Text> ProgressText, BaseAttack, Attack, BaseHp, Hp, Des;

    void PoolAwake() override;
    using ViewPage::Show;
    void Show() override;

    BOOST_DESCRIBE_CLASS(TQ_AdVIPInfoUI, (Lumo::ViewPage),
                         (Title, VIPLevel, Progress, ProgressText, BaseAttack, Attack, BaseHp, Hp, Des), (),
                         ())
};
