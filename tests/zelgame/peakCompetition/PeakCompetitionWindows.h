// The peak competition's windows as a player in the world sees them: the clock moved on through the day's schedule,
// the battle royale's map entered and its state heard from the server.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/DayWindow.h"
#include "core/utils/Time.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "protocol/PlayHallProtocol.h"
#include "support/InWorld.h"
#include "zelgame/global/GameData.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/view/notice/PeakCompetitionWarningView.h"
#include "zelgame/playhall/model/HallRows.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

constexpr int PREPARE_MAP = 9301;
constexpr int ROYALE_MAP = 9302;
constexpr engine::Vec2 PREPARE_POINT{900, 640};
constexpr engine::Vec2 ROYALE_POINT{2560, 1792};

class PeakCompetitionWindows : public InWorld {
protected:
    static std::int64_t now() { return GameData::get().getServerTime(); }
    static PeakCompetitionController& peak() { return PeakCompetitionController::get(); }
    int stagePanel() const { return widget<zel::StateContainer>("scStage").getState(); }
    /// The clocks moved on to a later time of today, so that the counts and the clock on the screen tell one time, and
    /// the hall told of it as its server tells.
    void clockAt(std::chrono::seconds ofDay) {
        constexpr auto LAST_STEPS = 2500ms;  // played, so that the clock on the screen reads the new time
        const std::int64_t to = Time::getZeroTime(now()) + ofDay.count();
        ASSERT_GE(to, now());
        clock.advance(static_cast<double>(to - now()));
        receive(SC_ACTIVITY_DATA{.list = hallStatesNow()});
        advance(LAST_STEPS);
    }
    /// The day's activities by the sample's schedule: those whose time has passed are over, those in their time run.
    static std::vector<HallActivityInfo> hallStatesNow() {
        namespace NoticeState = PlayHallDefine::ActivityNoticeState;
        std::vector<HallActivityInfo> states;
        for (const auto& row : conf(table::activity_all).rows()) {
            if (HallRows::isOpenAllDay(row)) continue;
            const DayWindow window = parseDayWindow(row.open_time);
            const std::int64_t start = HallRows::onServerDay(window.start);
            const std::int64_t end = HallRows::onServerDay(window.end);
            if (now() < start) continue;
            states.push_back({.id = row.id,
                              .state = now() < end ? NoticeState::Start : NoticeState::End,
                              .start_time = start,
                              .end_time = end});
        }
        return states;
    }
    void enterRoyale(std::int64_t circleSeconds = 62) {
        changeMap(ROYALE_MAP, ROYALE_POINT);
        hearRoyale(circleSeconds);
        advance(0.1s);
    }
    /// The battle's state as the server tells it, its circle changing and the battle ending in these many seconds.
    void hearRoyale(std::int64_t circleSeconds, std::int64_t endSeconds = 600, int livesLeft = 2) {
        receive(SC_MELEE1V1_PROMOTION_INFO{.area = 1,
                                           .total_count = 50,
                                           .current_count = 12,
                                           .target_count = 8,
                                           .life_left = livesLeft,
                                           .life_total = 3,
                                           .score_rank = 7,
                                           .kill_count = 3,
                                           .circle_change_time = now() + circleSeconds,
                                           .end_time = now() + endSeconds});
    }
    int warningType() const { return game().ui().findView<PeakCompetitionWarningView>()->getWarningType(); }
    /// The open area list hangs from its button, as wide as it.
    void expectAreasUnderTheirButton() {
        advance(0.5s);  // the pressed button back at its size
        const engine::Rect button = widget("btnArea").getDerivedRect();
        const engine::Rect list = widget("conArea").getDerivedRect();
        constexpr float MOST_GAP = 8;
        EXPECT_LE(list.top(), button.y) << "the list covers its button";
        EXPECT_GE(list.top(), button.y - MOST_GAP) << "the list hangs apart from its button";
        EXPECT_NEAR(list.x, button.x, 1);
        EXPECT_NEAR(list.width, button.width, 1);
    }
    /// The rows of a list that show whole, without scrolling.
    int wholeRowsOf(const std::string& path) {
        auto& list = widget<zel::PagedGridView>(path);
        const engine::Rect view = list.getDerivedRect();
        int whole = 0;
        for (const auto& [index, row] : list.getVisitItems()) {
            const engine::Rect frame = row->getDerivedRect();
            if (view.contains(frame.origin()) && view.contains({frame.right(), frame.top()})) ++whole;
        }
        return whole;
    }
};
