// The two ends of an escort: delivered at the second point, and robbed or out of time.
#pragma once

#include <string>

#include "layout/EscortBeautyDefeat.h"
#include "layout/EscortBeautySuccess.h"
#include "zelgame/convoy/view/ConvoyResultView.h"

class ConvoySuccessView : public ConvoyResultView<layout::EscortBeautySuccess> {
public:
    using ConvoyResultView::ConvoyResultView;

    void active(int convoyLevel, int awardLevel, int rate);
    std::vector<ConvoyResultAward> getAwards(int convoyLevel, int awardLevel, int rate) const override;
};

class ConvoyDefeatView : public ConvoyResultView<layout::EscortBeautyDefeat> {
public:
    using ConvoyResultView::ConvoyResultView;

    /// `result` is how it ended: robbed (by `robber`) or out of time.
    void active(int convoyLevel, int awardLevel, int rate, int result, const std::string& robber = {});
    std::vector<ConvoyResultAward> getAwards(int convoyLevel, int awardLevel, int rate) const override;

    int endState() const { return _endState; }

private:
    int _endState = 0;
};
