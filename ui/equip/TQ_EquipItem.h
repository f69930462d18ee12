#pragma once

// A cell of the equipment page: one weapon or armour of the save record. A tap selects it on the page.

#include <boost/describe.hpp>

#include "ui/items/TQ_ItemCell.h"

struct TQ_EquipmentInfo;

class TQ_EquipItem : public TQ_ItemCell {
public:
    // Shows the record at that index of the equipment list.
    void SetInfo(int index);
    // Draws the record as it is now; true when it can level.
    bool RefreshUI();
    int Index() const { return _index; }
    TQ_EquipmentInfo& Info() const;

    // How a record looks: its quality's frame, its icon, and the mark while its kind's slot holds it.
    static TQ_ItemLook LookOf(const TQ_EquipmentInfo& record);

    BOOST_DESCRIBE_CLASS(TQ_EquipItem, (TQ_ItemCell), (), (), ())

protected:
    void Clicked() override;

private:
    int _index = 0;
};
