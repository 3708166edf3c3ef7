// Between the escort's two stages: the awards of both, the first marked as received, and the way on to the second
// point, by the button or by itself after ten seconds when the player has chosen so. Outside an escort it shows the
// double-award periods and leads to the start NPC.
#pragma once

#include <array>
#include <cstdint>

#include "core/mvc/BaseView.h"
#include "layout/EscortBeautyEntry.h"
#include "zelgame/common/CountedCountdown.h"

namespace zel {
class Label;
}

class ConvoyNavView : public View<layout::EscortBeautyEntry> {
public:
    using View::View;

    static constexpr int COUNT_DOWN = 10;

    void active();
    void deactive() override;

    std::int64_t countDown() const { return _autoContinue.getSecondsLeft(); }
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
    void showCountDown(std::int64_t secondsLeft);
    void setChoose(bool choose);
    void onBtnAuto();
    void goOn();

    bool _isAutoChoose = false;
    /// Runs only while the player has chosen to go on by himself, and holds its seconds while he has not.
    CountedCountdown _autoContinue{*this};
};
