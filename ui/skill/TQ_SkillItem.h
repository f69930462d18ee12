#pragma once

// A skill of the skill page's list, in the item cell's look; a tap opens its detail.

#include <boost/describe.hpp>

#include "ui/items/TQ_ItemCell.h"

struct TQ_SkillInfo;

class TQ_SkillItem : public TQ_ItemCell {
public:
    TQ_SkillInfo* Info = nullptr;

    // The record of that index; drawn by the next RefreshUI.
    void SetInfo(int index);
    // Draws the cell; true when the skill can level now.
    bool RefreshUI();

    BOOST_DESCRIBE_CLASS(TQ_SkillItem, (TQ_ItemCell), (), (), ())

protected:
    void Clicked() override;
};
