// The windows after an awakening stage: the won one gives its rewards and the way on to the next stage or another
// sweep; the lost one tells the win condition and why it was missed, and closes by itself. The pet boss's success
// window uses the same layout.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/BeautyBossSuccess.h"
#include "layout/PetAwakenDupDefeat.h"
#include "zelgame/common/ServerCountdown.h"

class PetAwakenDupSuccessView : public View<layout::BeautyBossSuccess> {
public:
    using View::View;

    void active(int stageId);

private:
    void bindAllEvents() override;
    void leave();
    void onContinue();
    /// Which buttons stand: on to the next stage or the same sweep, or only the rewards.
    void showButtons(const struct PetAwakeNormalRow& row);

    int _stageId = 1;
};

class PetAwakenDupFailedView : public View<layout::PetAwakenDupDefeat> {
public:
    using View::View;

    static constexpr int CloseSeconds = 10;

    void active(int stageId, int passNumber);
    void deactive() override;

private:
    void bindAllEvents() override;
    void leave();

    ServerCountdown _closing{*this};
};
