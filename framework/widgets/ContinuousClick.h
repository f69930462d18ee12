#pragma once
// Hold-to-repeat on a button's node: the action runs on press, again after 1 s of holding, and then
// every 0.05 s (at most once a frame) until the press ends or the node is deactivated. Game time.
//
//     node.Add<Lumo::ContinuousClick>().AddListener([this] { Upgrade(); });
#include <boost/describe.hpp>

#include <functional>

#include "engine/core/component.h"

namespace Lumo {

class ContinuousClick : public engine::Component {
public:
    static constexpr float kFirstRepeatSeconds = 1;
    static constexpr float kRepeatSeconds = 0.05f;

    void AddListener(std::function<void()> upgradeListener);
    // The same, with an action for the release, which is required.
    void AddListener(std::function<void()> upgradeDownListener, std::function<void()> upgradeUpListener);
    void SetOnClickTime(bool b) { _isOnClick = b; }
    bool IsHeld() const { return _isOnClick; }

    BOOST_DESCRIBE_CLASS(ContinuousClick, (), (), (), ())

protected:
    void Update() override;
    void OnDisable() override { _isOnClick = false; }

private:
    void Hook();
    void Press();
    void Release();

    std::function<void()> _upgradeListener;
    std::function<void()> _releaseListener;
    bool _isOnClick = false;
    float _onClickTime = 0;
    bool _hooked = false;
};

}  // namespace Lumo
