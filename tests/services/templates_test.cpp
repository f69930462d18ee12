// Every view of the services layer loads from the packaged content and comes up in the scene.
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/template/template_library.h"
#include "services/services_fixture.h"

namespace {

class ServiceTemplatesTest : public services_testing::ServicesTest {};

TEST_F(ServiceTemplatesTest, EveryViewLoads) {
    auto& library = world().Single<engine::TemplateLibrary>();
    const std::vector<std::string> errors = library.CheckAll("Prefabs/Services");
    for (const std::string& error : errors) ADD_FAILURE() << error;
    for (const char* path : {"Prefabs/Services/HouseAdCard.xml", "Prefabs/Services/HouseBanner.xml",
                             "Prefabs/Services/StoreSheet.xml", "Prefabs/Services/Services.xml"}) {
        EXPECT_NE(library.Load(path), nullptr) << library.Error(path);
    }
}

}  // namespace
