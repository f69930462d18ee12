#pragma once
// The services layer's message bus: handlers by message key, run in the order they were added.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Ruvo::UI {

class MessageEntity {
public:
    explicit MessageEntity(std::string key, std::vector<std::any> value = {})
        : Key(std::move(key)), Value(std::move(value)) {}
    std::string Key;
    std::vector<std::any> Value;
};

struct MessageHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const MessageHandle&, const MessageHandle&) = default;
};

class MessageCenter {
public:
    // The entity may be nullptr.
    using DelMessageDelivery = std::function<void(const MessageEntity*)>;

    static MessageHandle AddMsgListener(std::string_view key, DelMessageDelivery handler);
    // Removes one handler of the key; a handle that is not the key's leaves its handlers alone.
    static void RemoveMsgListener(std::string_view key, MessageHandle handle);
    static void ClearMsgListener();
    // Runs the key's handlers as they were when the dispatch began.
    static void DispatchMessage(std::string_view key, const MessageEntity* entity = nullptr);
    static std::size_t HandlerCount(std::string_view key);

private:
    struct Handler {
        MessageHandle handle;
        DelMessageDelivery deliver;
    };
    struct State {
        std::map<std::string, std::vector<Handler>, std::less<>> _dicMessage;
        std::uint64_t lastId = 0;
    };
    static State& GetState();
};

}  // namespace Ruvo::UI
