// The lucky wheel's three windows: what a roll drew, with the way to roll the same way again and the count-down that
// closes it; the player's own and the whole server's draws on two tabs; and the awards of the happy-value ranking.
#pragma once

#include <array>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BeautyLotteryDrawAwardView.h"
#include "layout/DestinyGiftBoxRecord.h"
#include "layout/SpringSpinDetial.h"
#include "zelgame/common/DrawLogTabs.h"
#include "zelgame/common/DrawReveal.h"
#include "zelgame/destinyGiftBox/model/constData/DestinyGiftBoxDefine.h"
#include "zelgame/newYearActivity/model/FestivalWheel.h"

namespace zel {
struct ItemEvent;
}  // namespace zel

class HappyRollAwardGetView : public View<layout::BeautyLotteryDrawAwardView> {
public:
    /// Cells in a row of the many-item list.
    static constexpr int ROW_COUNT = 5;
    static constexpr int TITLE_EFFECT = 70140;

    using View::View;

    void active(const HappyRollAwardArgs& args);
    void deactive() override;
    /// A single roll for one item, a ten-roll otherwise.
    int getDrawCount() const;
    int getSecondsLeft() const { return _reveal.getSecondsLeft(); }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void showAwards();
    void onItemAdd(const zel::ItemEvent& event);
    void showDrawButton();
    void startCountdown();
    void onPlayerInfo();
    void drawAgain();

    HappyRollAwardArgs _args;
    DrawReveal _reveal{*this, {.seconds = DestinyGiftBoxDefine::SUCCESS_VIEW_CLOSE_COUNT_DOWN, .stepAtOnce = true}};
};

/// Rows in the order of the model's lists, which the wheel's page sorts newest first.
class HappyRollLogView : public View<layout::DestinyGiftBoxRecord> {
public:
    using View::View;

    void active();
    int selectedPage() const { return _tabs.selectedPage(); }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void showPage(int page);
    void onLogUpdate();
    void onRowAdd(const zel::ItemEvent& event);

    DrawLogTabs _tabs{_ui, [this](int page) { showPage(page); }};
    /// Each tab's log as the last update left it; empty until the first since the window was made.
    std::array<std::vector<HappyRollLog>, 2> _logs;
};

/// One row a band of ranks; a row reads the model as it is drawn, and the ranking that the wheel's page asks for
/// draws them again when it comes, with the name of its first player.
class HappyRollRankAwardView : public View<layout::SpringSpinDetial> {
public:
    using View::View;

    void active() {}

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void drawRows();
    void onRowAdd(const zel::ItemEvent& event);
};
