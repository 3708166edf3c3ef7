/*
 * Lets the player enter gold and guild tokens, sends them as donations and ranks the members by
 * what they gave. The entered amounts live in _gold and _tokens; buttons, held steppers and number
 * pads all work out a Step from the amount and the current holdings, and stepGold or stepTokens
 * applies it and redraws. The donation answer and the holdings events then fit the entries to what
 * is left. The ranking is kept as a sorted list from which the rows are filled one by one.
 */
#include "zelgame/guild/view/donate/GuildDonateView.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/guild.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/guild/view/GuildSteppers.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace GuildDonation;

constexpr double GAIN_FADE_SECONDS = 0.5;
constexpr double GAIN_STAY_SECONDS = 0.5;
constexpr int TRANSPARENT = 0;

// Fades a gain in, holds it and fades it out, 1.5 seconds in all. Running actions are stopped and
// the label made transparent first, so a second donation within that time restarts the float
// instead of mixing with the first.
void floatGain(Ptr<zel::Label> label, std::int64_t gain) {
    using namespace engine::action;
    label->setText("+" + std::to_string(gain));
    label->stopAllActions();
    label->setOpacity(TRANSPARENT);
    label->runAction(sequence({fadeIn(GAIN_FADE_SECONDS), delay(GAIN_STAY_SECONDS), fadeOut(GAIN_FADE_SECONDS)}));
}

}  // namespace

void GuildDonateView::onCreate() {
    _ui.panel.goldDetail->setText(lang(text::GuildDonateGoldDetail));
    _ui.panel.donatePanel.guildDonateDetail->setText(lang(text::GuildOwnContributionDetail));
    _ui.panel.donatePanel.guildMoneyDetail->setText(lang(text::GuildFundDetail));
}

void GuildDonateView::bindAllEvents() {
    bindEvent(_ui.panel.btn_close, &GuildDonateView::close);
    bindEvent(_ui.panel.btn_donate, &GuildDonateView::onDonate);
    bindEvent(_ui.panel.tabToday, [this] { chooseRanking(RankBy::Today); });
    bindEvent(_ui.panel.tabAlltime, [this] { chooseRanking(RankBy::AllTime); });
    bindEvent(_ui.panel.rankList, zel::ItemAdd, &GuildDonateView::onRankRowAdd);
    bindEvent(_ui.panel.numInput_gold.btn_add100, [this] { stepGold(goldAddBig(_gold, holding())); });
    bindEvent(_ui.panel.guildToken.btn_add100, [this] { stepTokens(tokenMost(_tokens, holding())); });
    bindEvent(_ui.panel.numInput_gold.guildTokenNum, &GuildDonateView::openGoldPad);
    bindEvent(_ui.panel.guildToken.guildTokenNum, &GuildDonateView::openTokenPad);
    bindEvent(_ui.panel.btn_help, [this] {
        TipController::get().showHelp(lang(text::GuildDonateHelp), _ui.panel.btn_help->getDerivedPosition());
    });
    bindSteppers();
}

void GuildDonateView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::SelfGuildInfoChange>([this] {
        drawFund();
        drawOwnContribution();
    });
    addGlobalEventHandler<Event::GuildMemberUpdate>(&GuildDonateView::drawRanking);
    addGlobalEventHandler<Event::MainPlayerGuildDonateUpdate>(&GuildDonateView::drawOwnContribution);
    // These events can change what the player may give, so drawHoldings also fits the entered
    // tokens to the new limit, besides the texts.
    addGlobalEventHandler<Event::BagRefresh, Event::GuildTokenDonateChange, Event::UpdateGold>(
        &GuildDonateView::drawHoldings);
}

