// The small windows of the extraterritorial boss dungeon: its result once the player is out, the count-down to the
// next wave or the final boss, and the previews of the boss's drops and of its rank awards.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/ExtraterritorialBossDropAwardPreview.h"
#include "layout/ExtraterritorialBossRankAwardPreview.h"
#include "layout/ExtraterritorialBossResultView.h"
#include "layout/ExtraterritorialBossTipsView.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"
#include "zelgame/dup/subcontroller/DupExtraterritorialBossController.h"

namespace zel {
struct ItemEvent;
}

/// The ranks and the outcome that a report's parameters carry.
struct BossDungeonOutcome {
    int guildRank = 0;
    int myRank = 0;
    bool isWon = false;

    static BossDungeonOutcome of(const std::vector<DupParamEntry>& params);
};

class DupExtraterritorialBossResultView : public View<layout::ExtraterritorialBossResultView> {
public:
    using View::View;
    void active(const DupResultData& data);

private:
    void bindAllEvents() override;
};

class DupExtraterritorialBossTipsView : public View<layout::ExtraterritorialBossTipsView> {
public:
    using View::View;
    void active(const DupWaveCountDownData& data);
    void deactive() override;

private:
    void showSeconds(std::int64_t secondsLeft);

    CountedCountdown _countdown{*this};
};

class DupExtraterritorialBossDropAwardView : public View<layout::ExtraterritorialBossDropAwardPreview> {
public:
    using View::View;
    void active(int bossDifficulty = 1);

private:
    void onCreate() override;
};

class DupExtraterritorialBossRankAwardView : public View<layout::ExtraterritorialBossRankAwardPreview> {
public:
    using View::View;
    void active(int bossDifficulty = 1);

private:
    void bindAllEvents() override;
    void onRowAdd(const zel::ItemEvent& event);

    int _difficulty = 1;
};
