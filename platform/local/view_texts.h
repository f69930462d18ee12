#pragma once
// The texts of the local providers' views, by key. The services layer hands in its own localisation
// when it starts; until then, and for a key it lacks, a view shows the key, which is English.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class ViewTexts {
public:
    using Lookup = std::function<std::string(std::string_view key)>;

    void SetLookup(Lookup lookup) { lookup_ = std::move(lookup); }
    std::string Text(std::string_view key) const;
    // The text of a key with its first '*' replaced by `value`.
    std::string Text(std::string_view key, std::string_view value) const;

private:
    Lookup lookup_;
};

// The current world's view texts.
ViewTexts& GetViewTexts();

}  // namespace platform
