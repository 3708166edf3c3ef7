// The attribute tab's equipment: the six slots beside the pet's figure and the page that lists what the bag holds for
// a slot, compares it with what is worn and puts it on.
#pragma once

#include <vector>

#include "zelgame/pet/view/nature/NaturePart.h"
#include "zelgame/props/model/vo/PropsVo.h"

namespace Event {
struct PetEquipOperate;
}

class NatureEquipment : public NaturePart {
public:
    explicit NatureEquipment(PetNatureView& tab);

    void listen(PetNatureView& tab);
    void reset();

    void refreshEquipSlot();
    /// Redraws the slots' red dots a moment later, while the tab is open.
    void refreshEquipRedDoc();
    void showEquipList();
    void selectEquipSlot(int slot, bool showsTip);
    void refreshEquipList();
    void markSlot(bool shown);

private:
    void onEquipItemAdd(const zel::ItemEvent& event);
    void onEquipSlotClick(int slot);
    void onEquipCellWareClick(int index);
    void onEquipCellIconClick(int index);
    void onEquipOperate(const Event::PetEquipOperate& event);
    void sendPutOn(ItemId itemId) const;

    std::vector<Item> _currentEquipList;
    int _cellIndex = 0;
};
