// The four-day celebration's window: a tab a day, the chosen day's featured award or pet with its fragment
// exchange, the day's missions and the time left of the cycle. A day not yet reached opens its preview.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/FourDayCelebrate.h"
#include "zelgame/common/ServerCountdown.h"

namespace zel {
struct ItemEvent;
}
namespace Event {
struct UpdateFourDaysCelebrationAchievement;
}
struct FourDayAwardCfg;

class FourDaysCelebrationView : public View<layout::FourDayCelebrate> {
public:
    using View::View;

    void active();
    void deactive() override;

    int getSelectedDay() const { return _curSelectedDayIdx; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void readAll();
    void onTabAdd(const zel::ItemEvent& event);
    void onTabClicked(int day);
    void openPreview(int day);
    void selectDay(int day);
    void refreshTabRedDots();
    void showAwardPart(int day);
    void showFeaturedAward(int day, const FourDayAwardCfg& award);
    void showPet(int day, const FourDayAwardCfg& award);
    void showExchange(int day);
    void hideModels();
    void onExchange();
    void onMissionAdd(const zel::ItemEvent& event);
    void fillMissions();
    void onAchievementChange(const Event::UpdateFourDaysCelebrationAchievement& event);
    void showTimeLeft(std::int64_t left);
    void showEnded();
    void showHelp();

    int _curActivityRoundIdx = 0;
    int _curActivityRingIdx = 0;
    /// The award model of a day, kept while the round and ring stay.
    std::map<int, int> _modelEffect;
    int _acitivityDayCnt = 0;
    int _curActivityDayIdx = 0;
    int _defaultSelectedDayIdx = 0;
    int _curSelectedDayIdx = 0;
    ServerCountdown _countdown{*this};
};
