#pragma once
// Base of the seven-day sign-in page: seven day buttons and an optional claim button, of which only
// the button of the day that can be signed now is clickable. The game's page draws the buttons and
// grants the rewards through the three hooks.
#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "framework/daily/Lumo_DailyInfo.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Button;
}

namespace Lumo {

class DailyPanel : public ViewPage {
public:
    // Template settings, to try the page out: every activation shows it; "today" moves by TestHour.
    bool TestOnEnable = false;
    int TestHour = 0;
    engine::Ref<engine::Button> ClaimBtn;
    // Index 0 is day 1.
    std::vector<engine::Ref<engine::Button>> DailyBtns;

    // A day can be signed now, or none was signed yet: the red dot on the shortcut.
    bool IsDaily();
    // False once all seven days are signed: whether the shortcut shows.
    bool IsShow();

    // Shows the page and lays out the buttons; with no day to sign, it hides itself again at once.
    void Show() override;
    // Shows the page and lays out the buttons, staying open with no day to sign.
    void Show(std::any obj) override;
    using ViewPage::Show;

    // Connects day button i to OnClickDaily(i) and the claim button to the next unsigned day.
    virtual void AddListener();
    // Signs day i (from 0) and grants its reward.
    virtual void OnClickDaily(int i);
    // Draws day button i as claimed or not.
    virtual void InitDailyBtns(int i, bool isDaily) = 0;
    // Marks day i as the one to claim now.
    virtual void CanSign(int i) = 0;
    virtual void ReceiveAward(int i) = 0;

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(DailyPanel, (ViewPage), (TestOnEnable, TestHour, ClaimBtn, DailyBtns), (), ())

protected:
    void OnEnable() override;
    // The day number of the last claim, from 1.
    int _dayIndex = 0;
    // Cleared on each claim; for the game's page.
    std::function<void()> _finish;
    Lumo_DailyInfo& Clock();

private:
    void Layout(bool hideAllowed);
    static void SetClickable(const engine::Ref<engine::Button>& button, bool clickable);

    std::unique_ptr<Lumo_DailyInfo> _infoDaily;
};

}  // namespace Lumo
