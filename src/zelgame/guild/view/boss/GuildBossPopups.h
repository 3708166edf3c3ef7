// The guild boss's two small windows: the stage-up after a feeding that raised it, and the count-down of its chests on
// the home map.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/GuildBossChestTime.h"
#include "layout/GuildGuildBossLevelUp.h"
#include "zelgame/common/ServerCountdown.h"

class GuildBossLvUpView : public View<layout::GuildGuildBossLevelUp> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
    template <class Block>
    void showAwards(const Block& block, int awardId);
};

class GuildBossCutDownView : public View<layout::GuildBossChestTime> {
public:
    using View::View;

    void active();
    void deactive() override { _countdown.stop(); }

private:
    ServerCountdown _countdown{*this};
};
