// Decomposing equipment from the bag for essence.
#pragma once

#include <set>

#include "layout/EquipmentTearDown.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/props/model/vo/PropsVo.h"

// Lives from active to deactive: the first builds the list and applies the ticked box, the second
// empties it.
class EquipTearDownView : public UnFullScreenViewMaster<layout::EquipmentTearDown> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override;
    /// On the chosen pieces; then the list is built anew.
    void palyTearDownEffect();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshEquipList();
    void refreshDecompose();
    void refreshEssence();
    void finishTearDown();
    void choose(ItemId id);

    void onItemAdd(const zel::ItemEvent& event);
    void onEquipClick(const Item& piece);
    void onCheckClick();
    void onTearDownClick();

    // Sorted; a cell's index is a position in this list.
    ItemList _pieces;
    // Held by id, so it does not depend on the order of the list.
    std::set<ItemId> _chosen;
    // While true, clicks on pieces and on the decompose button are ignored.
    bool _isPlayingEffect = false;
};
