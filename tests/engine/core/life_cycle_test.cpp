#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

// Writes each callback into a shared journal, with its name.
class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string name) : journal_(&journal), name_(std::move(name)) {}

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* what) { journal_->push_back(name_ + " " + what); }
    Journal* journal_;
    std::string name_;
};

class Quiet : public Component {};

TEST_F(WorldTest, LifeCycleRunsInOrderAcrossFrames) {
    Journal journal;
    Node& node = world().CreateNode("hero");
    node.Add<Recorder>(journal, "a");
    EXPECT_EQ(journal, (Journal{"a create", "a enable"}));
    Frames(1);
    node.SetActive(false);
    node.SetActive(true);
    Frames(1);
    node.Destroy();
    Frames(1);
    EXPECT_EQ(journal, (Journal{"a create", "a enable", "a start", "a update", "a late", "a disable",
                                "a enable", "a update", "a late", "a disable", "a destroy"}));
}

TEST_F(WorldTest, OnlyComponentsThatOverrideUpdateAreOnTheUpdateLists) {
    EXPECT_TRUE(ComponentTraits::OverridesUpdate<Recorder>());
    EXPECT_FALSE(ComponentTraits::OverridesUpdate<Quiet>());
    EXPECT_FALSE(ComponentTraits::OverridesLateUpdate<Quiet>());
}

}  // namespace
}  // namespace engine::testing
