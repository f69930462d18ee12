#pragma once
// Sizes its node to what the node's content wants: a layout group's children, or a label's text.
// The scroll view's content grows with its list this way.
#include <boost/describe.hpp>

#include "engine/core/component.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(FitMode, Unconstrained, PreferredSize)

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();

    BOOST_DESCRIBE_CLASS(ContentSizeFitter, (), (horizontalFit, verticalFit), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
