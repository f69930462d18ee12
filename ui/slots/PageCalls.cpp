#include "ui/slots/PageCalls.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/language/LanguageMgr.h"
#include "framework/sound/MusicUtil.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/TipsPanel.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/unlock/TQ_UnlockCtr.h"

namespace page {

namespace {
const engine::Color kLive{1, 1, 1, 1};
const engine::Color kGreyed{0.5f, 0.5f, 0.55f, 1};
}  // namespace

void SetKey(engine::Text& label, std::string_view key) {
    Lumo::LanguageMgr::SetLanguage(label, key);
}

void SetKey(engine::Text& label, std::string_view key, std::vector<std::string> arguments) {
    Lumo::LanguageMgr::SetLanguage(label, key, std::move(arguments));
}

std::string Localised(std::string_view key) {
    return Lumo::LanguageMgr::GetLanguage(key);
}

void ShowTip(std::string_view key) {
    Lumo::ViewMgr::ShowViewPage<Lumo::TipsPanel>(std::string(key));
}

void PlayEffect(std::string_view clip) {
    Lumo::MusicUtil::Instance()->PlayEffectMusic(clip, false, false);
}

void SetNative(engine::Image& image, const engine::Sprite* sprite) {
    image.SetSprite(sprite);
    if (sprite) image.SetNativeSize();
}

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetInteractable(engine::Button& button, bool interactable) {
    button.SetInteractable(interactable);
    if (engine::Graphic* face = button.TargetGraphic()) face->SetColor(interactable ? kLive : kGreyed);
}

TQ_SaveInfo& Save() {
    return *TQ_Mgr::Instance().Info;
}

const TQ_ReadJsonMgr& Tables() {
    return engine::Single<TQ_ReadJsonMgr>();
}

bool IsOpen(std::string_view key) {
    return TQ_Mgr::Instance().UnlockCtr().GetIsUnlock(key);
}

std::string UnlockDesc(std::string_view key, int step) {
    return TQ_Mgr::Instance().UnlockCtr().GetUnlockDesc(key, step);
}

void WatchAd(std::string scenes, std::string position, std::function<void()> succeed) {
    TQ_Mgr::Instance().LookSucceedVideo(std::move(scenes), std::move(position), std::move(succeed));
}

}  // namespace page
