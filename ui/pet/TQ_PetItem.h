#pragma once

// A partner of the pet page's list, in the item cell's look; a tap opens its detail.

#include <boost/describe.hpp>

#include "ui/items/TQ_ItemCell.h"

struct TQ_PetInfo;

class TQ_PetItem : public TQ_ItemCell {
public:
    TQ_PetInfo* Info = nullptr;

    // The record of that index, drawn at once.
    void SetInfo(int index);
    // Draws the cell; true when the partner can level now.
    bool RefreshUI();
    int GetIndex() const { return _index; }

    BOOST_DESCRIBE_CLASS(TQ_PetItem, (TQ_ItemCell), (), (), ())

protected:
    void Clicked() override;

private:
    int _index = 0;
};
