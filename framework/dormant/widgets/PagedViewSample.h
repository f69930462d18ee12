#pragma once
// Names the page the paged view shows, for its sample scene. It watches the page index: a turn by
// button raises no end event, only a drag does.
#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

namespace Lumo {

class HorizontalScrollPage;

class PagedViewSample : public engine::Component {
public:
    engine::Ref<HorizontalScrollPage> Pages;
    engine::Ref<engine::Text> PageText;

    BOOST_DESCRIBE_CLASS(PagedViewSample, (), (Pages, PageText), (), ())

protected:
    void Update() override;

private:
    int shown_ = -1;
};

}  // namespace Lumo
