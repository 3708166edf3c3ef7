// Refines one piece of equipment that a companion wears by feeding it pet equipment and equipment experience books
// from the bag: the grid of what can be fed, the piece before and after, the experience bar and the copper cost.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/mvc/BaseView.h"
#include "core/mvc/RequestLatch.h"
#include "layout/PetEquipmentRefine.h"
#include "zelgame/pet/model/refine/RefineChoice.h"
#include "zelgame/props/model/vo/PropsVo.h"

class PetEquipmentRefineView : public View<layout::PetEquipmentRefine> {
public:
    using View::View;

    /// The pet and the kind (subtype) of the piece that it wears.
    void active(const std::string& petId, int kind);

    /// Both rebuild from the pet as it is now; a window whose piece is gone closes.
    void refreshGridView();
    void refreshRightView();
    /// The effect on each chosen cell, then the rebuild.
    void playEffect();

private:
    void bindAllEvents() override;

    void onItemAdd(const zel::ItemEvent& event);
    void onEquipItemClick(int position);
    void onOneAddClick();
    void onRefineClick();
    void afterChoice(int levelBefore);
    void refreshExpBar(bool withPreview, bool isAnimated);
    void refreshCopper();

    std::string _choosePetId;
    int _euqipPos = 0;
    Item _equipmentVo;
    std::vector<Item> _allItemList;
    std::unique_ptr<RefineChoice> _choice;
    double _barShown = 0;
    /// One refine until the refined piece comes back and the window is rebuilt; a refusal frees it by time.
    RequestLatches _refining;
};
