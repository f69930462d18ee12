#pragma once
// A page that loads one scene, or a batch of scenes added one after another, and reports the
// progress of a single load through SetProgress, which a page of the game fills in. Each run is a
// routine on the page: it stops if the page goes.
#include <boost/describe.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/scene_manager.h"
#include "framework/view/ViewPage.h"

namespace Lumo {

class LoadScene : public ViewPage {
public:
    // Held loads stop here until they are let open.
    static constexpr float kHeldProgress = engine::SceneManager::kHeldProgress;

    // One frame later, builds the scene held, reports its progress each frame and lets it open as
    // soon as it is built.
    virtual void LoadingScene(std::string_view sceneName, engine::LoadSceneMode mode);
    // Builds each scene (added to those open) in turn, held; then opens them in list order, each
    // after the one before it is done.
    virtual void LoadingScene(std::vector<std::string> sceneNames);
    // The share of a single load done, 0..1.
    virtual void SetProgress(float) {}

    BOOST_DESCRIBE_CLASS(LoadScene, (ViewPage), (), (), ())

private:
    engine::Routine SingleRun(std::string sceneName, engine::LoadSceneMode mode);
    engine::Routine BatchRun(std::vector<std::string> sceneNames);
};

}  // namespace Lumo
