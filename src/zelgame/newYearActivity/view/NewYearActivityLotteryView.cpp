/*
 * Runs the card-drawing page and two windows, one for the prize pool and one for the cumulative
 * awards. A press on a face-down card sends a request; the success event turns the card and shows
 * its face after a delay. A reset event gathers the cards in one place and then rebuilds them from
 * the model, dealing them out again if the model says they were reset. Cards, logs and progress
 * live in FestivalLottery, while the page keeps the card places, the chosen log, its timers and
 * _delays, the owner to which the delayed callbacks are tied.
 */
#include "zelgame/newYearActivity/view/NewYearActivityLotteryView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/newYearActivity.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/common/ItemNames.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/NewYearActivityEvents.h"
#include "zelgame/newYearActivity/model/FestivalLottery.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/FestivalCells.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using Face = layout::SpringHappyDraw::WtCards::WtCard1::ScLuckCard01::WtFace;

constexpr int FACE_DOWN = 0;
constexpr int FACE_UP = 1;
constexpr int CARD_TURNING = 2;
// The position, counted from 1, at whose place the cards are stacked before a deal and after a
// gather.
constexpr int GATHER_AT = 5;
constexpr int BEST_ITEM = 2250002;
constexpr double DEAL_EVERY = 0.1;
constexpr double DEAL_SLIDE = 0.2;
constexpr double TURN_SECONDS = 0.7;
// Longer than the 0.2 second slide, so the cards have arrived before the rebuild. It also exceeds
// TURN_SECONDS: a face shown late by a turn that began before the gather is still replaced by the
// rebuild.
constexpr double REBUILD_AFTER = 1;
constexpr double LOG_EVERY = 5;
constexpr int TURN_EFFECT = 70167;
constexpr int HEARSAY_EFFECT = 70168;
constexpr int CHOSEN_LOOK = 0;
constexpr int OTHER_LOOK = 1;
constexpr int GIFT_ICONS = 7;

FestivalLottery& lottery() {
    return NewYearActivityController::getModel().lottery();
}

// Pads the clock figures, so 7 becomes 07.
std::string twoDigits(int value) {
    return fmt::format("{:02}", value);
}

std::string logLine(const FestivalDrawLog& record, bool isPersonal) {
    // The player's name is escaped because it is set inside markup; a typed tag would otherwise be
    // read as formatting.
    const std::string name = "<font color=#5332be>" + zel::escapeMarkup(record.player_name) + "</font>";
    const std::string line =
        lang(text::FestivalLotteryServerLine, name, qualityColoredItemName(record.item_tid, false), record.item_num);
    // The server's log takes one line per draw. A personal entry has the time on a first line and
    // the draw on a second.
    if (!isPersonal) return line;
    const Time::Date date = Time::toDate(record.time);
    return lang(text::FestivalLotteryLogTime, date.day, twoDigits(date.hour), twoDigits(date.min)) + "<br/>" +
           lang(text::FestivalLotteryOwnLine, name, qualityColoredItemName(record.item_tid, false), record.item_num);
}

}  // namespace

void NewYearActivityLotteryView::onCreate() {
    // The layout's positions are saved before any slide moves the cards. Dealing, gathering and
    // rebuilding all take their targets from _places, so this has to come first.
    for (int position = 1; position <= FestivalLottery::CARD_COUNT; ++position)
        _places.at(static_cast<std::size_t>(position - 1)) = cardOf(position)->getPosition();
    chooseLog(ALL_SERVER);
}

Ptr<zel::Widget> NewYearActivityLotteryView::cardOf(int position) const {
    return _ui.wtCards->getChild(fmt::format("wtCard{}", position));
}

Ptr<zel::StateContainer> NewYearActivityLotteryView::looksOf(int position) const {
    // The name has a fixed 0 before the number, as in scLuckCard03, so it suits single-digit
    // positions.
    return cardOf(position)->getChild(fmt::format("scLuckCard0{}", position)).as<zel::StateContainer>();
}

void NewYearActivityLotteryView::bindAllEvents() {
    for (int position = 1; position <= FestivalLottery::CARD_COUNT; ++position)
        bindEvent(looksOf(position)->getChild("imgClosedCard"), [this, position] { press(position); });
    bindEvent(_ui.btnClose, [] { game().ui().close<FestivalActivityView>(); });
    bindEvent(_ui.AllServerRecord, [this] { chooseLog(ALL_SERVER); });
    bindEvent(_ui.PersonalRecord, [this] { chooseLog(PERSONAL); });
    bindEvent(_ui.wtDrawStrikeGift.btnGift, &NewYearActivityLotteryView::claim);
    // refreshProgress disables the button while the award can't be claimed. Binding the disabled
    // click too lets claim answer such a press with the number of draws still missing.
    bindEvent(_ui.wtDrawStrikeGift.btnGift, zel::DisabledClicked, &NewYearActivityLotteryView::claim);
    bindEvent(_ui.btnCheckGift, [] {
        // The window opens without waiting for the reply: it shows the pool that the model holds,
        // and rebuilds on UpdateLotteryAward.
        NewYearActivityController::get().csShowFestivalDraw();
        NewYearActivityController::get().openShowLotteryAwardView();
    });
    bindEvent(_ui.btnCheckAllGift, [] { NewYearActivityController::get().openShowLotteryAccAwardView(); });
    bindEvent(_ui.btnPayMeMoney, [] { ChargeController::get().openEnter(); });
}

