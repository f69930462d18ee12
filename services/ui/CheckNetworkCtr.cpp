/*
 * Two components poll the reachability that the platform's network provider reports:
 * CheckNetworkCtr raises or lowers the notice, and NoNetworkView switches its own node off. Each
 * starts a named repeating call in OnEnable and cancels it by the same name in OnDisable.
 */
#include "services/ui/CheckNetworkCtr.h"

#include "engine/core/registry.h"
#include "platform/device/device.h"
#include "platform/providers.h"
#include "services/language/LanguageManager.h"
#include "services/profile/PlayMan.h"

ENGINE_COMPONENT(Ruvo::UI::CheckNetworkCtr);
ENGINE_COMPONENT(Ruvo::UI::NoNetworkView);

namespace Ruvo::UI {
namespace {

constexpr const char* kWatch = "JudgeIsNetworkOutage";
constexpr const char* kConnect = "JudgeIsConnect";

bool Reachable() {
    return platform::GetProviders().GetNetwork().Reach() != platform::Reachability::None;
}

}  // namespace

void CheckNetworkCtr::OnEnable() {
    JudgeIsNetworkOutage();
    // The first repeat comes only after 10 s, so the direct call before it is what gives an answer
    // at once.
    InvokeRepeating(kWatch, kCheckSeconds, kCheckSeconds, [this] { JudgeIsNetworkOutage(); });
}

void CheckNetworkCtr::OnDisable() {
    CancelInvoke(kWatch);
}

void CheckNetworkCtr::JudgeIsNetworkOutage() {
    // This leaves before the notice is touched, so one already on screen stays until
    // NoNetworkView's own check closes it.
    if (PlayMan::Instance().IsRemoveAd()) return;
    if (engine::Node* view = NotNetworkView.Get()) view->SetActive(!Reachable());
}

void NoNetworkView::OnEnable() {
    InvokeRepeating(kConnect, 0, kCheckSeconds, [this] { JudgeIsConnect(); });
    if (engine::Text* label = con.Get())
        label->SetText(Language::LanguageManager::Instance().GetTextByKey(kNoticeKey));
}

void NoNetworkView::OnDisable() {
    CancelInvoke(kConnect);
}

void NoNetworkView::JudgeIsConnect() {
    if (Reachable()) GetNode().SetActive(false);
}

}  // namespace Ruvo::UI
