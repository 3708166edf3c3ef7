// The quiz's question window: the question and its two answers, the countdowns, the ways to walk to each zone and
// the zone the player stands in, the judge and the lucky mark, and the experience that flies to the trace panel.
// It answers by watching the zone that the player stands in.
#pragma once

#include <cstdint>

#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "layout/ExamMainboard.h"
#include "zelgame/common/CountedCountdown.h"

class ExamView : public View<layout::ExamMainboard> {
public:
    static constexpr double CheckSeconds = 0.1;
    static constexpr int Blinks = 5;

    using View::View;

    void active();
    void deactive() override;

    int getChoice() const { return _choice; }
    bool isWaiting() const { return _isWait; }
    int getBlinkTime() const { return _blinkTime; }
    std::int64_t getRemainTimes() const { return _countdown.getSecondsLeft(); }

private:
    enum ChoiceLook { Plain = 0, Right = 1, Wrong = 2, Chosen = 3 };
    enum Zone { None = 0, A = 1, B = 2 };

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void resetChoiceLook();
    void showWait();
    void showQuestion();
    void showJudge();
    void flyExperience();
    void restartCountdown(std::int64_t seconds);
    void showCountdowns();
    void checkZone();
    void report(Zone zone);
    void checkIdle();
    void blink();
    void stopBlink();
    void walkTo(Zone zone);

    bool _isWait = true;
    int _choice = None;
    int _lastChoice = None;
    int _blinkTime = 0;
    CountedCountdown _countdown{*this};
    TimerId _zoneCheck = 0;
    TimerId _idleCheck = 0;
    TimerId _blink = 0;
};
