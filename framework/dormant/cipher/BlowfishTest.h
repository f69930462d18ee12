#pragma once
// A self-test of the text cipher for a scene that wants one: when it first starts it enciphers and
// deciphers a sample with a key of its own and with the shared cipher, and writes the results and
// the time each step took to the console.
#include <boost/describe.hpp>

#include <functional>
#include <string_view>

#include "engine/core/component.h"

namespace Lumo {

class BlowfishTest : public engine::Component {
public:
    static constexpr std::string_view kKeyText = "jolt";
    static constexpr std::string_view kSample = "1-001,1-002,1-003,1-004,1-005";
    static constexpr std::string_view kSharedSample = "*/-/*-/-*/-/*--/*/-//";

    // Runs the action and writes "<name>执行时间:<milliseconds>" to the console.
    static void TestExeTime(std::string_view name, const std::function<void()>& action);

    BOOST_DESCRIBE_CLASS(BlowfishTest, (), (), (), ())

protected:
    void Start() override;
};

}  // namespace Lumo
