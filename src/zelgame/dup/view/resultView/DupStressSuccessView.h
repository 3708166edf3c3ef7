// A boss challenge won: its stars filling one by one with an effect on each, its awards (with the companion-assist
// award above the rest when there is one), the challenges left, the same fight again, and a count-down of ten
// seconds after which the window goes by itself.
#pragma once

#include <map>

#include "core/mvc/BaseView.h"
#include "layout/PressureDupSuccess.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"

class DupStressSuccessView : public View<layout::PressureDupSuccess> {
public:
    using View::View;

    void active(const DupResultData& data);
    void deactive() override;

    /// The close button's action; the boss challenge guide's last step takes it too.
    void onBtnExitClicked(bool isGuide = false);
    int getSecondsLeft() const { return static_cast<int>(_countdown.getSecondsLeft()); }

private:
    void onCreate() override;
    void bindAllEvents() override;

    void refresh();
    void showAwards();
    void onStarsChanged();
    void clearStarEffects();
    void onFight();

    int _dupId = 0;
    int _stars = 0;
    int _lastStar = 0;
    CountedCountdown _countdown{*this};
    std::map<int, Weak<zel::Widget>> _starEffects;
};
