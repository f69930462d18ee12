#pragma once
// A language menu for the layer's test scenes: one option per language, the current one chosen.
#include <boost/describe.hpp>

#include "engine/core/component.h"

namespace Ruvo::Language {

class LanguageDropdown : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(LanguageDropdown, (engine::Component), (), (), ())

protected:
    void Start() override;
};

}  // namespace Ruvo::Language
