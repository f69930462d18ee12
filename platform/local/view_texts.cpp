/*
 * Fetches view texts through a replaceable function, falling back to the key when none is set or
 * its result is empty.
 */
#include "platform/local/view_texts.h"

#include "engine/core/world.h"

namespace platform {

std::string ViewTexts::Text(std::string_view key) const {
    std::string text = lookup_ ? lookup_(key) : std::string();
    return text.empty() ? std::string(key) : text;
}

std::string ViewTexts::Text(std::string_view key, std::string_view value) const {
    std::string text = Text(key);
    // A text without a star is returned unchanged and the value is dropped.
    if (const auto star = text.find('*'); star != std::string::npos) text.replace(star, 1, value);
    return text;
}

ViewTexts& GetViewTexts() {
    return engine::Single<ViewTexts>();
}

}  // namespace platform
