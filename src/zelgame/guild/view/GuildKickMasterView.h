// The impeachment of a master long away: starting one, and the vote while it runs. The controller redraws it from
// the server's state.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/GuildKickmaster.h"
#include "zelgame/common/ServerCountdown.h"

class GuildKickMasterView : public View<layout::GuildKickmaster> {
public:
    /// Bound gold that starting an impeachment costs.
    static constexpr std::int64_t START_COST = 200;

    using View::View;

    void active();
    void deactive() override;
    /// Draws the vote, with the button as the model's state allows.
    void voteKick();
    /// Draws the vote for a state: 1 may vote, any other has voted.
    void openView(int state);

private:
    void bindAllEvents() override;
    void drawVote();
    void setVoteButton(bool mayVote);
    void drawTimeLeft(std::int64_t secondsLeft);
    void onStart();
    void onVote();

    ServerCountdown _countdown{*this};
};
