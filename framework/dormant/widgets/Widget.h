#pragma once
// Shrinks its object to fit a screen smaller than the one it was designed for, keeping its shape;
// a larger screen never scales it up.
#include <boost/describe.hpp>

#include "engine/core/component.h"

namespace Lumo {

class Widget : public engine::Component {
public:
    double DesignWidth = 720;
    double DesignHeight = 1334;

    double Ratio() const { return ratio; }

    BOOST_DESCRIBE_CLASS(Widget, (), (DesignWidth, DesignHeight), (), ())

protected:
    void Start() override;

private:
    double ratio = 1;
};

}  // namespace Lumo
