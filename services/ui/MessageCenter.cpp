/*
 * Keeps a list of handlers per key in one state object held by engine::Single; adding, removing
 * and dispatching all look the key up there. Removal needs both the handle and the key it was
 * added under.
 */
#include "services/ui/MessageCenter.h"

#include "engine/core/world.h"

namespace Ruvo::UI {

MessageCenter::State& MessageCenter::GetState() {
    return engine::Single<State>();
}

MessageHandle MessageCenter::AddMsgListener(std::string_view key, DelMessageDelivery handler) {
    State& state = GetState();
    // One counter serves all keys and ClearMsgListener leaves it alone, so a handle from before a
    // clear does not match a handler added later.
    MessageHandle handle{++state.lastId};
    auto found = state._dicMessage.find(key);
    if (found == state._dicMessage.end())
        found = state._dicMessage.emplace(std::string(key), std::vector<Handler>{}).first;
    found->second.push_back({handle, std::move(handler)});
    return handle;
}

void MessageCenter::RemoveMsgListener(std::string_view key, MessageHandle handle) {
    State& state = GetState();
    if (auto found = state._dicMessage.find(key); found != state._dicMessage.end()) {
        std::erase_if(found->second, [&](const Handler& handler) { return handler.handle == handle; });
    }
}

void MessageCenter::ClearMsgListener() {
    GetState()._dicMessage.clear();
}

void MessageCenter::DispatchMessage(std::string_view key, const MessageEntity* entity) {
    if (key.empty()) return;
    State& state = GetState();
    const auto found = state._dicMessage.find(key);
    if (found == state._dicMessage.end()) return;
    // A handler may add or remove listeners while it runs, which could invalidate a loop over the
    // stored vector. With the copy, a handler removed by an earlier one is still called this time.
    const std::vector<Handler> snapshot = found->second;
    for (const Handler& handler : snapshot) {
        if (handler.deliver) handler.deliver(entity);
    }
}

std::size_t MessageCenter::HandlerCount(std::string_view key) {
    const State& state = GetState();
    const auto found = state._dicMessage.find(key);
    return found == state._dicMessage.end() ? 0 : found->second.size();
}

}  // namespace Ruvo::UI