// Each callback returns whether the repeat may go on while the button is held. Holdings are read
// anew at every step, so a limit that changes during a long press counts at once.
void GuildDonateView::bindSteppers() {
    const HoldRepeater::Options rhythm{.rhythm = GuildSteppers::rhythm};
    _repeater.bind(
        _ui.panel.numInput_gold.btn_add, [this](double) { return stepGold(goldUp(_gold, holding())); }, rhythm);
    _repeater.bind(_ui.panel.numInput_gold.btn_minus, [this](double) { return stepGold(down(_gold)); }, rhythm);
    _repeater.bind(
        _ui.panel.guildToken.btn_add,
        [this](double held) {
            // The guide arrow is removed at a held time of 0, not at each repeat that follows.
            if (held == 0) GuideController::get().removeGuideArrow();
            return stepTokens(tokenUp(_tokens, holding()));
        },
        rhythm);
    _repeater.bind(
        _ui.panel.guildToken.btn_minus,
        [this](double held) {
            if (held == 0) GuideController::get().removeGuideArrow();
            return stepTokens(down(_tokens));
        },
        rhythm);
}

void GuildDonateView::active() {
    _gold = _tokens = 0;
    _rankBy = RankBy::Today;
    _repeater.stop();
    for (const Ptr<zel::Label> gain :
         {_ui.panel.donatePanel.labFundsUp.get(), _ui.panel.donatePanel.labMyDonateUp.get()}) {
        // A gain still floating when the window was closed would otherwise show up half faded at
        // the next opening.
        gain->stopAllActions();
        gain->setOpacity(TRANSPARENT);
    }
    drawAmounts();
    drawFund();
    drawOwnContribution();
    drawHoldings();
    chooseRanking(RankBy::Today);
}

void GuildDonateView::deactive() {
    _repeater.stop();
}

Ptr<zel::Widget> GuildDonateView::getAddTokenBtn() const {
    return _ui.panel.guildToken.btn_add.get();
}

// Gathers the limits from three models at each call. Nothing is cached, so callers see the present
// gold, tokens and allowance.
Holding GuildDonateView::holding() {
    return {.gold = MainPlayData::get().gold,
            .tokens = BagController::getModel().getCntByItemTId(GUILD_TOKEN_TID),
            .allowance = GuildController::getModel().guildTokenDonateNumber};
}

// The amount is taken over even when the step carries a refusal, as the rule has already settled
// which amount should stand. The result tells the repeater whether to continue.
bool GuildDonateView::stepGold(Step step) {
    _gold = step.amount;
    if (step.refusal) TipController::get().showMsgOnNode(lang(*step.refusal));
    drawAmounts();
    return !step.endsRepeat();
}

bool GuildDonateView::stepTokens(Step step) {
    _tokens = step.amount;
    if (step.refusal) TipController::get().showMsgOnNode(lang(*step.refusal));
    drawAmounts();
    return !step.endsRepeat();
}

void GuildDonateView::openGoldPad() {
    const Ptr<zel::Label> field = _ui.panel.numInput_gold.guildTokenNum.get();
    TipController::get().showNumPad(field, {.onChange = {this,
                                                         [this, field] {
                                                             // stepGold may settle on another amount than the one
                                                             // typed and writes it to the field, so the pad is
                                                             // told afterwards to take up its data again.
                                                             stepGold(goldTyped(field->getText(), _gold, holding()));
                                                             TipController::get().numPadRefreshData();
                                                         }},
                                            .min = 1,
                                            .max = holding().gold});
}

// The upper limit is the smaller of tokens held and allowance: 30 tokens with an allowance of 20
// give 20. It is taken once at opening, while each typed change is checked against fresh holdings.
void GuildDonateView::openTokenPad() {
    const Ptr<zel::Label> field = _ui.panel.guildToken.guildTokenNum.get();
    const Holding held = holding();
    TipController::get().showNumPad(field,
                                    {.onChange = {this,
                                                  [this, field] {
                                                      stepTokens(tokenTyped(field->getText(), _tokens, holding()));
                                                      TipController::get().numPadRefreshData();
                                                  }},
                                     .min = 0,
                                     .max = std::min(held.tokens, held.allowance)});
}

// The rule decides on both amounts together and returns messages to show and requests to send, one
// for each kind given. The entries are not touched here; they are adjusted once the answer or new
// holdings arrive.
void GuildDonateView::onDonate() {
    const Press press = donate(_gold, _tokens, holding());
    for (const int message : press.messages) TipController::get().showMsgOnNode(lang(message));
    for (const Request& request : press.requests) GuildController::get().sendPlayerDonate(request.kind, request.amount);
}

