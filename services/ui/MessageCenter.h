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

// Removing a handle that is not the key's leaves its handlers alone; a dispatch runs the key's
// handlers as they were when it began. The entity may be nullptr.
using MessageCenter = Lumo::MessageCenterOf<MessageEntity>;

}  // namespace Ruvo::UI
