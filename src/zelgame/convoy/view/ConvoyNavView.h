// Between the escort's two stages: the awards of both, the first marked as received, and the way on to the second
// point, by the button or by itself after ten seconds when the player has chosen so. Outside an escort it shows the
// double-award periods and leads to the start NPC.
#pragma once

#include <array>

#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "layout/EscortBeautyEntry.h"

namespace zel {
class Label;
}

class ConvoyNavView : public View<layout::EscortBeautyEntry> {
public:
    using View::View;

    static constexpr int COUNT_DOWN = 10;

    void active();
    void deactive() override;

    int countDown() const { return _countDown; }
    bool isAutoChoose() const { return _isAutoChoose; }

private:
    struct AwardCell {
        Ptr<zel::Widget> cell;
        Ptr<zel::Label> name;
    };

    void bindAllEvents() override;
    void initBegin();
    void initContinue();
    void showStage(int awardId, bool received, const std::array<AwardCell, 2>& cells);
    void setChoose(bool choose);
    void onBtnAuto();
    void onTick();
    void clearTimer();
    void goOn();

    int _countDown = COUNT_DOWN;
    bool _isAutoChoose = false;
    TimerId _timer = 0;
};
