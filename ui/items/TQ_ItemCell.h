#pragma once

// The one look of an item of equipment, a skill or a partner, written once for all three kinds: its
// quality frame and icon, "Lv." with its level from 1, its chips against the next level's cost with a
// bar that turns green once it pays for the next level, a lock while it is not owned and a mark while
// it is equipped. The cell of each kind's list derives from TQ_ItemCell and says what a tap does; the
// detail card of the pages and popups is a TQ_ItemCard. The templates use the shared parts
// "ItemCellFace" and "ItemCard" (Prefabs/Shared/Items.xml):
//
//     <TQ_SkillItem name="TQ_SkillItem" IsSole="false" size="160 196">
//       <Use part="ItemCellFace"/>
//     </TQ_SkillItem>
//
//     bool TQ_SkillItem::RefreshUI() { return Draw(LookOf(Info())); }
//     void TQ_SkillItem::Clicked() {
//         if (auto* page = GetNode().GetInParent<TQ_SkillUI>()) page->OnClick(*this);
//     }

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
struct Sprite;
}  // namespace engine

// What the cell and the card show of one item record.
struct TQ_ItemLook {
    int level = 0;
    int chip = 0;
    int quality = 1;
    const engine::Sprite* frame = nullptr;
    const engine::Sprite* icon = nullptr;
    bool equipped = false;
};

class TQ_ItemCell : public Lumo::PoolBase {
public:
    engine::Ref<engine::Node> Lock, EquippedTip, OnClick;
    engine::Ref<engine::Text> Level, Bar;
    engine::Ref<engine::Image> Bg, BarImg, Icon;
    engine::Ref<engine::Button> Btn;

    // Draws the item; true when its chips reach its next level.
    bool Draw(const TQ_ItemLook& look);
    // The selection highlight.
    void SetSelected(bool selected);
    // Whether the item was drawn as owned (its lock is hidden).
    bool IsOwned() const { return _owned; }
    bool CanLevel() const { return _canLevel; }
    const TQ_ItemLook& Look() const { return _look; }

    BOOST_DESCRIBE_CLASS(TQ_ItemCell, (Lumo::PoolBase),
                         (Lock, EquippedTip, OnClick, Level, Bar, Bg, BarImg, Icon, Btn), (), ())

protected:
    void PoolAwake() override;
    // A tap on the cell.
    virtual void Clicked() {}

private:
    TQ_ItemLook _look;
    bool _owned = false;
    bool _canLevel = false;
};

// The detail card of one item: frame, icon, name, quality in its colour, level and chip bar.
class TQ_ItemCard : public engine::Component {
public:
    engine::Ref<engine::Image> Bg, Icon, Progress;
    engine::Ref<engine::Text> Name, Quality, ProgressText, Level;

    // `nameKey` is the localisation key of the item's name.
    void Draw(const TQ_ItemLook& look, std::string_view nameKey);

    BOOST_DESCRIBE_CLASS(TQ_ItemCard, (), (Bg, Icon, Progress, Name, Quality, ProgressText, Level), (), ())
};
