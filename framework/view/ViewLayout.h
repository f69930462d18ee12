#pragma once
// The page layers: the children of the page manager's object, in this order. A later layer draws over
// an earlier one.
#include <boost/describe.hpp>

namespace Lumo {

BOOST_DEFINE_ENUM_CLASS(ViewLayout, Layout1, Layout2, Layout3, Layout4, Layout5, Layout6, Layout7, Layout8,
                        Layout9, Layout10)

inline constexpr int kViewLayoutCount = 10;

}  // namespace Lumo
