#pragma once
// Puts every label of the open scenes into one font, by hand: FindMeshTextObject gathers the
// labels (inactive ones too), SetMeshTextObject names them on the console and sets their font.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Node;
}

namespace Lumo {

class SetFontOfMeshText : public engine::Component {
public:
    // A folder of fonts in the content ("Fonts").
    std::string fontOfMeshText;

    void FindMeshTextObject();
    void SetMeshTextObject();
    const std::vector<engine::Ref<engine::Node>>& MeshTextObjects() const { return meshTextObjects; }

    BOOST_DESCRIBE_CLASS(SetFontOfMeshText, (), (fontOfMeshText), (), ())

private:
    std::vector<engine::Ref<engine::Node>> meshTextObjects;
};

}  // namespace Lumo