void GuildDonateView::donateSuccess(std::int64_t contribution, std::int64_t fund) {
    floatGain(_ui.panel.donatePanel.labFundsUp, fund);
    floatGain(_ui.panel.donatePanel.labMyDonateUp, contribution);
    const Holding held = holding();
    // The entries stay for another donation as far as the remaining holdings cover them.
    _tokens = keepCovered(_tokens, std::min(held.tokens, held.allowance));
    _gold = keepCovered(_gold, held.gold);
    drawAmounts();
}

void GuildDonateView::chooseRanking(RankBy by) {
    _rankBy = by;
    _ui.panel.tabToday->setSelected(by == RankBy::Today);
    _ui.panel.tabAlltime->setSelected(by == RankBy::AllTime);
    // Reads _rankBy, so the choice has to be stored before this call.
    drawRanking();
    // Either ranking is read from its first, not at the row the other was scrolled to; a new donation keeps the place.
    _ui.panel.rankList->jumpToTop();
}

void GuildDonateView::drawRanking() {
    // The list is sorted and stored before the reset, because onRankRowAdd fills the rows by index
    // from _ranking.
    _ranking = ranking(GuildController::getModel().guildMemberList, _rankBy);
    _ui.panel.rankList->reset(static_cast<int>(_ranking.size()));
}

void GuildDonateView::onRankRowAdd(const zel::ItemEvent& event) {
    // A row asked for outside the present ranking is left unfilled instead of reading past the
    // list.
    if (event.index < 0 || event.index >= static_cast<int>(_ranking.size())) return;
    const layout::GuildDonate::Panel::RankItem row{event.item};
    const GuildMemberVo& member = _ranking[static_cast<std::size_t>(event.index)];
    const int place = event.index + 1;
    const std::int64_t given = contributionOf(member, _rankBy);
    // Sets the mark for the place first; the branch below then overrides it for members who gave
    // nothing.
    RankMark::show(row.rankIcon, row.rankNum, place, 0);
    if (given <= 0) {
        // A medal is earned by giving: a member who gave nothing keeps his place as a plain number.
        row.rankIcon->setVisible(false);
        row.rankNum->setVisible(true);
        row.rankNum->setText(RankMark::placeText(place));
    }
    row.playerName->setText(member.playerName);
    row.donateNum->setText(given);
    // Every second row has a background: places 2, 4 and so on, which are the odd indices.
    row.itemBg->setVisible(place % 2 == 0);
    const bool isOwn = member.playerId == MainPlayData::get().getPlayerId();
    for (const Ptr<zel::Label> label : {row.rankNum.get(), row.playerName.get(), row.donateNum.get()})
        label->setTextColor(isOwn ? GuildDefine::GuildMemberMaster : GuildDefine::GuildMemberOnLine);
}

void GuildDonateView::drawFund() {
    const GuildVo& guild = GuildController::getModel().getMyGuildInfo();
    const auto next = GuildModel::getGuildMaxMemberInfo(guild.level + 1);
    // Shows the fund against what the next level asks: 300 of 500 reads 300/500. Where no next
    // level exists, a text takes the place of the number.
    const std::string target = next ? std::to_string(next->donate) : lang(text::GuildAtTopLevel);
    _ui.panel.donatePanel.guildMoney->setText(std::to_string(guild.fund) + "/" + target);
}

void GuildDonateView::drawOwnContribution() {
    _ui.panel.donatePanel.myDonate->setText(MainPlayData::get().guildDonate);
}

void GuildDonateView::drawHoldings() {
    const Holding held = holding();
    _ui.panel.goldHaveLbl->setText(lang(text::GuildGoldHeld, held.gold));
    _ui.panel.tokenHaveLbl->setText(lang(text::GuildTokensHeld, held.tokens, held.allowance));
    _ui.panel.tokenDetail->setText(lang(text::GuildDonateTokenDetail, held.allowance));
    // The allowance that a donation used up comes after its answer: the tokens entered go with it.
    _tokens = keepCovered(_tokens, std::min(held.tokens, held.allowance));
    // The tokens may just have been reduced, so the fields are written again.
    drawAmounts();
}

void GuildDonateView::drawAmounts() {
    _ui.panel.numInput_gold.guildTokenNum->setText(_gold);
    _ui.panel.guildToken.guildTokenNum->setText(_tokens);
}
