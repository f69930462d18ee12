#pragma once
// The advertisement service over scripted mediation, with analytics on, so that a test can follow
// each request through its events and its callbacks.
#include <string>
#include <vector>

#include "platform/local/local_records.h"
#include "services/ad/AdMediation.h"
#include "services/ad/Morvel.h"
#include "services/analytics/ReportManager.h"
#include "services/scripted_providers.h"
#include "services/services_fixture.h"

namespace services_testing {

class AdServiceTest : public ServicesTest {
protected:
    void SetUp() override { world(); }
    // Starts the service and lets the SDK become ready and both kinds load.
    void StartAds() {
        auto scripted = std::make_unique<ScriptedAds>(world());
        ads_ = scripted.get();
        providers().Set(std::move(scripted));
        Ruvo::Analytics::ReportManager::SetOK();
        Ruvo::Ad::Morvel::Instance().Init();
        Frames(3);
    }
    Ruvo::Ad::AdMediation& Service() {
        return static_cast<Ruvo::Ad::AdMediation&>(*Ruvo::Ad::Morvel::Instance().ad);
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        auto& analytics =
            static_cast<platform::LocalAnalytics&>(world_->Single<platform::Providers>().GetAnalytics());
        for (const auto& call : analytics.Record().Of("event")) names.push_back(call.name);
        return names;
    }
    int CountOf(const std::string& name) const {
        const auto names = Events();
        return int(std::count(names.begin(), names.end(), name));
    }
    // Callbacks that write down how a request ended.
    struct Ends {
        std::vector<std::string> seen;
        Ruvo::Ad::AdBase::Action Mark(std::string what) {
            return [this, what] { seen.push_back(what); };
        }
    };
    void Reward(Ends& ends, const std::string& position = "AdBtn") {
        Service().ShowRewardAd("Test", position, ends.Mark("success"), ends.Mark("error"), ends.Mark("skip"));
    }

    ScriptedAds* ads_ = nullptr;
};

}  // namespace services_testing
