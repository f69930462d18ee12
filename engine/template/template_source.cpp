/*
 * Loads a template's text, parses it with pugixml and turns byte offsets into line numbers for
 * messages. A missing file gives nullptr, while a malformed or empty one still gives a source that
 * carries its error and line.
 */
#include "engine/template/template_source.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/assets.h"

namespace engine {

std::unique_ptr<TemplateSource> TemplateSource::Load(Assets& assets, std::string_view path) {
    std::optional<std::string> text = assets.ReadText(path);
    if (!text) return nullptr;
    auto source = std::make_unique<TemplateSource>();
    source->path_ = std::string(path);
    // The text is kept as well as the document, because pugixml reports positions as offsets and
    // LineAtOffset counts the newlines before them.
    source->text_ = std::move(*text);
    pugi::xml_parse_result parsed =
        source->document_.load_buffer(source->text_.data(), source->text_.size(), pugi::parse_default);
    if (!parsed) {
        source->parseError_ = fmt::format("malformed XML: {}", parsed.description());
        source->parseErrorLine_ = source->LineAtOffset(parsed.offset);
    } else if (!source->Root()) {
        source->parseError_ = "malformed XML: no element";
        source->parseErrorLine_ = 1;
    }
    return source;
}

int TemplateSource::LineOf(pugi::xml_node node) const {
    return LineAtOffset(node.offset_debug());
}

int TemplateSource::LineAtOffset(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    auto end = text_.begin() + std::min<std::ptrdiff_t>(offset, std::ptrdiff_t(text_.size()));
    return 1 + int(std::count(text_.begin(), end, '\n'));
}

std::string SourceElement::Where() const {
    if (!source) return "?";
    return fmt::format("{}:{}", source->Path(), source->LineOf(element));
}

}  // namespace engine
