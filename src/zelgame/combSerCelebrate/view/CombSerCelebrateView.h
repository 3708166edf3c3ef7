// The merge celebration's main window: the shared celebration window on the merge tables, always on the
// celebration's day, with each day cell naming its featured item.
#pragma once

#include "zelgame/sevenDaysCelebrate/view/CelebrationMainView.h"

class CombSerCelebrateView : public CelebrationMainView {
public:
    explicit CombSerCelebrateView(const ViewContext& context);

    void active();

protected:
    CelebrationRules& rules() const override;
    void requestClaim(const CelebrationRow& row) override;
    void requestExchange(int boxId) override;
    void openPreview(int day) override;
    int dayItemId(int day) const override;
    std::string awardName(int day) const override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void fillDayCell(int day);
};
