// The donation window: gold and guild tokens given to the guild, the fund against the next level, and the members
// ranked by their contribution of today or of all time.
#pragma once

#include <cstdint>

#include "core/mvc/BaseView.h"
#include "layout/GuildDonate.h"
#include "zelgame/common/HoldRepeater.h"
#include "zelgame/guild/model/donation/GuildDonation.h"

namespace zel {
struct ItemEvent;
}

class GuildDonateView : public View<layout::GuildDonate> {
public:
    using View::View;

    void active();
    void deactive() override;
    /// After an accepted donation: the gains float up, and amounts no longer covered return to 0.
    void donateSuccess(std::int64_t contribution, std::int64_t fund);
    Ptr<zel::Widget> getAddTokenBtn() const;

private:
    using Step = GuildDonation::Step;

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void bindSteppers();
    bool stepGold(Step step);
    bool stepTokens(Step step);
    void openGoldPad();
    void openTokenPad();
    void onDonate();
    void chooseRanking(GuildDonation::RankBy by);
    void onRankRowAdd(const zel::ItemEvent& event);

    void drawFund();
    void drawOwnContribution();
    void drawHoldings();
    void drawAmounts();
    void drawRanking();
    static GuildDonation::Holding holding();

    std::int64_t _gold = 0;
    std::int64_t _tokens = 0;
    GuildDonation::RankBy _rankBy = GuildDonation::RankBy::Today;
    std::vector<GuildMemberVo> _ranking;
    HoldRepeater _repeater;
};
