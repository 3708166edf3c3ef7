// The guild boss window: the boss of the current stage and the next, feeding it, summoning it during the activity,
// the super summon for gold once it is over, the feeder and damage rankings, and the count-down to the activity.
#pragma once

#include <cstdint>
#include <vector>

#include "layout/GuildGuildBoss.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/guild/model/boss/GuildBossRules.h"
#include "zelgame/guild/model/topics/GuildBoss.h"

namespace Event {
struct GuildBossFeedSuccess;
}
namespace zel {
struct ItemEvent;
}

class GuildBossView : public UnFullScreenViewMaster<layout::GuildGuildBoss> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override { _countdown.stop(); }
    Ptr<zel::Widget> getFeedBtn() const { return _ui.wtProgress.wtBottomLeft.btnFeed.get(); }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void redrawBosses();
    void showBoss(Ptr<zel::Widget> area, Ptr<zel::Label> name, Ptr<zel::Label> stage, int tid);
    void refreshButtons();
    void refreshPrice();
    void refreshGoHome();
    void refreshFoodCount();
    void showSummoner();
    void choosePage(GuildBossRules::RankPage page);
    void onRankRowAdd(const zel::ItemEvent& event);
    void openMenu(const std::string& playerId);
    void startCountdown();

    void onFeed();
    void onSuperSummon();
    void onFeedSuccess(const Event::GuildBossFeedSuccess& event);
    void goHome();
    void challenge();

    GuildBossRules::RankPage _page = GuildBossRules::RankPage::Damage;
    std::vector<GuildBossRankRecord> _rows;
    std::vector<Weak<zel::Widget>> _gains;
    ServerCountdown _countdown{*this};
};
