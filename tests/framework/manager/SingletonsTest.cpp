/*
 * Checks two kinds of single instance. Radar is a component: Instance returns the one in the scene
 * or makes a node for it, and RemoveInstance takes it away. Counter is a plain object made on
 * first use, dropped by Des and not carried into a new world.
 */
#include <gtest/gtest.h>

#include "framework/framework_fixture.h"
#include "framework/manager/Singletons.h"

namespace frameworktest {

class Radar : public Lumo::Singleton<Radar> {
public:
    BOOST_DESCRIBE_CLASS(Radar, (Lumo::Singleton<Radar>), (), (), ())
};

struct Counter {
    // Tests write other values, so reading 0 shows that the object is a new one.
    int value = 0;
};

}  // namespace frameworktest

ENGINE_COMPONENT(frameworktest::Radar);

namespace frameworktest {
namespace {

class SingletonsTest : public FrameworkTest {
protected:
    void SetUp() override { world(); }
};

TEST_F(SingletonsTest, ASceneSingletonIsTheScenesOneUntilRemoved) {
    // Asking whether it exists must not create it, unlike Instance.
    EXPECT_FALSE(Radar::exists());
    Radar& placed = world().CreateNode("Placed").Add<Radar>();
    EXPECT_EQ(Radar::Instance(), &placed);
    EXPECT_TRUE(Radar::exists());
    Radar::RemoveInstance();
    EXPECT_FALSE(Radar::exists());
    Frames(1);
    Radar* made = Radar::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetNode().Name(), "frameworktest::Radar");
}

TEST_F(SingletonsTest, APlainSingletonLivesUntilForgottenAndNotPastARestart) {
    Lumo::SingletonNormal<Counter>::Instance().value = 3;
    EXPECT_EQ(Lumo::SingletonNormal<Counter>::Instance().value, 3);
    Lumo::SingletonNormal<Counter>::Des();
    EXPECT_EQ(Lumo::SingletonNormal<Counter>::Instance().value, 0);
    Lumo::SingletonNormal<Counter>::Instance().value = 5;
    Restart();
    EXPECT_EQ(Lumo::SingletonNormal<Counter>::Instance().value, 0);
}

}  // namespace
}  // namespace frameworktest
