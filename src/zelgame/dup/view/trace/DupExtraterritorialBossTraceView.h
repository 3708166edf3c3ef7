// The extraterritorial boss dungeon's trace panel: the waves of normal bosses with the time to the next, then the
// final boss's life beside the damage rankings of players and guilds and the player's own share.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/ExtraterritorialBossTraceView.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/common/TraceSlide.h"

class DupExtraterritorialBossVo;

class DupExtraterritorialBossTraceView : public View<layout::ExtraterritorialBossTraceView> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    using RankRow = layout::ExtraterritorialBossTraceView::Panel::Content::RankItem;
    static constexpr int PERSON = 1;
    static constexpr int GUILD = 2;

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshBossDetail();
    void refreshFinalBossHp();
    void selectTab(int tab);
    void refreshHurtRankItemList();
    void showRankRow(const RankRow& row, int place, const std::string& name, std::int64_t hurt, bool own);
    void refreshMyHurt();
    void startClock();
    void showSecondsLeft(std::int64_t secondsLeft);
    void shrinkTraceView(bool shown);
    void walkToFinalBoss();
    void leave();
    void onShowArrow();
    Ptr<zel::Widget> visibleQuit() const;
    int bossDifficulty() const;
    static DupExtraterritorialBossVo& boss();

    int _tab = PERSON;
    int _dupId = 0;
    CountedCountdown _clock{*this};
    bool _shown = true;
    std::optional<TraceSlide> _slide;
    std::vector<RankRow> _rows;
    Ptr<zel::Widget> _arrowOn;
};
