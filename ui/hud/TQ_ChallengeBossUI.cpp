#include "ui/hud/TQ_ChallengeBossUI.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "ui/links/UiCalls.h"

ENGINE_COMPONENT(TQ_ChallengeBossUI);

void TQ_ChallengeBossUI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*Title, "BossComing");
}

// A banner shown again before it closed lives its full time from the new show.
void TQ_ChallengeBossUI::Show() {
    ViewPage::Show();
    CancelInvoke(kCloseCall);
    Invoke(std::string(kCloseCall), kShownSeconds, [this] {
        GetNode().SetActive(false);
        ViewPage::Hide();
    });
}
