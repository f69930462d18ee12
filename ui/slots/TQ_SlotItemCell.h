#pragma once

// The cell of an item that goes into a slot (a skill or a partner): its frame by quality, icon,
// "Lv." with the level + 1, chips toward the next level on a bar, the lock of an item not owned,
// the equipped mark and the selection highlight. The skill and partner cells say only which record
// they show and which icon it has.

#include <boost/describe.hpp>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/pool/PoolBase.h"

namespace engine {
struct Sprite;
}  // namespace engine

class TQ_SlotItemCell : public Lumo::PoolBase {
public:
    engine::Ref<engine::Node> Lock, EquippedTip;
    engine::Ref<engine::Text> Level, Bar;
    engine::Ref<engine::Image> Bg, BarImg, Icon;
    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::Node> OnClick;

    // Whether the cell shows its item as not owned.
    bool IsLock() const;
    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_SlotItemCell, (Lumo::PoolBase),
                         (Lock, EquippedTip, Level, Bar, Bg, BarImg, Icon, Btn, OnClick), (), ())

protected:
    struct Shown {
        int level = 0, chip = 0;
        const engine::Sprite* frame = nullptr;
        const engine::Sprite* icon = nullptr;
        bool equipped = false;
    };
    // Draws the cell; true when the chips reach the next level.
    bool Draw(const Shown& shown);
    // A tap on the cell.
    virtual void Tapped() = 0;
};
