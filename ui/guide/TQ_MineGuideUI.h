#pragma once
// The two pages that end the territory tutorial: how the mine works. Closing the first opens the
// second.
#include <boost/describe.hpp>

#include <vector>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Text;
}

class TQ_MineGuide1UI : public Lumo::ViewPage {
public:
    engine::Ref<engine::Text> Title, Explainl, Next;

    void PoolAwake() override;
    void Hide() override;

    BOOST_DESCRIBE_CLASS(TQ_MineGuide1UI, (Lumo::ViewPage), (Title, Explainl, Next), (), ())
};

class TQ_MineGuide2UI : public Lumo::ViewPage {
public:
    static constexpr int kFirstText = 3;  // the first field shows "MineDes3"

    engine::Ref<engine::Text> Title;
    std::vector<engine::Ref<engine::Text>> Explainls;
    engine::Ref<engine::Text> Next;

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_MineGuide2UI, (Lumo::ViewPage), (Title, Explainls, Next), (), ())
};