void NewYearActivityLotteryView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&NewYearActivityLotteryView::onLotterySuccess);
    addGlobalEventHandler<Event::ResetLotteryCard>([this] { gather(true); });
    addGlobalEventHandler<Event::UpdateLotteryProgress>(&NewYearActivityLotteryView::refreshProgress);
    addGlobalEventHandler<Event::UpdateLotteryRecord>(&NewYearActivityLotteryView::showLog);
}

void NewYearActivityLotteryView::active(const FestivalPageData& /*data*/) {
    _delays = std::make_unique<Owner>();
    NewYearActivityController::get().csSendFestivalDrawLog();
    // The log is asked for at once and then every 5 seconds while the page is active;
    // UpdateLotteryRecord brings the result to the list.
    _logTimer = setTimer(LOG_EVERY, [] { NewYearActivityController::get().csSendFestivalDrawLog(); });
    showCards();
    fillMoneyLine();
    showLog();
    refreshProgress();
    FestivalCells::show(_ui.wtBestItem, {.tid = BEST_ITEM, .num = 1});
    _ui.labRefreshTime->setText(lang(text::FestivalLotteryRefresh));
}

// The turn and the rebuild end with the activation, so that they never draw on a closed page or a later opening.
void NewYearActivityLotteryView::deactive() {
    killTimer(std::exchange(_logTimer, 0));
    // The id is set back to 0 as the timer is killed, because deal takes 0 to mean that no deal is
    // running.
    killTimer(std::exchange(_dealTimer, 0));
    // Replacing the owner drops the callbacks tied to the old one, while leaving a valid owner for
    // later use.
    _delays = std::make_unique<Owner>();
}

void NewYearActivityLotteryView::showCards() {
    for (int position = 1; position <= FestivalLottery::CARD_COUNT; ++position) {
        const auto card = cardOf(position);
        // A gather or a deal may have left the card moving, stacked or hidden, so its action,
        // place and visibility are all restored before its face is set.
        card->stopAllActions();
        card->setPosition(nth(_places, position));
        card->setVisible(true);
        // A card that the model knows is already drawn and lies face up; the others lie face down
        // and can be pressed.
        if (const auto card = lottery().card(position)) {
            showFace(position, *card);
        } else {
            looksOf(position)->setState(FACE_DOWN);
            looksOf(position)->getChild("imgClosedCard")->setEnabled(true);
        }
    }
    // Comes after the loop, since dealing hides, stacks and disables the cards that the loop has
    // just laid out.
    if (lottery().isResetCards()) deal();
}

void NewYearActivityLotteryView::showFace(int position, const RewardRecord& card) {
    const auto looks = looksOf(position);
    looks->setState(FACE_UP);
    const Face face{looks->getChild("wtFace")};
    face.imgCheck->setVisible(false);
    FestivalCells::show(face.wtIcon, card);
    face.labName->setText(qualityColoredItemName(card.tid));
}

// Stacks the cards unseen and unpressable at the gathering place, then lets the timer send them
// out one at a time.
void NewYearActivityLotteryView::deal() {
    for (int position = 1; position <= FestivalLottery::CARD_COUNT; ++position) {
        const auto card = cardOf(position);
        card->stopAllActions();
        card->setPosition(nth(_places, GATHER_AT));
        card->setVisible(false);
        looksOf(position)->getChild("imgClosedCard")->setEnabled(false);
    }
    _dealt = 0;
    // If a deal is already running, its timer goes on with _dealt back at 0, so a restart never
    // has two timers counting at once.
    if (_dealTimer == 0) _dealTimer = setTimer(DEAL_EVERY, &NewYearActivityLotteryView::dealNext);
}

void NewYearActivityLotteryView::dealNext() {
    using namespace engine::action;
    ++_dealt;
    // The tick after the last card ends the timer and clears its id.
    if (_dealt > FestivalLottery::CARD_COUNT) return killTimer(std::exchange(_dealTimer, 0));
    const int position = _dealt;
    const auto card = cardOf(position);
    card->setVisible(true);
    // With a tick every 0.1 seconds, card 3 appears about 0.3 seconds into the deal. It can be
    // pressed at about 0.5, once its slide has ended.
    card->runAction(sequence(
        {moveTo(DEAL_SLIDE, nth(_places, position)),
         call({*this, [this, position] { looksOf(position)->getChild("imgClosedCard")->setEnabled(true); }})}));
}

