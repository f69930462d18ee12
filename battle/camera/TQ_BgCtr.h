#pragma once
// The battle maps: shows the map that a level or dungeon row names, and steps the whole background
// one map's width forward each time the hero has walked that far.
#include <boost/describe.hpp>

#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Node;
}

class TQ_BgCtr : public Lumo::PoolBase {
public:
    // Each map's node name is the name that rows give in their Map field.
    std::vector<engine::Ref<engine::Node>> Maps;

    // One map's width in units; the maps repeat without a seam at this step.
    static constexpr double kStep = 20.45;

    void Init() {}
    // Shows every map of that name and hides the others.
    void ChangeMap(std::string_view name);
    // Moves the background one step to the right.
    void SetPos();

    BOOST_DESCRIBE_CLASS(TQ_BgCtr, (Lumo::PoolBase), (Maps), (), ())
};
