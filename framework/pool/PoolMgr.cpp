/*
 * Hands out scene objects by key from two tables: one entry per key for its template or live
 * object, and one queue per key for objects given back. ReadPoolPre fills the entries from
 * template files and has to run before takes that rely on them. A take splits on IsSole: a
 * non-sole key reuses a queued object or copies the template, while a sole key makes one object,
 * which SetPoolPre stores over the template. EnqueuePoolPre deactivates an object and queues it
 * for a later take.
 */
#include "framework/pool/PoolMgr.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/core/world.h"
#include "engine/template/template_library.h"
#include "framework/view/ViewPage.h"

namespace Lumo {

namespace {

// Folders under the template folder that hold no pool templates: shared styles and parts, and the
// engine's own.
constexpr std::array kNotPoolFolders{std::string_view("Shared"), std::string_view("Engine")};

// SetPoolPre writes current and leaves original alone, so when a live object is destroyed Get
// falls back to the template and the next take can make a new one. A key that came in through
// SetPoolPre has no original and then counts as having no entry.
struct PoolEntry {
    engine::Ref<PoolBase> current;   // the live sole object once made, or what SetPoolPre put here
    engine::Ref<PoolBase> original;  // the template, for when the live object has gone
    PoolBase* Get() const { return current ? current.Get() : original.Get(); }
};

struct PoolTables {
    std::map<std::string, PoolEntry, std::less<>> all;
    std::map<std::string, std::deque<engine::Ref<PoolBase>>, std::less<>> queues;
};

PoolTables& Tables() {
    return engine::Single<PoolTables>();
}

PoolBase* Entry(std::string_view key) {
    auto& all = Tables().all;
    auto found = all.find(key);
    return found == all.end() ? nullptr : found->second.Get();
}

std::deque<engine::Ref<PoolBase>>& QueueOf(std::string_view key) {
    auto& queues = Tables().queues;
    auto found = queues.find(key);
    if (found == queues.end())
        found = queues.emplace(std::string(key), std::deque<engine::Ref<PoolBase>>{}).first;
    return found->second;
}

// The oldest queued object that still exists.
PoolBase* Dequeue(std::string_view key) {
    auto& queue = QueueOf(key);
    while (!queue.empty()) {
        PoolBase* object = queue.front().Get();
        queue.pop_front();
        if (object) return object;
    }
    return nullptr;
}

// The pooled component of the copy that stands where `pooled` stands on its own node.
PoolBase* CopyUnder(const PoolBase& pooled, engine::Node* parent) {
    const engine::Node& source = pooled.GetNode();
    const auto& components = source.Components();
    // The copy's component is found by position: if `pooled` is third on its node, index 2 of the
    // copy is taken. This relies on Instantiate keeping the component order; a component that is
    // missing or not pooled gives nullptr.
    const auto at = std::find_if(components.begin(), components.end(),
                                 [&](const auto& component) { return component.get() == &pooled; });
    engine::Node& copy = engine::CurrentWorld().Instantiate(source, parent);
    const auto index = static_cast<std::size_t>(at - components.begin());
    return index < copy.Components().size() ? dynamic_cast<PoolBase*>(copy.Components()[index].get())
                                            : nullptr;
}

PoolBase* TakeNonSole(std::string_view key, const PoolBase& entry, engine::Node* parent, bool isInit) {
    PoolBase* object = Dequeue(key);
    if (object) {
        object->GetNode().SetParent(parent, true);
    } else {
        object = CopyUnder(entry, parent);
        if (!object) return nullptr;
        // PoolBase::OnCreate leaves a non-sole object without a key, so it is set here, or
        // EnqueueSelf would queue the object under an empty one.
        object->SetPoolStr(std::string(key));
        object->PoolAwake();
    }
    if (isInit) object->Initialize();
    object->GetNode().SetActive(true);
    return object;
}

// Makes the sole object of a key from its template, once; the copy may have registered itself.
PoolBase* MakeSole(std::string_view key, const PoolBase& entry, engine::Node* parent) {
    PoolBase* copy = CopyUnder(entry, parent);
    if (!copy) return nullptr;
    // Registering comes first so that a lookup of the key from inside PoolAwake finds this copy
    // and not the template. If OnCreate has already marked the copy as created, InitPool returns
    // at once and PoolAwake does not run twice.
    PoolMgr::SetPoolPre(key, *copy);
    copy->InitPool(true, std::string(key));
    return copy;
}

std::vector<std::string> TemplateFolders(const engine::Assets& assets) {
    std::vector<std::string> folders{std::string(PoolMgr::kTemplateFolder)};
    std::error_code ignored;
    const std::filesystem::path root = assets.Root() / PoolMgr::kTemplateFolder;
    for (std::filesystem::recursive_directory_iterator it(root, ignored), end; it != end;
         it.increment(ignored)) {
        if (!it->is_directory(ignored)) continue;
        const std::string name = it->path().filename().string();
        // The names count at the top level only: Prefabs/Shared is left out with all below it,
        // while Prefabs/Shop/Shared would be kept.
        if (it.depth() == 0 &&
            std::find(kNotPoolFolders.begin(), kNotPoolFolders.end(), name) != kNotPoolFolders.end()) {
            it.disable_recursion_pending();
            continue;
        }
        folders.push_back(std::filesystem::relative(it->path(), assets.Root(), ignored).generic_string());
    }
    // Directory iteration has no fixed order and ReadPoolPre keeps the first template of a name,
    // so the folders are sorted; the template folder itself stays in front.
    std::sort(folders.begin() + 1, folders.end());
    return folders;
}

}  // namespace

bool PoolMgr::ReadPoolPre() {
    engine::World& world = engine::CurrentWorld();
    auto& templates = world.Single<engine::TemplateLibrary>();
    bool allLoaded = true;
    for (const std::string& folder : TemplateFolders(world.GetAssets())) {
        for (const std::string& path : world.GetAssets().List(folder, ".xml")) {
            const engine::Node* root = templates.Load(path);
            if (!root) {
                allLoaded = false;
                continue;
            }
            PoolBase* pooled = root->Get<PoolBase>();
            if (!pooled) continue;
            Tables().all.emplace(std::string(pooled->TypeName()), PoolEntry{{}, pooled});
        }
    }
    return allLoaded;
}

PoolBase* PoolMgr::GetPoolPre(std::string_view poolName, engine::Node* parent, bool isInit) {
    PoolBase* entry = Entry(poolName);
    if (!entry) {
        engine::LogError(fmt::format("AllPool No ({}) Key!!!!", poolName));
        return nullptr;
    }
    if (!entry->IsSole) return TakeNonSole(poolName, *entry, parent, isInit);
    if (!entry->GetIsCreate()) return MakeSole(poolName, *entry, parent);
    // A live sole object comes back as it stands: `parent` and `isInit` have no effect on it.
    return entry;
}

PoolBase* PoolMgr::TakeByType(std::string_view key, engine::Node* parent, bool isInit,
                              const MakeComponent& make) {
    PoolBase* entry = Entry(key);
    if (!entry) {
        engine::Node& node = engine::CurrentWorld().CreateNode(std::string(key));
        PoolBase& made = make(node);
        // Adding a sole component may already have registered it under this key through OnCreate;
        // otherwise it is entered here, so that the next take finds it.
        if (Entry(key) != &made) {
            SetPoolPre(key, made);
            made.InitPool(true, std::string(key));
        }
        return &made;
    }
    if (!entry->IsSole) return TakeNonSole(key, *entry, parent, isInit);
    if (!entry->GetIsCreate()) {
        entry = MakeSole(key, *entry, parent);
        if (!entry) return nullptr;
    }
    // Giving a sole object back deactivates it but leaves its table entry, so a repeated take
    // finds it here and has to switch it on again.
    entry->GetNode().SetActive(true);
    return entry;
}

PoolBase* PoolMgr::GetPoolPre(std::string_view poolName, const engine::Node& Pre, bool IsSole,
                              engine::Node* parent) {
    // Sole use puts the key into the table, so a second call with it fails while that object
    // exists. Non-sole use adds no entry, so the same key can be taken repeatedly.
    if (Entry(poolName)) {
        engine::LogError(fmt::format("poolName:{}", poolName));
        return nullptr;
    }
    engine::World& world = engine::CurrentWorld();
    if (IsSole) {
        engine::Node& copy = world.Instantiate(Pre, parent);
        auto& pooled = copy.Add<PoolStrBase>();
        copy.SetName(std::string(poolName));
        SetPoolPre(poolName, pooled);
        pooled.InitPool(true, std::string(poolName));
        return &pooled;
    }
    PoolBase* object = Dequeue(poolName);
    if (object) {
        object->GetNode().SetParent(parent, true);
    } else {
        engine::Node& copy = world.Instantiate(Pre, parent);
        auto& pooled = copy.Add<PoolStrBase>();
        pooled.SetPoolStr(std::string(poolName));
        pooled.IsSole = false;
        object = &pooled;
    }
    object->GetNode().SetName(std::string(poolName));
    object->GetNode().SetActive(true);
    return object;
}

void PoolMgr::EnqueuePoolPre(std::string_view poolName, PoolBase& target) {
    auto& queue = QueueOf(poolName);
    target.GetNode().SetActive(false);
    // Without this check an object given back twice would sit in the queue twice and could be
    // handed to two takers.
    const bool queued =
        std::any_of(queue.begin(), queue.end(), [&](const auto& ref) { return ref == &target; });
    if (!queued) queue.emplace_back(&target);
}

void PoolMgr::SetPoolPre(std::string_view poolName, PoolBase& target) {
    auto& all = Tables().all;
    auto found = all.find(poolName);
    if (found == all.end()) found = all.emplace(std::string(poolName), PoolEntry{}).first;
    found->second.current = &target;
}

PoolBase* PoolMgr::Find(std::string_view poolName) {
    return Entry(poolName);
}

bool PoolMgr::PoolIsCreate(std::string_view viewPageName) {
    const PoolBase* entry = Entry(viewPageName);
    return entry && entry->GetIsCreate();
}

int PoolMgr::PoolViewLayout(std::string_view viewPageName) {
    // The entry may still be the template, so a page's layer can be read before the page is made.
    const auto* page = dynamic_cast<const ViewPage*>(Entry(viewPageName));
    return page ? static_cast<int>(page->Layout) : -1;
}

std::size_t PoolMgr::QueuedCount(std::string_view poolName) {
    // QueueOf would add a queue for an unknown key, so find is used. References to destroyed
    // objects stay until Dequeue drops them but are not counted: three queued with one destroyed
    // gives 2.
    const auto& queues = Tables().queues;
    auto found = queues.find(poolName);
    if (found == queues.end()) return 0;
    return static_cast<std::size_t>(
        std::count_if(found->second.begin(), found->second.end(), [](const auto& ref) { return bool(ref); }));
}

// Dequeue removes each object before it is destroyed, so the loop ends. The template table is not
// touched, and a key with a template can still be taken.
void PoolMgr::ClearPool(std::string_view poolName) {
    while (PoolBase* object = Dequeue(poolName)) object->GetNode().Destroy();
}

void PoolMgr::DebugPoolDic(std::string_view test) {
    std::string listing = fmt::format("---- {} start ----", test);
    for (const auto& [key, queue] : Tables().queues) {
        if (queue.empty()) continue;
        listing += fmt::format("\n{}:", key);
        int number = 0;
        for (const auto& ref : queue) {
            listing +=
                fmt::format("\n  {} {}", ++number, ref ? ref->GetNode().Name() : std::string("(gone)"));
        }
    }
    listing += fmt::format("\n---- {} end ----", test);
    engine::Log(listing);
}

}  // namespace Lumo
