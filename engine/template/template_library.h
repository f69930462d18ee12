#pragma once
// The world's templates: XML layouts under content/ (see docs/templates.md), each built once as a
// detached node tree that gets no callbacks, and copied into the scene on request.
//
//     auto& templates = engine::Single<engine::TemplateLibrary>();
//     engine::Node* page = templates.Instantiate("Prefabs/TipsPanel.xml", layerRoot);
//
// A template that fails to load is reported once on the console, with its file, line and node, and
// stays failed for the life of the world.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class SharedDefinitions;
class World;

class TemplateLibrary {
public:
    // Style and part definitions that every template may use.
    static constexpr std::string_view kSharedFolder = "Prefabs/Shared";

    explicit TemplateLibrary(World& world);
    ~TemplateLibrary();
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    // The template at a content path ("Prefabs/TipsPanel.xml"), built on first use; nullptr when it
    // does not load.
    const Node* Load(std::string_view path);
    // A copy of the template in the scene under `parent` (the scene root when nullptr); nullptr when
    // the template does not load.
    Node* Instantiate(std::string_view path, Node* parent = nullptr);
    // Why the template did not load; empty when it did or was never asked for.
    std::string Error(std::string_view path) const;

    // The templates of one folder (not below it), in path order, leaving out those that fail.
    std::vector<const Node*> LoadFolder(std::string_view folder);
    // Loads every template in the folder and below it, and builds every shared part on its own;
    // returns the errors found, one line each.
    std::vector<std::string> CheckAll(std::string_view folder);

private:
    struct Entry {
        Node* root = nullptr;
        std::string error;
    };
    const SharedDefinitions& Shared();
    Entry& Built(std::string_view path);

    World& world_;
    std::map<std::string, Entry, std::less<>> built_;
    std::unique_ptr<SharedDefinitions> shared_;
};

}  // namespace engine
