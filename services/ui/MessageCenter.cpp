#include "services/ui/MessageCenter.h"

#include "engine/core/world.h"

namespace Ruvo::UI {

namespace {

Lumo::MessageBus<MessageEntity>& Bus() {
    return engine::Single<Lumo::MessageBus<MessageEntity>>();
}

}  // namespace

MessageHandle MessageCenter::AddMsgListener(std::string_view key, DelMessageDelivery handler) {
    return Bus().Add(key, std::move(handler));
}

void MessageCenter::RemoveMsgListener(std::string_view key, MessageHandle handle) {
    Bus().Remove(key, handle);
}

void MessageCenter::ClearMsgListener() {
    Bus().Clear();
}

void MessageCenter::DispatchMessage(std::string_view key, const MessageEntity* entity) {
    Bus().Dispatch(key, entity);
}

std::size_t MessageCenter::HandlerCount(std::string_view key) {
    return Bus().Count(key);
}

}  // namespace Ruvo::UI
