#pragma once
// Once-only threshold milestones: each threshold a count reaches sends the event prefix + tag +
// threshold in three digits, once per installation. Nothing in the game creates one; a feature that
// wants such milestones builds on it.
#include <string>
#include <vector>

namespace Ruvo::Analytics {

class EvenAnalyticBase {
public:
    virtual ~EvenAnalyticBase() = default;
    virtual void Init() {}
    std::string getMyTag() const { return prefix + tag; }
    // Sends every reached threshold not yet sent; always true.
    bool updateTime(int count);

    std::string storageTag;
    std::string prefix;
    std::string tag = "EvenAnalyticBase";
    std::vector<int> thresholds;
};

// The game milestones: 1, 5, 10 to 290 by 10, 300 to 600 by 50, 700 to 1100 by 100.
class GameFixAnalytic final : public EvenAnalyticBase {
public:
    GameFixAnalytic();
    static GameFixAnalytic& Instance();
};

}  // namespace Ruvo::Analytics
