#pragma once
// The localisation key of a label laid out in a template: the label shows the key's text when it
// wakes and follows later changes of language.
//
//     <Text name="Title" text="" add="Lumo::TextKey" Key="Dormant_SlotTitle"/>
#include <boost/describe.hpp>

#include <string>

#include "engine/core/component.h"

namespace Lumo {

class TextKey : public engine::Component {
public:
    std::string Key;

    BOOST_DESCRIBE_CLASS(TextKey, (), (Key), (), ())

protected:
    void OnCreate() override;
};

}  // namespace Lumo
