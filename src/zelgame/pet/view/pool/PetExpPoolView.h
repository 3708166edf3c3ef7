// The skill-experience pool: the player's total, the draw (free, or paid in gold), the crit window's countdown, and
// the show of a draw's result, which flies into the total and counts it up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/XiuLian.h"

namespace Event {
struct PetSkillExpPoolGetExp;
}

class PetExpPoolView : public View<layout::XiuLian> {
public:
    using View::View;

    /// The pet's id, which the pool does not need.
    void active(const std::optional<std::string>& petId = {});
    void deactive() override;
    void onShow() override;
    void onUpdate(double seconds) override;

    bool isDrawGuarded() const { return _isMultipleClicked; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void initView(bool resetTotal, bool isCritIntroStarted = false);
    void initViewData();
    void showPrice();
    void refreshGolds();
    void refreshBtnFreeRedDot();
    void setDownTimes();
    void hideCountdown();
    void setCritMarks(bool isOn, bool isCritIntroStarted);
    void playCritIntro();
    void removeResultEffects();

    void onBtnMainFeiClicked();
    void sendPaidDraw();
    void onBtnCloseClicked();
    void onRefreshPetSkillExpPoolGetExp(const Event::PetSkillExpPoolGetExp& result);
    void onResultShown(std::int64_t gain, bool wasMultiple);
    void showExpScollAction(std::int64_t step, std::int64_t gain);
    void showTotal(std::int64_t total);
    void stopCountUp();

    bool _isMultipleClicked = false;
    double _tickTime = 0;
    double _guardTime = 0;
    std::optional<TimerId> _countUp;
    std::optional<int> _resultEffect;
};
