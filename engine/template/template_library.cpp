/*
 * Builds each template once, records the outcome by path and serves later requests from that
 * record. Load, Instantiate, LoadFolder and CheckAll reach templates through Built, which returns
 * the stored entry or makes one holding either a root or an error text. The shared definitions are
 * created by the first call that needs them and then passed to every builder.
 */
#include "engine/template/template_library.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/template/shared_definitions.h"
#include "engine/template/template_builder.h"

namespace engine {

TemplateLibrary::TemplateLibrary(World& world) : world_(world) {}

TemplateLibrary::~TemplateLibrary() = default;

const Node* TemplateLibrary::Load(std::string_view path) {
    return Built(path).root;
}

Node* TemplateLibrary::Instantiate(std::string_view path, Node* parent) {
    const Node* source = Load(path);
    return source ? &world_.Instantiate(*source, parent) : nullptr;
}

std::string TemplateLibrary::Error(std::string_view path) const {
    auto found = built_.find(path);
    return found == built_.end() ? std::string() : found->second.error;
}

TemplateLibrary::Entry& TemplateLibrary::Built(std::string_view path) {
    auto found = built_.find(path);
    if (found != built_.end()) return found->second;
    // The entry is stored before the build, so a template that fails stays in the map as a null
    // root with its error, and the next request neither builds nor reports it again. Map elements
    // do not move, so this reference outlasts later insertions.
    Entry& entry = built_[std::string(path)];
    const TemplateSource* source = world_.GetAssets().Get<TemplateSource>(path);
    if (!source) {
        entry.error = fmt::format("{}: no such template", path);
    } else {
        try {
            TemplateBuilder builder(world_, Shared());
            entry.root = &builder.Build(*source);
        } catch (const TemplateError& error) {
            entry.error = error.what();
        }
    }
    if (!entry.error.empty()) world_.GetConsole().Error(entry.error);
    return entry;
}

std::vector<const Node*> TemplateLibrary::LoadFolder(std::string_view folder) {
    std::vector<const Node*> roots;
    for (const std::string& path : world_.GetAssets().List(folder, ".xml")) {
        if (const Node* root = Load(path)) roots.push_back(root);
    }
    return roots;
}

std::vector<std::string> TemplateLibrary::CheckAll(std::string_view folder) {
    std::vector<std::string> errors = Shared().Errors();
    const Assets& assets = world_.GetAssets();
    std::vector<std::string> folders{std::string(folder)};
    // With an error_code these calls do not throw on file system errors. A folder that cannot be
    // opened gives the end iterator, so the loop is skipped and only the folder itself is listed.
    std::error_code ignored;
    for (std::filesystem::recursive_directory_iterator it(assets.Root() / folder, ignored), end; it != end;
         it.increment(ignored)) {
        if (it->is_directory(ignored)) {
            // Turned back into a path below the content root, with forward slashes on every
            // platform, so that it can be compared with kSharedFolder and passed to List.
            folders.push_back(std::filesystem::relative(it->path(), assets.Root(), ignored).generic_string());
        }
    }
    for (const std::string& each : folders) {
        // Files here hold definitions, whose errors were already taken from Shared() above and
        // whose parts are built below.
        if (each == kSharedFolder) continue;
        for (const std::string& path : assets.List(each, ".xml")) {
            if (!Load(path)) errors.push_back(Error(path));
        }
    }
    for (const std::string& part : Shared().PartNames()) {
        try {
            TemplateBuilder(world_, Shared()).BuildPart(part);
        } catch (const TemplateError& error) {
            errors.push_back(error.what());
        }
    }
    return errors;
}

const SharedDefinitions& TemplateLibrary::Shared() {
    if (!shared_) {
        shared_ = std::make_unique<SharedDefinitions>(world_.GetAssets(), kSharedFolder);
        for (const std::string& error : shared_->Errors()) world_.GetConsole().Error(error);
    }
    return *shared_;
}

}  // namespace engine
