#pragma once
// The list after an enhance-all: one row per item raised, with its level before and after. Rows are
// keyed by item index, so one listing holds items of one kind.
#include <boost/describe.hpp>

#include <map>

#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Image;
class Node;
struct Sprite;
class Text;
}  // namespace engine
struct TQ_EquipmentInfo;
struct TQ_PetInfo;
struct TQ_SkillInfo;

class TQ_EnhanceItem : public Lumo::PoolBase {
public:
    engine::Ref<engine::Image> Icon, Bg;
    engine::Ref<engine::Text> Num1, Num2;

    BOOST_DESCRIBE_CLASS(TQ_EnhanceItem, (Lumo::PoolBase), (Icon, Bg, Num1, Num2), (), ())
};

class TQ_EnhanceAllUI : public Lumo::ViewPage {
public:
    engine::Ref<engine::Text> EnhanceAllTitle, Confirm;
    engine::Ref<engine::Node> Content2;

    // Before an item's first level-up: a row with its old level; nothing when it has one already.
    void CreateEnhanceItem(const TQ_PetInfo& record);
    void CreateEnhanceItem(const TQ_EquipmentInfo& record);
    void CreateEnhanceItem(const TQ_SkillInfo& record);
    // After its last level-up: the row's new level.
    void SetEnhanceItem(const TQ_PetInfo& record);
    void SetEnhanceItem(const TQ_EquipmentInfo& record);
    void SetEnhanceItem(const TQ_SkillInfo& record);
    std::size_t RowCount() const { return _enhanceItems.size(); }

    // Gives every row back.
    void Hide() override;
    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_EnhanceAllUI, (Lumo::ViewPage), (EnhanceAllTitle, Confirm, Content2), (), ())

private:
    void CreateRow(int index, const std::string& id, int level, const engine::Sprite* icon);
    void SetRow(int index, int level);

    std::map<int, engine::Ref<TQ_EnhanceItem>> _enhanceItems;
};
