#pragma once

// A partner of the pet page's list; a tap opens its detail.

#include <boost/describe.hpp>

#include "ui/slots/TQ_SlotItemCell.h"

struct TQ_PetInfo;

class TQ_PetItem : public TQ_SlotItemCell {
public:
    TQ_PetInfo* Info = nullptr;

    // The record of that index, drawn at once.
    void SetInfo(int index);
    // Draws the cell; true when the partner can level now.
    bool RefreshUI();
    int GetIndex() const { return _index; }

    BOOST_DESCRIBE_CLASS(TQ_PetItem, (TQ_SlotItemCell), (), (), ())

protected:
    void Tapped() override;

private:
    int _index = 0;
};
