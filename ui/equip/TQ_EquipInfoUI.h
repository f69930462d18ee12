#pragma once

// The read-only detail popup of one equipment record, opened from summon results and rewards.

#include <any>

#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Text;
}
class TQ_ItemCard;

class TQ_EquipInfoUI : public Lumo::ViewPage {
public:
    engine::Ref<TQ_ItemCard> Card;
    engine::Ref<engine::Text> Title, Desc, OwnedEffect, TakeEffect, Attack, OwnAttribute;

    using ViewPage::Show;
    // `obj` is the record's index (an int) or the record itself (a TQ_EquipmentInfo).
    void Show(std::any obj) override;
    // The index of the record shown last; -1 before the first.
    int Shown() const { return _index; }

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_EquipInfoUI, (Lumo::ViewPage),
                         (Card, Title, Desc, OwnedEffect, TakeEffect, Attack, OwnAttribute), (), ())

private:
    int _index = -1;
};
