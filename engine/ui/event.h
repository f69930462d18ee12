#pragma once
// A list of listeners that a widget invokes (a button's onClick, a toggle's onValueChanged):
//
//     auto handle = button.onClick.AddListener([this] { Buy(); });
//     button.onClick.RemoveListener(handle);
//
// Listeners run in the order they were added. Invoke runs the listeners there were when it began:
// one added or removed by a listener takes effect from the next Invoke.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct ListenerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const ListenerHandle&, const ListenerHandle&) = default;
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    // A copied widget starts with no listeners: they belong to the code that added them.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    ListenerHandle AddListener(Listener listener) {
        ListenerHandle handle{++lastId_};
        listeners_.push_back({handle, std::make_shared<const Listener>(std::move(listener))});
        return handle;
    }
    // Removes one listener; false when the handle is not (or no longer) here.
    bool RemoveListener(ListenerHandle handle) {
        return std::erase_if(listeners_, [&](const Entry& entry) { return entry.handle == handle; }) > 0;
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = listeners_;
        for (const Entry& entry : snapshot) {
            if (*entry.listener) (*entry.listener)(args...);
        }
    }

private:
    struct Entry {
        ListenerHandle handle;
        std::shared_ptr<const Listener> listener;
    };
    std::vector<Entry> listeners_;
    std::uint64_t lastId_ = 0;
};

}  // namespace engine
