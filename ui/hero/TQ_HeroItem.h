#pragma once

// A hero of the hero list: its model, portrait, name, level and quality frame; a tap selects it. A
// hero not owned shows a lock, and how it is had in place of its level.

#include <vector>

#include <boost/describe.hpp>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/pool/PoolBase.h"

struct TQ_HeroInfo;

class TQ_HeroItem : public Lumo::PoolBase {
public:
    engine::Ref<engine::Node> OnClick;
    std::vector<engine::Ref<engine::Node>> Heros;
    engine::Ref<engine::Text> Name, Level;
    engine::Ref<engine::Image> Quality, HeroIcon;
    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::Node> Locked;
    engine::Ref<engine::Text> Way;
    TQ_HeroInfo* Info = nullptr;

    void PoolAwake() override;
    void RefreshUI();

    BOOST_DESCRIBE_CLASS(TQ_HeroItem, (Lumo::PoolBase),
                         (OnClick, Heros, Name, Level, Quality, HeroIcon, Btn, Locked, Way), (), ())
};
