#pragma once
// Scene components that show the banner while they are active, and the rectangle in its place.
#include <boost/describe.hpp>

#include "engine/core/component.h"

namespace Ruvo::Ad {

class CAdBannerView : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(CAdBannerView, (engine::Component), (), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class CAdMRECView : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(CAdMRECView, (engine::Component), (), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ruvo::Ad
