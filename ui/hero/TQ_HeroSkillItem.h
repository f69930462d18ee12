#pragma once

// A passive bonus of a hero, shown by both hero pages: its icon, the level that opens it, its lock
// and the highlight of the one whose description is open.

#include <functional>

#include <boost/describe.hpp>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/pool/PoolBase.h"

struct HeroSkillType;

class TQ_HeroSkillItem : public Lumo::PoolBase {
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Level;
    engine::Ref<engine::Node> OnClick;
    engine::Ref<engine::Node> Lock;
    engine::Ref<engine::Button> Btn;
    const HeroSkillType* Info = nullptr;

    void PoolAwake() override;
    // Adds a click action to the cell's button.
    void AddListener(std::function<void()> action);
    // Drops the actions of an earlier use of the pooled cell.
    void ClearListeners();

    BOOST_DESCRIBE_CLASS(TQ_HeroSkillItem, (Lumo::PoolBase), (Icon, Level, OnClick, Lock, Btn), (), ())
};
