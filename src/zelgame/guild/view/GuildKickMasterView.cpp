/*
 * Switches between two panels by the model's kickState: 0 shows the start panel, any other value
 * the vote. active() and voteKick() read that state from the model, while openView() is handed
 * one; the vote is filled by drawVote() first, and setVoteButton() then settles its button. A
 * countdown rewrites the remaining time until the view is deactivated or the start panel takes
 * over. The confirm buttons only send requests through GuildController and change nothing in the
 * model.
 */
#include "zelgame/guild/view/GuildKickMasterView.h"

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr auto ONLINE_COLOR = engine::Color::rgb(0x3f, 0xd6, 0x56);
constexpr auto OFFLINE_COLOR = engine::Color::rgb(0x98, 0x31, 0x31);
constexpr int MAY_VOTE = 1;

GuildModel& kickModel() {
    return GuildController::getModel();
}

}  // namespace

void GuildKickMasterView::bindAllEvents() {
    bindEvent(_ui.panel.startKick.btn_sure, &GuildKickMasterView::onStart);
    bindEvent(_ui.panel.voteKick.btn_sure, &GuildKickMasterView::onVote);
    bindEvent(_ui.panel.btn_close, [this] { close(); });
}

void GuildKickMasterView::active() {
    if (kickModel().kickState == 0) {
        _ui.panel.startKick->setVisible(true);
        _ui.panel.voteKick->setVisible(false);
        // A countdown left running from an earlier vote would go on writing into the panel just
        // hidden.
        _countdown.stop();
        return;
    }
    voteKick();
}

void GuildKickMasterView::deactive() {
    _countdown.stop();
}

void GuildKickMasterView::voteKick() {
    drawVote();
    setVoteButton(kickModel().kickState == MAY_VOTE);
}

void GuildKickMasterView::openView(int state) {
    drawVote();
    setVoteButton(state == MAY_VOTE);
}

void GuildKickMasterView::drawVote() {
    const auto& vote = _ui.panel.voteKick;
    _ui.panel.startKick->setVisible(false);
    vote->setVisible(true);
    // A missing record leaves the fields empty; the vote still goes.
    const auto starter = kickModel().getMemberInfoById(kickModel().kickThId);
    vote.starerName->setText(starter ? starter->playerName : "");
    vote.fightPower->setText(starter ? std::to_string(starter->playerFight) : "");
    vote.contribution->setText(starter ? std::to_string(starter->donateContribution) : "");
    vote.avatar.avatarBox->setVisible(static_cast<bool>(starter));
    if (starter)
        vote.avatar.avatarBox->setPictureName("icons/avatar/" + std::to_string(starter->playerAvatar) + ".png");
    // Without a record this is false, so the emptied state label takes the offline colour.
    const bool isOnline = starter && starter->isOnline();
    vote.webState->setText(starter ? lang(isOnline ? text::GuildOnline : text::GuildOffline) : "");
    vote.webState->setTextColor(isOnline ? ONLINE_COLOR : OFFLINE_COLOR);
    vote.voteNum->setText(kickModel().responceCount);
    vote.voteTips->setText(lang(text::GuildImpeachVotesMissing, kickModel().needCount));
    // One that opens past the end says so at once.
    _countdown.start(
        kickModel().impeachEndTime, [this](std::int64_t left) { drawTimeLeft(left); }, [this] { drawTimeLeft(0); });
}

void GuildKickMasterView::setVoteButton(bool mayVote) {
    const auto& button = _ui.panel.voteKick.btn_sure;
    setWidgetEnabled(button, mayVote);
    button->setText(lang(mayVote ? text::GuildImpeachVote : text::GuildImpeachVoted));
}

// Both countdown callbacks end here: the tick passes the time left, the end passes 0, which picks
// the expired text instead of a clock.
void GuildKickMasterView::drawTimeLeft(std::int64_t left) {
    _ui.panel.voteKick.remainingTime->setText(left > 0 ? Time::getHMSByTime(static_cast<double>(left))
                                                       : lang(text::ItemExpired));
}

void GuildKickMasterView::onStart() {
    // Exactly the cost is enough: 200 bound gold sends the request, 199 gets the tip and sends
    // nothing.
    if (MainPlayData::get().getBindGold() < START_COST) {
        TipController::get().showMsgOnNode(lang(text::NotEnoughBoundGold));
        return;
    }
    GuildController::get().sendGuildImpeach();
}

void GuildKickMasterView::onVote() {
    GuildController::get().sendGuildImpeachAgree();
    // Closes without waiting for the answer, so the button is not redrawn here as voted.
    close();
}
