#pragma once
// The page manager. Pages are addressed by type and live under the ten layer roots, the children of
// the page manager's object in ViewLayout order:
//
//     Lumo::ViewMgr::ShowViewPage<Lumo::TipsPanel>(std::string("NotProp"));
//     auto* shop = Lumo::ViewMgr::GetViewPage<TQ_ShopUI>();  // created hidden on first lookup
//
// Each page is created once, on first use, from its template and kept for the world's life; every
// lookup of one type returns the same page. A page type with no template is a content error: the
// lookup reports it and gives nullptr. The manager also keeps the currency labels up to date.
#include <boost/describe.hpp>

#include <any>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/CostType.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Text;
}

namespace Lumo {

class ViewMgr : public engine::Component {
public:
    // The page, created hidden when no page of its type was made before.
    template <class T>
    static T* GetViewPage() {
        return dynamic_cast<T*>(Lookup(engine::TypeNameOf<T>(), Taker<T>()));
    }
    template <class T>
    static T* ShowViewPage() {
        T* page = dynamic_cast<T*>(Cached(engine::TypeNameOf<T>(), Taker<T>()));
        if (page) page->Show();
        return page;
    }
    template <class T>
    static T* ShowViewPage(std::any obj) {
        T* page = dynamic_cast<T*>(Cached(engine::TypeNameOf<T>(), Taker<T>()));
        if (page) page->Show(std::move(obj));
        return page;
    }
    template <class T>
    static T* ShowViewPage(std::vector<std::any> obj) {
        T* page = dynamic_cast<T*>(Cached(engine::TypeNameOf<T>(), Taker<T>()));
        if (page) page->Show(std::move(obj));
        return page;
    }
    // Hides the page when it has been created; never creates one.
    template <class T>
    static void HideViewPage() {
        if (ViewPage* page = Created(engine::TypeNameOf<T>())) page->Hide();
    }
    // Creates the page when needed and deactivates it, whatever its state.
    template <class T>
    static T* InitViewPage() {
        T* page = dynamic_cast<T*>(Cached(engine::TypeNameOf<T>(), Taker<T>()));
        if (page) page->GetNode().SetActive(false);
        return page;
    }

    // The layer root of that index, or nullptr.
    static engine::Node* ViewLayout(int index);

    // Registers a label of a currency and fills it at once; labels are never removed.
    static void AddText(CostType type, engine::Text& label);
    // Refills every label of one currency, in the order they were registered.
    static void RefreshText(CostType type);

    BOOST_DESCRIBE_CLASS(ViewMgr, (), (), (), ())

protected:
    // The object's children, in order, become the layer roots.
    void OnCreate() override;

private:
    using Take = std::function<PoolBase*(engine::Node* layerRoot)>;
    template <class T>
    static Take Taker() {
        return [](engine::Node* layerRoot) -> PoolBase* { return PoolMgr::GetPoolPre<T>(layerRoot, true); };
    }
    static ViewPage* Lookup(std::string_view key, const Take& take);
    static ViewPage* Cached(std::string_view key, const Take& take);
    static ViewPage* Created(std::string_view key);
};

}  // namespace Lumo
