#pragma once
// The slot machine as a small game of its own, for its sample scene: it idles until the spin
// button is pressed, spins once, says whether the pay line won, rests on the result a moment and
// idles again.
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/dormant/slot_machine/SlotMachine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Lumo {

class SlotMachineSample : public SlotMachine {
public:
    // How long the reels rest on a result before they idle again.
    static constexpr double kShowResultSeconds = 2;

    engine::Ref<engine::Button> SpinBtn;
    engine::Ref<engine::Text> ResultText;

    // Starts a spin unless one is under way.
    void Spin();
    bool IsSpinning() const { return !_isIdle; }
    bool IsPrize() const { return _isPrize; }
    // The symbols the pay line shows now, left to right.
    std::vector<const engine::Sprite*> PayLine() const;

    BOOST_DESCRIBE_CLASS(SlotMachineSample, (SlotMachine), (SpinBtn, ResultText), (), ())

protected:
    void Start() override;
    void EndTurn() override;

private:
    static constexpr const char* kDisabledFace = "Btn_Grey";

    engine::Routine IdleAfterResult();
    void SetSpinnable(bool spinnable);

    const engine::Sprite* restFace_ = nullptr;
    engine::RoutineHandle resting_;
};

}  // namespace Lumo
