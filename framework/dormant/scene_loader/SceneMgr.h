#pragma once
// Loads one scene with its opening held back until the caller lets it open, on a scene object that
// lives across scene loads. Reached through Instance(), or placed in a scene; either way the first
// one to wake is the one, and any later one removes itself.
//
//     Lumo::SceneMgr::Instance()->LoadScene("Hall");   // builds, and waits at 0.9
//     Lumo::SceneMgr::Instance()->ActiveScene("Hall"); // opens it; polls every 0.1 s until done
#include <boost/describe.hpp>

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/event.h"

namespace Lumo {

class SceneMgr : public engine::Component {
public:
    static constexpr double kPollSeconds = 0.1;
    static constexpr const char* kPollName = "IsLoadCompleteScene";

    // The live one, made on a new scene object "SceneMgr" when there is none.
    static SceneMgr* Instance();
    // Whether one has woken in this world.
    static bool IsScene();

    std::string CurAcitveSceneName() const;
    // Builds the scene to replace the open ones, held before it opens.
    void LoadScene(std::string_view sceneName);
    // Lets the last load open (the name is not used), then polls until it is done. Nothing before
    // any LoadScene.
    void ActiveScene(std::string_view sceneName);
    void IsLoadCompleteScene();
    void RemoveScene(std::string_view sceneName);

    const engine::SceneLoad& LastLoad() const { return _async; }

    BOOST_DESCRIBE_CLASS(SceneMgr, (), (), (), ())

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::SceneLoad _async;
    engine::ListenerHandle activeChanged_, loaded_, unloaded_;
};

}  // namespace Lumo
