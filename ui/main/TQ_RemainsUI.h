#pragma once
// The relics sub-page of the hero tab: a title and nothing more yet.
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Text;
}

class TQ_RemainsUI : public Lumo::ViewPage {
public:
    engine::Ref<engine::Text> Title;

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_RemainsUI, (Lumo::ViewPage), (Title), (), ())
};