void NewYearActivityLotteryView::gather(bool thenRebuild) {
    using namespace engine::action;
    for (int position = 1; position <= FestivalLottery::CARD_COUNT; ++position) {
        cardOf(position)->runAction(sequence({moveTo(DEAL_SLIDE, nth(_places, GATHER_AT)),
                                              call({*this, [this, position] {
                                                        looksOf(position)->setState(FACE_DOWN);
                                                        looksOf(position)->getChild("imgClosedCard")->setEnabled(false);
                                                    }})}));
    }
    // Tied to _delays, so leaving the page within the second cancels the rebuild; the next
    // activation lays the cards out anyway.
    if (thenRebuild) game().timer().delayCallback(REBUILD_AFTER, {*_delays, [this] { showCards(); }});
}

// A pending draw keeps every card from sending again until its answer.
void NewYearActivityLotteryView::press(int position) {
    // With no draws left the player gets a message and no request is sent.
    if (lottery().drawsLeft() <= 0) return TipController::get().showMsgOnNode(lang(text::FestivalLotteryNoChance));
    NewYearActivityController::get().csFestivalDraw(position);
}

// The card is taken as it turns: the ninth card's panel, which deals anew and names no card, comes before the turn
// ends.
void NewYearActivityLotteryView::onLotterySuccess(const Event::LotterySuccess& event) {
    const int position = event.pos;
    const auto turned = lottery().card(position);
    // Without a card in the model at this position there is no face to show, and neither the turn
    // nor the progress refresh takes place.
    if (!turned) return;
    const auto looks = looksOf(position);
    looks->setState(CARD_TURNING);
    WidgetEffects::addEffect(looks, TURN_EFFECT, {.once = true, .remove = true});
    const bool isHearsay = event.isHearsay == 1;
    game().timer().delayCallback(
        TURN_SECONDS, {*_delays, [this, position, isHearsay, card = *turned] {
                           showFace(position, card);
                           TipController::get().showMsgOnNode(
                               lang(text::FestivalLotteryGot, qualityColoredItemName(card.tid, false), card.num));
                           if (isHearsay)
                               WidgetEffects::addEffect(looksOf(position), HEARSAY_EFFECT,
                                                        {.once = true, .remove = true});
                       }});
    // The count and the bar change at once, without waiting for the turn to end.
    refreshProgress();
}

// Called on activation and not by the page's event handlers, so the amounts stay as they were when
// the page opened.
void NewYearActivityLotteryView::fillMoneyLine() {
    const auto& panel = lottery().panel();
    _ui.wtMoney01.labNum->setText(std::to_string(panel.gold));
    _ui.wtMoney02.labNum->setText(std::to_string(panel.bind_gold));
    _ui.rlabTips->setText(fmt::format(
        "<font>活动期间每消费<font color=#ff7e00>{}元宝/绑元</font>可获得一次抽奖机会</font>", panel.gold_per_chance));
}

void NewYearActivityLotteryView::refreshProgress() {
    _ui.blabDrawCount->setText(std::to_string(lottery().drawsLeft()));
    const auto& row = _ui.wtDrawStrikeGift;
    row.barAccAward->setValue(lottery().barValue(), FestivalLottery::BAR_MAXIMUM);
    for (int position = 1; position <= GIFT_ICONS; ++position) {
        row->getChild(fmt::format("imgGiftIcon{}", position))
            .as<zel::StatePicture>()
            ->setState(lottery().accAwardState(position));
    }
    const auto shown = lottery().shownAccAward();
    // Without awards the row shows no title, no button and no items.
    row.blab->setText(shown ? fmt::format("累抽{}次奖励", shown->need_times) : "");
    AwardCells::show(row.pgvAward, shown ? shown->items : std::vector<RewardRecord>{});
    // The message handed over is the one that holds now; it is empty when the shown award is not
    // waiting for draws.
    _toldToGo.keepOnlyIf(drawsToGoMessage());
    const bool isAllClaimed = shown && shown->state == AwardClaimState::AlreadyGot;
    // The button and the claimed picture exclude each other, and without an award both are hidden.
    // They are set before the return below, so those cases leave nothing stale on the row.
    row.btnGift->setVisible(shown && !isAllClaimed);
    row.imgGotItAll->setVisible(isAllClaimed);
    if (!shown || isAllClaimed) return;
    const bool isClaimable = shown->state == AwardClaimState::CanGet;
    // An award at 30 draws with 12 made so far leaves 18 to go.
    const int needed = shown->need_times - lottery().panel().total_draws;
    row.btnGift->setText(isClaimable ? lang(text::ClaimAward) : lang(text::FestivalLotteryDrawsToGo, needed));
    setWidgetEnabled(row.btnGift, isClaimable);
    UIUtil::setRedDocVisible(row.btnGift, isClaimable);
}

