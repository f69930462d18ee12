#pragma once
// A page with nothing of its own, for a game that lays one out around the online time.
#include <boost/describe.hpp>

#include "framework/view/ViewPage.h"

namespace Lumo {

class OnlineTimeView : public ViewPage {
public:
    BOOST_DESCRIBE_CLASS(OnlineTimeView, (ViewPage), (), (), ())
};

}  // namespace Lumo
