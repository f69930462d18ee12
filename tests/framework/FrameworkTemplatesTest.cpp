/*
 * Checks that the framework's packaged templates load without errors, that the pool's entries
 * carry the right settings, and that pages end up under the right layer of the view manager. The
 * order matters: the pool table is read before entries are looked up, and the manager is
 * instantiated before pages are requested, since they are parented to its children.
 */
#include <gtest/gtest.h>

#include "engine/template/template_library.h"
#include "framework/framework_fixture.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/LoadPanel.h"
#include "framework/widgets/TipsPanel.h"

namespace frameworktest {
namespace {

class FrameworkTemplatesTest : public FrameworkTest {
protected:
    // Packaged content is selected before world() is first called here.
    void SetUp() override {
        UsePackagedContent();
        world();
    }
};

TEST_F(FrameworkTemplatesTest, TheFrameworksTemplatesLoadAndReachThePool) {
    auto& templates = world().Single<engine::TemplateLibrary>();
    EXPECT_EQ(templates.CheckAll("Prefabs/Framework"), std::vector<std::string>{});
    ASSERT_TRUE(Lumo::PoolMgr::ReadPoolPre());
    for (const char* many : {"Lumo::Tips", "Lumo::HarmText", "Lumo::HPmask", "Lumo::CoinChipAnim"}) {
        const Lumo::PoolBase* entry = Lumo::PoolMgr::Find(many);
        ASSERT_NE(entry, nullptr) << many;
        // An entry marked as sole would not fit these, since several are in use together.
        EXPECT_FALSE(entry->IsSole) << many << " is taken several at once";
    }
    EXPECT_EQ(Lumo::PoolMgr::PoolViewLayout("Lumo::TipsPanel"), static_cast<int>(Lumo::ViewLayout::Layout10));
    EXPECT_EQ(Lumo::PoolMgr::PoolViewLayout("Lumo::LoadPanel"), static_cast<int>(Lumo::ViewLayout::Layout9));

    engine::Node* manager = templates.Instantiate("Prefabs/Framework/ViewMgr.xml");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->ChildCount(), 10u);
    auto* toasts = Lumo::ViewMgr::ShowViewPage<Lumo::TipsPanel>();
    ASSERT_NE(toasts, nullptr);
    // Layers count from 1 and children from 0, so Layout10 is child 9 and Layout9 is child 8.
    EXPECT_EQ(toasts->GetNode().Parent(), &manager->Child(9));
    EXPECT_EQ(Lumo::ViewMgr::GetViewPage<Lumo::LoadPanel>()->GetNode().Parent(), &manager->Child(8));
}

}  // namespace
}  // namespace frameworktest
