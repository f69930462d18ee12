#pragma once
// The loading page as its sample scene shows it: a button that adds the next room scene, and a bar
// and a percentage that follow the load.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/dormant/scene_loader/LoadScene.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Lumo {

class LoadSceneSample : public LoadScene {
public:
    engine::Ref<engine::Button> LoadBtn;
    engine::Ref<engine::Image> Bar;
    engine::Ref<engine::Text> Percent;
    // The scenes the button adds, one a press.
    std::vector<std::string> Rooms;

    void SetProgress(float progress) override;
    float Shown() const { return shown_; }
    int Loaded() const { return next_; }

    BOOST_DESCRIBE_CLASS(LoadSceneSample, (LoadScene), (LoadBtn, Bar, Percent, Rooms), (), ())

protected:
    void Start() override;

private:
    static constexpr const char* kDoneFace = "Btn_Grey";

    void LoadNext();

    float shown_ = 0;
    int next_ = 0;
};

}  // namespace Lumo
