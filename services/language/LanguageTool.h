#pragma once
// Relabels scene objects by their names: an object named prefix-key shows the key's text (or image);
// prefix-key=value shows the key's text with the value in place of its '*'; prefix-key#... shows the
// key's image at its native size. The first tool of a session also makes the first-run language
// choice from the device's country.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "services/language/ColorText.h"
#include "services/language/LanguageType.h"
#include "services/ui/MessageCenter.h"

namespace Ruvo::Language {

class LanguageTool : public engine::Component {
public:
    // Put before every image key.
    std::string Path;
    // Extra objects to relabel.
    std::vector<engine::Ref<engine::Node>> _amendTargets;
    std::vector<ColorText> _colorTexts;
    // The language the first-run choice made.
    Ruvo::Language::LanguageType LanguageType = Ruvo::Language::LanguageType::En;

    // Whether the first-run choice has been made in this session.
    static bool IsLanguageToolBool();
    void Relabel();
    static void RelabelOne(engine::Node& node, const std::string& imagePath);

    BOOST_DESCRIBE_CLASS(LanguageTool, (engine::Component), (Path, _amendTargets), (), ())

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ChooseFirstLanguage();
    UI::MessageHandle subscription_;
};

}  // namespace Ruvo::Language
