#pragma once

// A skill of the skill page's list; a tap opens its detail.

#include <boost/describe.hpp>

#include "ui/slots/TQ_SlotItemCell.h"

struct TQ_SkillInfo;

class TQ_SkillItem : public TQ_SlotItemCell {
public:
    TQ_SkillInfo* Info = nullptr;

    // The record of that index; drawn by the next RefreshUI.
    void SetInfo(int index);
    // Draws the cell; true when the skill can level now.
    bool RefreshUI();

    BOOST_DESCRIBE_CLASS(TQ_SkillItem, (TQ_SlotItemCell), (), (), ())

protected:
    void Tapped() override;
};
