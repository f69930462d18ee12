#pragma once
// A toggle and the group that keeps one toggle of several on (tab bars, day cells). Setting a toggle
// runs its listeners; turning one on in a group turns the others off, running theirs first. A click
// on the toggle that is on does nothing in a group that does not allow all off.
#include <boost/describe.hpp>

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    bool isOn = false;
    Ref<ToggleGroup> group;
    // Shown while the toggle is on (a check mark, a highlight).
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Runs the listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* newGroup);
    void OnPointerClick(PointerEvent& event) override;

    BOOST_DESCRIBE_CLASS(Toggle, (Selectable), (isOn, group, graphic), (), ())

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // The toggles of the group, in the order they joined: each joins when it is first active, and
    // stays while hidden, so a hidden toggle is switched off too.
    std::vector<Toggle*> Toggles() const;
    // The first toggle of the group that is on, or nullptr.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);

    BOOST_DESCRIBE_CLASS(ToggleGroup, (), (allowSwitchOff), (), ())

private:
    friend class Toggle;
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    void TurnOthersOff(const Toggle& on);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
