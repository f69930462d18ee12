#include "framework/manager/GameHost.h"

#include "engine/core/world.h"

namespace Lumo {

namespace {

// Keeps what a world without a game manager needs to keep; there is nothing to pay and no advertisement.
class StandInHost final : public GameHost {
public:
    int OccludedMainWindowCount() const override { return count_; }
    void ChangeOccludedMainWindowCount(int delta) override { count_ += delta; }
    std::optional<std::string> Balance(CostType) const override { return std::nullopt; }
    int LanguageIndex() const override { return language_; }
    void SetLanguageIndex(int index) override { language_ = index; }
    void ShowRewardAd(const std::string&, const std::string&, std::function<void()>,
                      std::function<void()> error, std::function<void()>) override {
        // Answers inside the call, so a caller must have its own state ready before it asks.
        if (error) error();
    }

private:
    int count_ = 0;
    int language_ = 0;
};

struct HostLink {
    GameHost* host = nullptr;
    StandInHost standIn;
};

}  // namespace

GameHost& Host() {
    HostLink& link = engine::Single<HostLink>();
    return link.host ? *link.host : link.standIn;
}

void SetHost(GameHost* host) {
    engine::Single<HostLink>().host = host;
}

bool IsHost(const GameHost* host) {
    const HostLink* link = engine::CurrentWorld().FindSingle<HostLink>();
    // Without the test of `host`, a null argument would match a link that has no host.
    return link && host && link->host == host;
}

}  // namespace Lumo
