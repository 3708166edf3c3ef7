// The tower map's trace panel: the floor, kills against the floor's limit, the score with its rising pop-ups, the
// next score award, the first to the top and the box holder with their awards, the box's countdown and the time
// left, the kill-streak meter, and the flights of awards to the bag and of a kill to the kill bar.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "layout/BattlesummitFight.h"
#include "protocol/ProtocolType.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/common/TraceSlide.h"

namespace TowerPVPDefine::Event {
struct SCORE;
}

/// The score's "+" pop-ups: one starts every 0.35 s, and no more than 20 wait.
class ScorePopups : public Owner {
public:
    static constexpr std::size_t MOST_WAITING = 20;

    explicit ScorePopups(Ptr<zel::Label> pattern) : _pattern(pattern) {}
    void push(std::string text);
    void reset();
    std::size_t waiting() const { return _waiting.size(); }

private:
    struct Risen {
        Weak<zel::Widget> label;
        bool isPushed = false;
    };

    void startNext();
    void pushRisen();

    Ptr<zel::Label> _pattern;
    std::deque<std::string> _waiting;
    std::vector<Risen> _risen;
    double _lastStart = -1;
    bool _isStarting = false;
};

class TowerPVPTraceView : public View<layout::BattlesummitFight> {
public:
    using View::View;

    void active();
    void deactive() override;
    /// After each score report.
    void refreshKillEffect();

private:
    void onCreate() override;
    void bindAllEvents() override;
    void listenToModel();
    void showPage(int page);
    void toggle();
    void refreshFloor();
    void refreshKills();
    void refreshScore(const TowerPVPDefine::Event::SCORE& event);
    void refreshScoreAward();
    void refreshTopPlayer();
    void refreshBoxHolder();
    void restartBoxCountdown();
    void showBoxSeconds(std::int64_t secondsLeft);
    void flashRadar();
    void effectTick();
    void flyKill();
    void flyScoreAwards(const std::vector<RewardRecord>& awards);
    void flyFloorAwards(const std::vector<RewardRecord>& awards);

    int _page = 0;
    bool _isShown = true;
    std::vector<RewardRecord> _scoreAwards;
    std::vector<RewardRecord> _floorAwards;
    int _effectCount = 0;
    int _lastStreak = 0;
    double _streakSeconds = 0;
    bool _hasFastestCell = false;
    bool _hasBoxCell = false;
    ServerCountdown _clock{*this};
    CountedCountdown _boxCountdown{*this};
    TimerId _effectTimer = 0;
    Owner _modelListeners;
    TraceSlide _slide{_ui.panel.get()};
    ScorePopups _popups{_ui.panel.wtMypoint.lb_addPoint.get()};
};
