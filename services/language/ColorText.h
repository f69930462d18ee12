#pragma once
// Per-language colours for texts, outlines and images. Kept with the tools that relabel; nothing
// applies them yet.
#include <boost/describe.hpp>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/text.h"

namespace Ruvo::Language {

BOOST_DEFINE_ENUM_CLASS(TargetType, Text, Outline, Image)

struct ColorType {
    TargetType targetType = TargetType::Text;
    engine::Color color;
};

struct ColorText {
    std::vector<engine::Ref<engine::Text>> Texts;
    std::vector<engine::Ref<engine::Text>> Outlines;
    std::vector<engine::Ref<engine::Image>> Images;
    engine::Color En, PT, Ru, Phi, JP, De, IDN, Vi, TW, Kr, Br, MX;

    // Brazilian and Mexican texts left fully transparent take the English colour.
    void FillFromEnglish() {
        if (Br.a == 0) Br = En;
        if (MX.a == 0) MX = En;
    }
};

class LanguageColor : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(LanguageColor, (engine::Component), (), (), ())
};

}  // namespace Ruvo::Language
