#pragma once
// A dropdown: a caption showing the chosen option and, when clicked, a list with one copy of its
// item toggle for each option. Choosing an option sets the value (running the listeners when it
// changes) and closes the list.
//
//     <Dropdown name="Language" sprite="Field" size="400 110" options="English;Deutsch">
//       <Text name="captionText"/>
//       <Node name="list" active="false" anchors="0 0 1 0" pivot="0.5 1"
//       add="VerticalLayout;ContentSizeFitter"
//             verticalFit="PreferredSize">
//         <Toggle name="item" sprite="Row" size="400 100" active="false"><Text name="Label"/></Toggle>
//       </Node>
//     </Dropdown>
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Node;
class Text;
class Toggle;

class Dropdown : public Selectable, public PointerClickHandler {
public:
    Ref<Text> captionText;
    // Shown while open; it holds `item`, which stays hidden and is copied for each option.
    Ref<Node> list;
    Ref<Toggle> item;
    std::vector<std::string> options;
    int value = 0;
    Event<int> onValueChanged;

    void SetOptions(std::vector<std::string> newOptions);
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    bool IsExpanded() const { return !shown_.empty(); }
    void Show();
    void Hide();
    void OnPointerClick(PointerEvent& event) override;

    BOOST_DESCRIBE_CLASS(Dropdown, (Selectable), (captionText, list, item, options, value), (), ())

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Set(int index, bool notify);
    void RefreshCaption();

    std::vector<Ref<Node>> shown_;
};

}  // namespace engine