// Handles both enabled and disabled clicks, so it decides by the award's state and not by the
// button's. The request names the award by the draws it needs.
void NewYearActivityLotteryView::claim() {
    const auto shown = lottery().shownAccAward();
    if (!shown || shown->state == AwardClaimState::AlreadyGot) return;
    if (shown->state == AwardClaimState::CanNotGet) return _toldToGo.tell(drawsToGoMessage());
    NewYearActivityController::get().csFestivalDrawAward(shown->need_times);
}

std::string NewYearActivityLotteryView::drawsToGoMessage() const {
    const auto shown = lottery().shownAccAward();
    // An empty string means that there is nothing to tell: no award is shown, or the shown one is
    // claimable or claimed.
    if (!shown || shown->state != AwardClaimState::CanNotGet) return {};
    return lang(text::FestivalLotteryDrawsToGo, shown->need_times - lottery().panel().total_draws);
}

void NewYearActivityLotteryView::chooseLog(int kind) {
    _logKind = kind;
    _ui.AllServerRecord->setState(kind == ALL_SERVER ? CHOSEN_LOOK : OTHER_LOOK);
    _ui.PersonalRecord->setState(kind == PERSONAL ? CHOSEN_LOOK : OTHER_LOOK);
    // The switch draws from the log the model already holds and sends no request.
    showLog();
}

void NewYearActivityLotteryView::showLog() {
    const bool isPersonal = _logKind == PERSONAL;
    const auto& log = isPersonal ? lottery().personalLog() : lottery().serverLog();
    // The count is set first, so that getItem finds a line for each record in the loop below.
    _ui.pgvList->setItemCount(countOf(log));
    _ui.labEmpty->setVisible(log.empty());
    for (int at = 0; at < countOf(log); ++at) {
        const auto line = _ui.pgvList->getItem(at).as<zel::RichLabel>();
        line->setText(logLine(log.at(static_cast<std::size_t>(at)), isPersonal));
    }
    // Every redraw returns to the first line, including one caused by the periodic log update.
    _ui.pgvList->jumpToChildByIndex(0);
}

void ShowLotteryAwardView::bindAllEvents() {
    bindEvent(_ui.pgv1, zel::ItemAdd, &ShowLotteryAwardView::onAwardAdd);
    bindEvent(_ui.btn_close, [this] { close(); });
}

void ShowLotteryAwardView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateLotteryAward>(&ShowLotteryAwardView::rebuild);
}

void ShowLotteryAwardView::active() {
    rebuild();
}

void ShowLotteryAwardView::rebuild() {
    // The pool is copied before the reset, so the row count and the rows come from the same list
    // even if the model changes in between.
    _pool = lottery().pool();
    _ui.pgv1->reset(countOf(_pool));
}

void ShowLotteryAwardView::onAwardAdd(const zel::ItemEvent& event) {
    const auto award = findNth(_pool, event.index + 1);
    if (!award) return;
    const layout::SpringLotteryTips::WtPool cell{event.item};
    // The claimed mark is looked up by item and count, so two pool entries equal in both are
    // marked alike.
    FestivalCells::show(cell.wtIcon, *award, {.isClaimed = lottery().isAlreadyGotAward(award->tid, award->num)});
    cell.labName->setText(qualityColoredItemName(award->tid));
}

void ShowLotteryAccAwardView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
}

void ShowLotteryAccAwardView::active() {
    // The list is held locally for the whole fill, which keeps the references taken in the loops
    // valid.
    const auto awards = lottery().accAwardWindowList();
    _ui.pgv1->setItemCount(countOf(awards));
    for (int at = 0; at < countOf(awards); ++at) {
        const FestivalDrawAccAward& award = awards.at(static_cast<std::size_t>(at));
        const layout::SpringLotteryCheckTips::WtRow row{_ui.pgv1->getItem(at)};
        row.labTitle->setText(fmt::format("{}抽奖励", award.need_times));
        row.lvItems->setItemCount(countOf(award.items));
        for (int item = 0; item < countOf(award.items); ++item) {
            const layout::SpringLotteryCheckTips::WtRow::WtAward cell{row.lvItems->getItem(item)};
            const RewardRecord& reward = award.items.at(static_cast<std::size_t>(item));
            // The state belongs to the award as a whole, so all items in one row carry the same
            // claimed mark.
            FestivalCells::show(cell.wtIcon, reward, {.isClaimed = award.state == AwardClaimState::AlreadyGot});
            cell.labName->setText(qualityColoredItemName(reward.tid));
        }
    }
}
