// The seven-day celebration's main window: the shared celebration window with the time left to the end of the
// seventh day, fixed stars on the pet days, the jump to the row of an item and the guide to a rank's awards.
#pragma once

#include <optional>

#include "core/Timer.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"
#include "zelgame/sevenDaysCelebrate/view/CelebrationMainView.h"

namespace Event {
struct ClickWidget;
}

class SevenDaysCelebrateModel;

class SevenDaysCelebrateView : public CelebrationMainView {
public:
    explicit SevenDaysCelebrateView(const ViewContext& context);

    void active(const SevenDaysCelebrateArgs& args = {});
    void deactive() override;

protected:
    CelebrationRules& rules() const override;
    void requestClaim(const CelebrationRow& row) override;
    void requestExchange(int boxId) override;
    void openPreview(int day) override;
    int dayItemId(int day) const override;
    std::string awardName(int day) const override;
    void onListFilled() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void markDayCells();
    void afterOpening();
    void showRemaining(std::int64_t remaining);
    void jumpToItemRow();
    void runRankGuide(int lookType);
    void pointAtAward(int rowIndex, int awardIndex);
    void removeArrow();

    SevenDaysCelebrateArgs _args;
    bool _opening = false;
    ServerCountdown _countdown{*this};
    TimerId _jump = 0;
    TimerId _guideStep = 0;
    TimerId _arrowEnd = 0;
    Weak<zel::Widget> _arrowAnchor;
};
