/*
 * Forwards the static calls to one bus obtained from engine::Single and stores nothing itself, so
 * every caller shares the same listeners.
 */
#include "framework/dormant/widgets/MessageCenter.h"

#include "engine/core/world.h"

namespace Lumo {

namespace {

MessageBus<MessageEntity>& Bus() {
    return engine::Single<MessageBus<MessageEntity>>();
}

}  // namespace

MessageHandle MessageCenter::AddMsgListener(std::string_view type, DelMessageDelivery handler) {
    return Bus().Add(type, std::move(handler));
}

void MessageCenter::RemoveMsgListener(std::string_view type, MessageHandle handle) {
    Bus().Remove(type, handle);
}

// Empties the shared bus, so listeners added by other callers go too.
void MessageCenter::ClearMsgListener() {
    Bus().Clear();
}

void MessageCenter::DispatchMessage(std::string_view type, const MessageEntity* message) {
    Bus().Dispatch(type, message);
}

std::size_t MessageCenter::HandlerCount(std::string_view type) {
    return Bus().Count(type);
}

}  // namespace Lumo
