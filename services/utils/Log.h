#pragma once
// The services layer's logger. Its operations do nothing: the layer's debugging lines are kept in
// the code for whoever needs them and never written anywhere, so no key or id leaves through them.
#include <string_view>

namespace Ruvo::utils {

class Log {
public:
    static Log& Instance();
    void L(std::string_view) {}
    void E(std::string_view) {}
};

}  // namespace Ruvo::utils
