#pragma once
// The framework's message bus, by message type. The services layer has one of its own, on the same
// implementation (MessageBus.h); the two never see each other's messages.
//
//     auto handle = Lumo::MessageCenter::AddMsgListener("MouseUp", [](const Lumo::MessageEntity*) {});
//     Lumo::MessageCenter::DispatchMessage("MouseUp", nullptr);
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dormant/widgets/MessageBus.h"

namespace Lumo {

class MessageEntity {
public:
    explicit MessageEntity(std::string key, std::vector<std::any> value = {})
        : Key(std::move(key)), Value(std::move(value)) {}
    std::string Key;
    // Empty when the message carries no values.
    std::vector<std::any> Value;
};

using MessageCenter = MessageCenterOf<MessageEntity>;

}  // namespace Lumo
