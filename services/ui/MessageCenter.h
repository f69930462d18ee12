#pragma once
// The services layer's message bus: handlers by message key, run in the order they were added. It is
// the framework's implementation (framework/dormant/widgets/MessageBus.h) over messages of its own.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dormant/widgets/MessageBus.h"

namespace Ruvo::UI {

class MessageEntity {
public:
    explicit MessageEntity(std::string key, std::vector<std::any> value = {})
        : Key(std::move(key)), Value(std::move(value)) {}
    std::string Key;
    std::vector<std::any> Value;
};

using MessageHandle = Lumo::MessageHandle;

class MessageCenter {
public:
    // The entity may be nullptr.
    using DelMessageDelivery = Lumo::MessageBus<MessageEntity>::Handler;

    static MessageHandle AddMsgListener(std::string_view key, DelMessageDelivery handler);
    // Removes one handler of the key; a handle that is not the key's leaves its handlers alone.
    static void RemoveMsgListener(std::string_view key, MessageHandle handle);
    static void ClearMsgListener();
    // Runs the key's handlers as they were when the dispatch began.
    static void DispatchMessage(std::string_view key, const MessageEntity* entity = nullptr);
    static std::size_t HandlerCount(std::string_view key);
};

}  // namespace Ruvo::UI
