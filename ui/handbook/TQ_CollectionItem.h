#pragma once

// One set of the handbook: up to four items of one kind, each with its level against the set's, and
// the set's bonus. When every member is owned and has reached the set's level, the set can be
// enhanced for free: its level rises by one and its bonus by its step.

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
struct TQ_CollectionInfo;

class TQ_CollectionItem : public Lumo::PoolBase {
public:
    // Type: 0 equipment, 1 skills, 2 partners.
    static constexpr int kEquip = 0, kSkill = 1, kPartner = 2;

    engine::Ref<engine::Text> Name, Value, Intensify;
    std::vector<engine::Ref<engine::Node>> Items, Lock;
    std::vector<engine::Ref<engine::Image>> BG, Icon;
    std::vector<engine::Ref<engine::Text>> Level;
    engine::Ref<engine::Button> IntensifyBtn;
    int Type = kEquip;

    // The set this row shows: the entry at `position` of the handbook group `group`.
    void SetSet(std::string group, int position);
    TQ_CollectionInfo* Info() const;
    // Draws what never changes: the members' icons and frames; binds the enhance button.
    void SetInvariantUI();
    // Redraws the levels, locks and bonus; true when the set can be enhanced now.
    bool SetChargeUI();
    // Enhances the set when it can be, as its button does.
    bool Enhance();

    BOOST_DESCRIBE_CLASS(TQ_CollectionItem, (Lumo::PoolBase),
                         (Name, Value, Intensify, Items, Lock, BG, Icon, Level, IntensifyBtn), (), ())

private:
    bool CanEnhance() const;

    std::string _group;
    int _position = 0;
    bool _bound = false;
};
