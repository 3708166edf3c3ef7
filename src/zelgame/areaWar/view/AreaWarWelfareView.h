// The territory gifts: four against today's guild donation, and the master's gift of an occupied territory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "layout/AreaWarfareWeal.h"
#include "protocol/ProtocolType.h"
#include "zelgame/areaWar/view/AreaWarTick.h"
#include "zelgame/common/frames/FramedView.h"

class AreaWarWelfareView : public UnFullScreenViewMaster<layout::AreaWarfareWeal> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onCreate() override;
    void onUpdate(double seconds) override;
    void drawAll();
    void drawTerritory();
    void drawBar();
    void drawGift(int index);
    void drawMaster();
    void onGiftClicked(int index);
    void onMasterClicked();
    /// Where the preview of a gift's rewards stands against the control clicked.
    enum class PreviewSide { Beside, Below };
    void showPreview(const std::vector<RewardRecord>& rewards, Ptr<zel::Widget> over, PreviewSide side);
    std::vector<RewardRecord> giftAwards(int index) const;
    int territoryId() const;

    AreaWarTick _tick;
};
