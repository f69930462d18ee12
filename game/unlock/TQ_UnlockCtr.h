#pragma once

// Whether a feature is open. Each feature key has one or more steps, built at a new game from the
// unlock table into the save record; a key answers for its step at index Level, and the slot keys
// move to their next step each time a page adds a slot.

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "framework/pool/PoolBase.h"

class TQ_SaveInfo;
struct UnlockType;

class TQ_UnlockCtr : public Lumo::PoolBase {
public:
    // Whether the current step of the key is met. A key without steps left, or without any entry, is
    // closed.
    bool GetIsUnlock(std::string_view type) const;
    // The hint of step `level` of the key (a localisation key); empty when there is no such step.
    std::string GetUnlockDesc(std::string_view type, int level) const;

    // Whether one step is met by the record.
    static bool IsMet(const UnlockType& step, const TQ_SaveInfo& info);

    BOOST_DESCRIBE_CLASS(TQ_UnlockCtr, (Lumo::PoolBase), (), (), ())
};
