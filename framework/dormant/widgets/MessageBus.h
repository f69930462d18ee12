#pragma once
// A message bus by text key: handlers run in the order they were added, from the list as it was when
// the dispatch began, so a handler may add or remove others. One bus per message type lives in the
// current world; the framework's message centre and the services layer's are two of them.
//
//     auto& bus = engine::Single<Lumo::MessageBus<Lumo::MessageEntity>>();
//     Lumo::MessageHandle handle = bus.Add("Up", [](const Lumo::MessageEntity* message) { ... });
//     bus.Dispatch("Up", nullptr);
//     bus.Remove("Up", handle);
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"

namespace Lumo {

struct MessageHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const MessageHandle&, const MessageHandle&) = default;
};

template <class Entity>
class MessageBus {
public:
    // The entity may be nullptr.
    using Handler = std::function<void(const Entity*)>;

    MessageHandle Add(std::string_view key, Handler handler) {
        MessageHandle handle{++lastId_};
        auto found = handlers_.find(key);
        if (found == handlers_.end()) found = handlers_.emplace(std::string(key), std::vector<Entry>{}).first;
        found->second.push_back({handle, std::move(handler)});
        return handle;
    }
    // Removes one handler of the key; the key's entry stays, perhaps empty. A handle that is not the
    // key's leaves its handlers alone.
    void Remove(std::string_view key, MessageHandle handle) {
        if (auto found = handlers_.find(key); found != handlers_.end())
            std::erase_if(found->second, [&](const Entry& entry) { return entry.handle == handle; });
    }
    void Clear() { handlers_.clear(); }
    // Nothing for an empty key, or one without handlers.
    void Dispatch(std::string_view key, const Entity* entity) const {
        if (key.empty()) return;
        const auto found = handlers_.find(key);
        if (found == handlers_.end()) return;
        const std::vector<Entry> snapshot = found->second;
        for (const Entry& entry : snapshot)
            if (entry.deliver) entry.deliver(entity);
    }
    std::size_t Count(std::string_view key) const {
        const auto found = handlers_.find(key);
        return found == handlers_.end() ? 0 : found->second.size();
    }
    bool HasEntry(std::string_view key) const { return handlers_.find(key) != handlers_.end(); }

private:
    struct Entry {
        MessageHandle handle;
        Handler deliver;
    };
    std::map<std::string, std::vector<Entry>, std::less<>> handlers_;
    std::uint64_t lastId_ = 0;
};

// The static message centre over the world's bus for one message type: the framework's
// Lumo::MessageCenter and the services layer's Ruvo::UI::MessageCenter are two of these.
template <class Entity>
class MessageCenterOf {
public:
    using DelMessageDelivery = typename MessageBus<Entity>::Handler;

    static MessageHandle AddMsgListener(std::string_view key, DelMessageDelivery handler) {
        return Bus().Add(key, std::move(handler));
    }
    static void RemoveMsgListener(std::string_view key, MessageHandle handle) { Bus().Remove(key, handle); }
    static void ClearMsgListener() { Bus().Clear(); }
    // Runs the key's handlers as they were when the dispatch began.
    static void DispatchMessage(std::string_view key, const Entity* entity = nullptr) {
        Bus().Dispatch(key, entity);
    }
    static std::size_t HandlerCount(std::string_view key) { return Bus().Count(key); }

private:
    static MessageBus<Entity>& Bus() { return engine::Single<MessageBus<Entity>>(); }
};

}  // namespace Lumo
