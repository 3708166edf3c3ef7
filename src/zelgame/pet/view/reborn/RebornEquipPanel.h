// The reborn equipment of the reincarnation page: the six slots round the figure, and for a chosen slot the bag's
// pieces for it, best first, with wear, make and tear-down.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "layout/RebornEquip.h"
#include "layout/RebornFigure.h"
#include "layout/RebornSlot.h"
#include "platform/base/Ptr.h"
#include "zelgame/pet/model/vo/PetFwd.h"

class PetBreakView;
class PropsVo;

namespace Event {
struct PetEquipOperate;
}

class RebornEquipPanel {
public:
    RebornEquipPanel(PetBreakView& page, const layout::RebornFigure& figure, const layout::RebornEquip& ui);

    void bind();
    /// 0 selects none and shows the reincarnation panels again.
    void selectEquipSlot(int slot, bool showTip = false);
    int getSelectedSlot() const { return _equipSlotIndex; }
    void resetForPet(int slot);
    void refreshEquipSlot();
    void refreshEquipList();
    void onEquipOperate(const Event::PetEquipOperate& event);

private:
    void onSlotClick(int slot);
    void showCell(std::size_t index);
    void onCellClick(std::size_t index);
    void onWear(std::size_t index);
    void onMakeClick();

    PetBreakView& _page;
    layout::RebornFigure _figure;
    layout::RebornEquip _ui;
    std::array<layout::RebornSlot, 6> _equipSlot;
    int _equipSlotIndex = 0;
    std::size_t _cellIndex = 0;
    std::vector<Shared<PropsVo>> _currentEquipList;
};
