#pragma once
// A template file as parsed XML, read once per process through Assets and shared by every world.
// Only the template code includes this header (it brings in pugixml).
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace engine {

class Assets;

class TemplateSource {
public:
    // Nullptr when the file is missing; a file that does not parse loads with ParseError set.
    static std::unique_ptr<TemplateSource> Load(Assets& assets, std::string_view path);

    const std::string& Path() const { return path_; }
    const pugi::xml_document& Document() const { return document_; }
    // The element the file holds (its root node, or <Shared>).
    pugi::xml_node Root() const { return document_.document_element(); }
    // Empty when the file parsed; otherwise "malformed XML: reason", found at ParseErrorLine().
    const std::string& ParseError() const { return parseError_; }
    int ParseErrorLine() const { return parseErrorLine_; }
    // The 1-based line an element starts on.
    int LineOf(pugi::xml_node node) const;

private:
    int LineAtOffset(std::ptrdiff_t offset) const;

    std::string path_;
    std::string text_;
    pugi::xml_document document_;
    std::string parseError_;
    int parseErrorLine_ = 0;
};

// An element together with the file it comes from, for messages that name file and line.
struct SourceElement {
    pugi::xml_node element;
    const TemplateSource* source = nullptr;

    std::string Where() const;  // "Prefabs/Shop.xml:12"
};

}  // namespace engine
