// The escort window at the start NPC: the four escort levels with their looks and awards, the current one marked,
// the refresh of the level with its cost and an automatic purchase, the start, the escorts left, the two
// double-award periods and the favourability.
#pragma once

#include "layout/EscortBeauty.h"
#include "zelgame/common/frames/FramedView.h"

struct BagRefreshInfo;

class ConvoyView : public UnFullScreenViewMaster<layout::EscortBeauty> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    static constexpr int LEVELS = 4;

    void active(bool isGuide = false);
    void deactive() override;
    /// Points at the refresh for a moment.
    void checkGuide();

    int petIndex() const { return _petIndex; }
    bool isAutoBuy() const { return _autoBuy; }

private:
    using Slot = layout::EscortBeauty::WtBeauty;

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void initModels();
    void updateDoubleTime();
    void initAwards();
    void showSlotAwards(const Slot& slot, int level);
    void updateTimesLeft();
    void updatePetRefresh();
    void updatePet(int level);
    void updateCostItem();
    void onBagRefresh(const BagRefreshInfo& change);
    void updateDoubleState();
    void updateFavorability();
    void chooseAutoBuy(bool on);
    void clearBtnEffect();

    void onBtnImprove();
    void onBtnConvoy();
    void startConvoy();

    int _petIndex = 1;
    bool _autoBuy = false;
};
