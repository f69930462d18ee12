#pragma once
// The styles and parts of Prefabs/Shared/, which every template may use by name.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/template/template_source.h"

namespace engine {

class SharedDefinitions {
public:
    // Reads every file of the folder; problems in them are kept in Errors().
    SharedDefinitions(Assets& assets, std::string_view folder);

    // Nullptr element when there is none of that name.
    SourceElement FindStyle(std::string_view name) const;
    SourceElement FindPart(std::string_view name) const;
    std::vector<std::string> PartNames() const;
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    void Read(const TemplateSource& source);
    void Define(std::map<std::string, SourceElement, std::less<>>& into, std::string_view kind,
                const SourceElement& definition);

    std::map<std::string, SourceElement, std::less<>> styles_;
    std::map<std::string, SourceElement, std::less<>> parts_;
    std::vector<std::string> errors_;
};

}  // namespace engine
