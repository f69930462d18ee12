/*
 * Calls the advertisement, report and social services in a fixed order with sample arguments, and
 * hands what their callbacks bring to the logger through Note. OnAction starts that run; the
 * payment component works on its own and only asks the bridge for its text.
 */
#include "services/dormant/demo/Demo.h"

#include <string>

#include "engine/core/registry.h"
#include "services/ad/Morvel.h"
#include "services/analytics/ReportManager.h"
#include "services/pay/HLXPay.h"
#include "services/utils/Log.h"

ENGINE_COMPONENT(Ruvo::Demo);
ENGINE_COMPONENT(Ruvo::TestHLXPay);

namespace Ruvo {

namespace {

void Note(std::string_view line) {
    utils::Log::Instance().L(line);
}

}  // namespace

void Demo::demoAll() {
    Ad::Morvel& morvel = Ad::Morvel::Instance();
    Ad::AdBase& ad = *morvel.ad;
    ad.ShowBanner("GamePlay", "Buttom");
    ad.HidBanner("GamePlay", "Buttom");
    ad.ShowAd("GamePlay", "NextLevel", [] { Note("插屏关闭回调"); });
    ad.ShowRewardAd(
        "GamePlay", "Replay", [] { Note("奖励回调"); }, [] { Note("没广告"); }, [] { Note("玩家跳过广告"); });
    Analytics::ReportManager::GameBegin("0", "1", false);
    // Level "1" with result 1 marks "fix_game0001" in the preferences, so the demo uses up that
    // once-only milestone for the same player.
    Analytics::ReportManager::GameEnd("0", "1", 1);
    morvel.SocialLogin([](bool done) { Note(std::string("是否登录成功:") + (done ? "True" : "False")); });
    morvel.ShareToSocial("url",
                         [](bool done) { Note(std::string("是否分享成功:") + (done ? "True" : "False")); });
}

bool Demo::OnAction(std::string_view action) {
    if (action != "demoAll") return false;
    demoAll();
    return true;
}

void TestHLXPay::Start() {
    Note(pay::Halvex::HLXPay::Instance().ToString());
}

}  // namespace Ruvo
