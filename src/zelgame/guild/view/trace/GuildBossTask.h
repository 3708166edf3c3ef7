// The guild home map's boss trace: the wait for the summon or the fight with its damage list, the bonfire with its
// plays and rising gains, and the two ways off the map. It slides out to the left and back.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/GuildGuildBossPanel.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/common/TraceSlide.h"

namespace Event {
struct GatherComplete;
}

/// The bonfire's rising "+" labels: one starts every 0.35 s, and at most 21 wait.
class ExpLabelQueue : public Owner {
public:
    static constexpr std::size_t MOST_WAITING = 21;

    explicit ExpLabelQueue(Ptr<zel::Label> pattern) : _pattern(pattern) {}
    void push(std::string text);
    void reset();
    std::size_t waiting() const { return _waiting.size(); }

private:
    struct Flying {
        Weak<zel::Widget> label;
        bool hasRisenTwice = false;
    };

    void startNext();
    void liftEarlier(std::size_t started);

    Ptr<zel::Label> _pattern;
    std::deque<std::string> _waiting;
    std::vector<Flying> _flying;
    bool _isStarting = false;
    Owner _steps;
};

class GuildBossTask : public View<layout::GuildGuildBossPanel> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    enum Tab { NONE = 0, BOSS = 1, BONFIRE = 2 };

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void drawBossBlock();
    void drawFight();
    void drawShield();
    void onSummonSeen();
    void showBossHead(int tid);
    void drawHurtList();
    void chooseTab(Tab tab);
    void toggleSlide();
    void onBonfireExp();
    void playBonfire(int kind);
    void onGathered(const Event::GatherComplete& event);
    void leave();
    bool superSummonOffered() const;

    Tab _tab = NONE;
    ServerCountdown _autoSummon{*this};
    TraceSlide _slide{_ui.panel.get()};
    ExpLabelQueue _gains{_ui.panel.body.wtBonfire.addExp.get()};
};
