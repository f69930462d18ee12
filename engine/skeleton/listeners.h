#pragma once
// Listeners of one kind of event (a clip's completion, an effect's end). They run in the order added,
// from a snapshot: one added while the event fires waits for the next time, and one removed while it
// fires (itself included) does not run again, even later in the same pass.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;  // 0 is never handed out

template <class... Args>
class Listeners {
public:
    ListenerId Add(std::function<void(Args...)> action) {
        entries_.push_back(std::make_shared<Entry>(Entry{++lastId_, std::move(action)}));
        return lastId_;
    }

    // Whether a listener had that id; it is gone either way.
    bool Remove(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id != id) continue;
            (*it)->removed = true;
            entries_.erase(it);
            return true;
        }
        return false;
    }

    void Clear() {
        for (auto& entry : entries_) entry->removed = true;
        entries_.clear();
    }

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    void Invoke(Args... args) {
        if (entries_.empty()) return;
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (!entry->removed && entry->action) entry->action(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::function<void(Args...)> action;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
