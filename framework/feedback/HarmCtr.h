#pragma once
// The damage numbers of the fight: one controller (sole) keeps the live numbers, oldest first, and at
// most 61 of them.
//
//     last_ = harmCtr->CreateHarm(GetNode(), damage, last_.Get(), isCrit);  // keep last_ as a Ref
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Node;
}

namespace Lumo {

class HarmText;

class HarmCtr : public PoolBase {
public:
    // A new number over this many kills the oldest first, so 61 live at most.
    static constexpr std::size_t kMaxBeforeNew = 60;
    static constexpr double kAboveTarget = 0.7;

    // Shows `value` over `target`, red on a critical hit. `_harm` is the number this caller showed last
    // for the target: it is lifted over the new one while it still shows for that target.
    HarmText* CreateHarm(engine::Node& target, const std::string& value, HarmText* _harm, bool isCrit);
    void RemoveHarm(HarmText& harm);
    std::size_t LiveCount();

    BOOST_DESCRIBE_CLASS(HarmCtr, (PoolBase), (), (), ())

private:
    void Prune();

    std::vector<engine::Ref<HarmText>> _Harms;
};

}  // namespace Lumo
