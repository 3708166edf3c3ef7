// The quiz's trace panel in the HUD's trace slot: own score, rank and right answers, the top three, the room, the
// time to the end and the increments of the last judge; the ways to quit, to the rules and to the rank list. It
// slides aside, and opening it opens the question window.
#pragma once

#include <cstdint>

#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "layout/ExamFight.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/common/TraceSlide.h"

class ExamTaskView : public View<layout::ExamFight> {
public:
    static constexpr int CountSteps = 100;
    static constexpr double CountSeconds = 0.01;

    explicit ExamTaskView(const ViewContext& context) : View(context), _slide(_ui.panel) {}

    void active();
    void deactive() override;
    /// The base information, then the increments; the flag is not read.
    void refreshPanelInfo(bool withIncrements = true);
    bool getIsToggle() const { return _show; }
    /// The screen position of the total experience.
    engine::Vec2 getExpPos() const;
    void setRoomNumber();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshBase();
    void refreshIncrements();
    void countExperience(std::int64_t from, std::int64_t to, std::int64_t step);
    void toggle();
    void askQuit();

    bool _show = true;
    bool _firstShow = true;
    ServerCountdown _endClock{*this};
    TimerId _expTimer = 0;
    TraceSlide _slide;
};
