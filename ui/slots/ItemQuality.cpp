/*
 * Reads an item's quality from the item config table, so that a missing row still yields a usable
 * quality.
 */
#include "ui/slots/ItemQuality.h"

#include <string>

#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/slots/PageCalls.h"

int ItemQuality(std::string_view itemId) {
    const auto& items = page::Tables().itemConfigDatas;
    auto found = items.find(std::string(itemId));
    return found == items.end() ? 1 : found->second.quality;
}
