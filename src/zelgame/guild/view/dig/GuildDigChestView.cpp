/*
 * Shows the chest quality on offer, the digs left, the cool-down and the player's own chests, and
 * sends the requests behind the buttons. Nearly everything drawn is read from the guild model at
 * that moment; events and countdowns trigger the redraws, so most drawing methods return early
 * while the model holds no box data. Automatic refreshing is a loop through the server: a request
 * is sent, its answer arrives in refreshBoxCallback, and that schedules the next request until the
 * target quality is reached. The pause between calls for help is kept in the model, so reopening
 * the window resumes it.
 */
#include "zelgame/guild/view/dig/GuildDigChestView.h"

#include <fmt/core.h>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Utility.h"
#include "platform/base/Log.h"
#include "schema/guild.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/GlobalController.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/dig/DigChestRules.h"
#include "zelgame/guild/view/dig/GuildDigChestPopups.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace DigChestRules;

// The wait between the answer to one automatic refresh and the request for the next, which leaves
// time for the result effect to be seen and for the player to untick the box.
constexpr double AUTO_REFRESH_DELAY = 1;
constexpr const char* CLEAR_DIG_CD_KEY = "guildDigClearOpenCd";
constexpr const char* PAID_REFRESH_KEY = "guildDigAdvanceQuality";
constexpr int SUCCESS_EFFECT = 70005;
constexpr int FAILURE_EFFECT = 70006;
// The codes refreshBoxCallback receives. Only the first two let an automatic run go on.
enum RefreshResult { RAISED = 0, NOT_RAISED = 1, NO_GOLD = 2, AT_TOP = 3 };
// The values of a chest's award_state. Their order matters: drawRow takes OPENING and CLAIMED as
// the lower and upper bounds of a valid state.
enum AwardState { OPENING = 0, READY = 1, CLAIMED = 2 };
/// The name colours of the chests' qualities.
constexpr NameColors CHEST_COLORS = NameColors::ExceptBag;

GuildModel& digModel() {
    return GuildController::getModel();
}

std::int64_t serverNow() {
    return GameData::get().getServerTime();
}

void tip(int textId) {
    TipController::get().showMsgOnNode(lang(textId));
}

// A quality without a row in the table empties the label and leaves its colour alone.
void showChestName(Ptr<zel::Label> label, int quality) {
    const auto row = boxRow(quality);
    label->setText(row ? row->name : "");
    if (row) UIUtil::setNameColorByStep(label, quality, CHEST_COLORS);
}

}  // namespace

void GuildDigChestView::onCreate() {
    setTitle(lang(text::GuildDigChestName));
}

void GuildDigChestView::bindAllEvents() {
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::DigChestHelp), _ui.btnHelp->getDerivedPosition()); });
    bindEvent(_ui.btnGotoHelp, [this] {
        GuildController::get().sendBoxList();
        game().ui().openChild<GuildDigChestPopupView>(this, GuildDigChestPopupView::HELP_LIST);
    });
    bindEvent(_ui.btnHelpedList, [this] {
        GuildController::get().sendHelpedBoxList(digModel().isOnlyShowMeHelp);
        game().ui().openChild<GuildDigChestPopupView>(this, GuildDigChestPopupView::HELPED_LIST);
    });
    bindEvent(_ui.wtBetterQuality, &GuildDigChestView::onRefresh);
    bindEvent(_ui.wtLeftBottom.btnGetChest, &GuildDigChestView::onDig);
    bindEvent(_ui.wtLeftBottom.btnClearCD, &GuildDigChestView::onClearCooldown);
    bindEvent(_ui.wtBestPreview, [this] { openPreview(TOP_QUALITY, std::nullopt, true); });
    bindEvent(_ui.wtModel, [this] {
        if (digModel().guildPlayerBox) openPreview(digModel().guildPlayerBox->info.box_tid, std::nullopt, true);
    });
    bindEvent(_ui.wtDropDown, &GuildDigChestView::toggleTargetList);
    bindEvent(_ui.btnCheckBox, [this] { setAutoRefresh(!_isFastPromt); });
    const std::array rows{_ui.wtDropDownList.wt1.get(), _ui.wtDropDownList.wt2.get(), _ui.wtDropDownList.wt3.get(),
                          _ui.wtDropDownList.wt4.get()};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The quality is fixed by the row's position: row 0 chooses TOP_QUALITY and row 3 chooses
        // TOP_QUALITY - 3, whatever text the button shows. The order that targetQualities gives in
        // toggleTargetList has to match this.
        bindEvent(rows[row], [this, quality = TOP_QUALITY - static_cast<int>(row)] { chooseTarget(quality); });
    }
}

void GuildDigChestView::addAllGlobalEventHandler() {
    // A new or replaced box redraws everything, while the narrower events below redraw only their
    // own part. The digs left have no event of their own here: they are redrawn through redrawAll
    // or by an outside call to refreshGetBoxInfo.
    addGlobalEventHandler<Event::GuildPlayerBoxGet, Event::GuildPlayerBoxAdd>(&GuildDigChestView::redrawAll);
    addGlobalEventHandler<Event::GuildPlayerBoxStateChange>(&GuildDigChestView::refreshPlayerBox);
    addGlobalEventHandler<Event::GuildPlayerBoxPromt>(&GuildDigChestView::refreshBoxShow);
    addGlobalEventHandler<Event::GuildBoxHelpReply>(&GuildDigChestView::startHelpPause);
    addGlobalEventHandler<Event::GuildHelpingBoxListUpdate>(&GuildDigChestView::refreshGotoHelpDot);
}

void GuildDigChestView::active() {
    // The window object may be opened again, so the choices of the last visit are reset here:
    // automatic refreshing is off, the target is the top quality and the list is closed.
    _isFastPromt = false;
    _targetBoxId = TOP_QUALITY;
    _isDropDowm = false;
    _ui.btnCheckBox.imgCheck->setVisible(false);
    _ui.wtDropDownList->setVisible(false);
    _ui.wtDropDown.imgUp->setVisible(false);
    _ui.wtDropDown.imgDown->setVisible(true);
    showChestName(_ui.wtDropDown.labChestNameSelected, _targetBoxId);
    // The model's serverTime is the moment of the last answer to a call for help, written by
    // startHelpPause. If the pause since then is still running, the countdown picks it up at its
    // original end instead of starting a full one.
    const int pause = helpPauseLeft(digModel().serverTime, serverNow());
    if (pause > 0) {
        _helpPause.start(digModel().serverTime + HELP_PAUSE_SECONDS,
                         [this](std::int64_t left) { drawHelpPause(left); });
    } else {
        _helpPause.stop();
    }
    if (digModel().guildPlayerBox) redrawAll();
    GuildController::get().sendBoxList();
}

// Stops everything that could still run after closing: both cool-downs, a scheduled automatic
// refresh and the countdowns of the rows. The target list is closed too, as it is shown as a panel
// of its own.
void GuildDigChestView::deactive() {
    _digCooldown.stop();
    _helpPause.stop();
    _autoStep.dropCallbacks();
    _rowSteps.clear();
    closeTargetList();
}

void GuildDigChestView::onHide() {
    UnFullScreenViewMaster::onHide();
    digModel().startDigQuietPeriod();
}

// One answer for the dots on the refresh, dig and help buttons. The dot on a ready chest in the
// list does not ask it.
bool GuildDigChestView::isMuted() {
    return digModel().isNeedIgnoreRedDot();
}

void GuildDigChestView::redrawAll() {
    refreshPlayerBox();
    refreshGetBoxInfo();
    refreshBoxShow();
}

void GuildDigChestView::refreshBoxShow() {
    if (!digModel().guildPlayerBox) return;
    const GuildPlayerBoxInfo& info = digModel().guildPlayerBox->info;
    // The picture states count from 0 and the qualities from 1, so quality 1 shows state 0. The
    // clamp keeps a quality outside the range on the nearest picture: 0 also shows state 0.
    _ui.simgChestName->setState(std::clamp(info.box_tid, 1, TOP_QUALITY) - 1);
    if (const auto row = boxRow(info.box_tid)) {
        // The effect last shown is remembered because the model holds only the new quality;
        // without it the old effect could not be named for removal when the quality changes.
        if (_shownEffect != row->effect) UIUtil::removeEffect(_ui.wtModel, _shownEffect);
        _shownEffect = row->effect;
        UIUtil::addEffect(_ui.wtModel, row->effect);
        // Only the first extra award is counted in the label; a quality without one shows 0.
        _ui.labExtraGiftNum->setText(row->add_award.empty() ? 0 : row->add_award.front().num);
    }
    _ui.labFreeTimes->setText(fmt::format("{}/{}", info.left_free_refresh_times, FREE_REFRESHES_SHOWN));
    _ui.labFreeTimes->setTextColor(info.left_free_refresh_times > 0 ? "good" : "bad");
    showChestName(_ui.wtDropDown.labChestNameSelected, _targetBoxId);
    UIUtil::setRedDocVisible(_ui.wtBetterQuality, refreshDot({.muted = isMuted(),
                                                              .canDig = digModel().isCanGetBox(),
                                                              .quality = info.box_tid,
                                                              .freeRefreshes = info.left_free_refresh_times}));
    // The dot on the dig button depends on the quality and the free refreshes as well, so it has
    // to follow each change drawn here.
    refreshDigDot();
}

void GuildDigChestView::refreshGetBoxInfo() {
    if (!digModel().guildPlayerBox) return;
    const GuildPlayerBoxInfo& info = digModel().guildPlayerBox->info;
    const int allowance = digModel().getDipTotalTimes();
    const int left = allowance - info.box_times;
    // The count shown never falls below 0, but the colour and the greying use the real difference.
    // With an allowance of 10 and 12 digs made, left is -2: the label reads 0/10, in the bad
    // colour, and the button is grey.
    _ui.wtLeftBottom.labChestCount->setText(fmt::format("{}/{}", std::max(0, left), allowance));
    _ui.wtLeftBottom.labChestCount->setTextColor(left > 0 ? "good" : "bad");
    _ui.wtLeftBottom.btnGetChest->setGrayEnabled(left <= 0);

    // can_open is copied when the box is drawn, so the ticks of the countdown keep this colour
    // until refreshGetBoxInfo runs again.
    const auto colourByOpen = [this, canOpen = info.can_open == 1] {
        _ui.wtLeftBottom.labGetCD->setTextColor(canOpen ? "good" : "bad");
    };
    // An earlier countdown has to end first. In the branch without a cool-down nothing replaces
    // it, and its next tick would write over the resting text.
    _digCooldown.stop();
    // The look without a cool-down, used both at once when none is running and as the end of the
    // countdown when one runs out.
    const auto rest = [this, colourByOpen] {
        _ui.wtLeftBottom.labGetCD->setText(NO_COOLDOWN);
        _ui.wtLeftBottom.btnClearCD->setGrayEnabled(true);
        colourByOpen();
    };
    if (info.next_open_time > serverNow()) {
        _ui.wtLeftBottom.btnClearCD->setGrayEnabled(false);
        _digCooldown.start(
            info.next_open_time,
            [this, colourByOpen](std::int64_t secondsLeft) {
                _ui.wtLeftBottom.labGetCD->setText(cooldownText(secondsLeft));
                colourByOpen();
            },
            rest);
    } else {
        rest();
    }
}

void GuildDigChestView::refreshDigDot() {
    if (!digModel().guildPlayerBox) return;
    const GuildPlayerBoxInfo& info = digModel().guildPlayerBox->info;
    UIUtil::setRedDocVisible(_ui.wtLeftBottom.btnGetChest, digDot({.muted = isMuted(),
                                                                   .canDig = digModel().isCanGetBox(),
                                                                   .quality = info.box_tid,
                                                                   .freeRefreshes = info.left_free_refresh_times}));
}

// Outside the muted time this only switches the dot on. A false isHelpBoxRed leaves it as it is,
// since the help popup also sets this dot through getGotoHelpButton.
void GuildDigChestView::refreshGotoHelpDot() {
    if (isMuted()) return UIUtil::setRedDocVisible(_ui.btnGotoHelp, false);
    if (digModel().isHelpBoxRed()) UIUtil::setRedDocVisible(_ui.btnGotoHelp, true);
}

void GuildDigChestView::refreshPlayerBox() {
    const std::vector<GuildBoxEntry>& chests = digModel().getMyGuildBoxList();
    _ui.wtEmptyTips->setVisible(chests.empty());
    // The countdowns write to labels of the rows, so they go before any row is removed. drawRow
    // makes new ones for the chests still opening.
    _rowSteps.clear();
    // Rows are kept and reused by index, and only the surplus is taken from the end: with 5 rows
    // and 3 chests, rows 4 and 3 go. Row n therefore belongs to chest n, which drawHelpPause
    // relies on.
    while (_ui.lvChests->getItemCount() > static_cast<int>(chests.size()))
        _ui.lvChests->removeItem(_ui.lvChests->getItemCount() - 1);
    for (std::size_t index = 0; index < chests.size(); ++index) {
        const bool isNew = static_cast<int>(index) >= _ui.lvChests->getItemCount();
        const Row row = isNew ? _ui.lvChests->addItem<Row>() : Row{_ui.lvChests->getItem(static_cast<int>(index))};
        row->setVisible(true);
        drawRow(row, chests[index]);
    }
    _ui.lvChests->adjustLayout();
    refreshDigDot();
}

// Fills a row that may have shown another chest before, so visibility, greying and touch are set
// both ways and not only switched on. The button for asking help has three looks: being helped,
// waiting out the pause, or free to press.
void GuildDigChestView::drawRow(const Row& row, const GuildBoxEntry& chest) {
    const GuildBoxRecord& box = chest.record;
    const auto quality = boxRow(box.box_tid);
    const int state = box.award_state;
    // An unknown state is logged and the row is still drawn; it counts as not opening, so it gets
    // neither a help button nor a countdown.
    if (state < OPENING || state > CLAIMED) log_error_once("dig chest {} has the state {}", box.box_id, state);
    const bool isOpening = state == OPENING;
    const bool unhelped = isOpening && !chest.hasBeenHelped;

    showChestName(row.labName, box.box_tid);
    row.boxIcon->setPictureName(quality ? fmt::format("icons/box/{}.png", quality->icon) : "");
    row.boxIcon->setGrayEnabled(state == CLAIMED);
    row.simgFrame->setState(std::clamp(box.box_tid, 1, TOP_QUALITY) - 1);
    row.helpHint->setText(lang(text::DigAskMatesHint));
    row.helpHint->setVisible(unhelped);
    row.wtHelper->setVisible(chest.hasBeenHelped);
    row.wtHelper.labHelperName->setText(box.helper_name);
    // The handlers copy the ids they need. A reference to the chest would hang on the model's
    // list, which can change before the row is pressed.
    bindEvent(row.wtHelper, [helper = box.helper_id] { GlobalController::get().sendUpdateHelperInfo(helper); });
    bindEvent(row.boxIcon, [this, tid = box.box_tid, award = box.award_id] { openPreview(tid, award, false); });

    row.btnGetHelp->setVisible(isOpening);
    row.labTimeCountDown->setVisible(isOpening);
    row.btnGetChest->setVisible(state == READY);
    row.receiveHint->setVisible(!isOpening);
    UIUtil::setRedDocVisible(row.btnGetChest, state == READY);
    if (state == READY) row.receiveHint->setText(lang(text::DigChestReady));
    if (state == CLAIMED) row.receiveHint->setText(lang(text::Claimed));
    bindEvent(row.btnGetChest, [id = box.box_id] { GuildController::get().sendBoxAward(id); });
    bindEvent(row.btnGetHelp, [id = box.box_id] { GuildController::get().sendInviteHelpBox(id); });

    const int pause = helpPauseLeft(digModel().serverTime, serverNow());
    // Being helped comes before the pause: such a chest needs no further call, so the seconds left
    // do not matter to it.
    if (isOpening && chest.hasBeenHelped) {
        row.btnGetHelp->setGrayEnabled(true);
        row.btnGetHelp->setTouchEnabled(false);
        row.btnGetHelp->setText(lang(text::DigChestBeingHelped));
    } else if (unhelped && pause > 0) {
        row.btnGetHelp->setGrayEnabled(true);
        row.btnGetHelp->setTouchEnabled(false);
        row.btnGetHelp->setText(lang(text::SecondsN, pause));
    } else {
        row.btnGetHelp->setGrayEnabled(false);
        row.btnGetHelp->setTouchEnabled(true);
        row.btnGetHelp->setText(lang(text::DigAskForHelp));
    }
    if (!isOpening) return;

    // The chest turns collectable when its time comes, before the server says so.
    auto& step = *_rowSteps.emplace_back(std::make_unique<ServerCountdown>(*this));
    // The countdown runs to award_time. Its tick writes only the label; its end changes the model
    // and asks for a redraw of the list.
    step.start(
        box.award_time,
        [label = row.labTimeCountDown.get()](std::int64_t left) { label->setText(chestCountdownText(left)); },
        [this, id = box.box_id] {
            if (!digModel().guildPlayerBox) return;
            // The chest is looked up again by its id because the list may have been replaced or
            // reordered since the countdown began. If it is gone, nothing is changed.
            for (GuildBoxEntry& entry : digModel().guildPlayerBox->box_list) {
                if (entry.record.box_id != id) continue;
                entry.record.award_state = READY;
                entry.sortId = 1;
            }
            // The redraw waits for the timer because refreshPlayerBox clears _rowSteps, which owns
            // the countdown whose callback is running here. Called directly, it would destroy that
            // countdown in the middle of its own call.
            game().timer().delayCallback(0, {whileOpen(), [this] { refreshPlayerBox(); }});
        });
}

void GuildDigChestView::onDig() {
    if (!digModel().guildPlayerBox) return;
    // The question is asked only below the top quality and while getBoxTips is set; in the other
    // cases the dig goes straight on.
    if (digModel().guildPlayerBox->info.box_tid < TOP_QUALITY && digModel().getBoxTips) {
        TipController::get().showConfirmWithNomoreHintInGame(
            lang(text::DigBelowTopAsk), {whileOpen(), [this] { dig(); }}, {},
            {whileOpen(), [](bool) { digModel().getBoxTips = false; }}, {.checkBoxText = lang(text::DoNotAskAgain)});
        return;
    }
    dig();
}

// Shared by the direct press and the confirmed one. The checks are made here, after the question,
// because the box may have changed while the question stood open.
void GuildDigChestView::dig() {
    if (!digModel().guildPlayerBox) return;
    const GuildPlayerBoxInfo& info = digModel().guildPlayerBox->info;
    if (info.can_open != 1) return tip(text::DigNotNow);
    if (digModel().getDipTotalTimes() - info.box_times <= 0) return tip(text::DigNoDigsLeft);
    GuildController::get().sendGuildOpenBox();
}

void GuildDigChestView::onClearCooldown() {
    if (!digModel().guildPlayerBox) return;
    const GuildPlayerBoxInfo& info = digModel().guildPlayerBox->info;
    // The digs left are checked before the cool-down, so a player who has none is told so and is
    // not asked to pay for an earlier dig.
    if (digModel().getDipTotalTimes() - info.box_times <= 0) return tip(text::DigNoDigsLeft);
    if (info.next_open_time <= serverNow()) return tip(text::DigNoCooldown);
    // The price follows from the time left at the moment of the press. It goes only into the
    // question; the request itself carries no amount.
    const int price =
        utility::getClearCdHost(static_cast<double>(info.next_open_time), static_cast<double>(serverNow()));
    TipController::get().showConfirmWithNomoreHint(CLEAR_DIG_CD_KEY, lang(text::DigClearCooldownAsk, price),
                                                   {whileOpen(), [] { GuildController::get().sendClearOpenBoxCd(); }});
}

void GuildDigChestView::onRefresh() {
    if (!digModel().guildPlayerBox) return;
    if (digModel().guildPlayerBox->info.box_tid >= TOP_QUALITY) return tip(text::ChestAtTopQuality);
    requestRefresh();
}

// The common step of a press and of the automatic run. With a free refresh left the request goes
// out at once; without one the confirmation comes first, in an automatic run as well.
void GuildDigChestView::requestRefresh() {
    if (!digModel().guildPlayerBox) return;
    if (digModel().guildPlayerBox->info.left_free_refresh_times > 0) return GuildController::get().sendRefreshBox();
    TipController::get().showConfirmWithNomoreHint(PAID_REFRESH_KEY, lang(text::DigPaidRefreshAsk),
                                                   {whileOpen(), [] { GuildController::get().sendRefreshBox(); }});
}

// Shows the result and decides whether an automatic run goes on. NO_GOLD, AT_TOP and unknown codes
// return before anything is scheduled, so no further request follows them.
void GuildDigChestView::refreshBoxCallback(int code) {
    switch (code) {
        case RAISED:
            UIUtil::addEffect(_ui.wtModel.wtResultEffect, SUCCESS_EFFECT, {.once = true, .remove = true});
            break;
        case NOT_RAISED:
            UIUtil::addEffect(_ui.wtModel.wtResultEffect, FAILURE_EFFECT, {.once = true, .remove = true});
            break;
        case NO_GOLD: return tip(text::NotEnoughGold);
        case AT_TOP: return tip(text::ChestAtTopQuality);
        default: return;
    }
    // The quality comes from the model, which must already hold the new one when this is called.
    // Without a box the top quality stands in, which ends the run.
    const int quality = digModel().guildPlayerBox ? digModel().guildPlayerBox->info.box_tid : TOP_QUALITY;
    // With target 4, a chest of quality 3 leads to another request, while quality 4 or more
    // unticks the box and stops.
    if (!_isFastPromt || quality >= _targetBoxId) return setAutoRefresh(false);
    // Tied to _autoStep, so unticking the box or closing the window during the wait cancels the
    // request.
    game().timer().delayCallback(AUTO_REFRESH_DELAY, {_autoStep, [this] { requestRefresh(); }});
}

// Ticking sends nothing by itself: the run begins with the answer to the next refresh the player
// asks for. Unticking also drops a step already scheduled.
void GuildDigChestView::setAutoRefresh(bool ticked) {
    _isFastPromt = ticked;
    _ui.btnCheckBox.imgCheck->setVisible(ticked);
    if (!ticked) _autoStep.dropCallbacks();
}

void GuildDigChestView::toggleTargetList() {
    // Without a box the lowest quality is assumed, so the list can still open.
    const int quality = digModel().guildPlayerBox ? digModel().guildPlayerBox->info.box_tid : 1;
    if (quality >= TOP_QUALITY) return tip(text::ChestAtTopQuality);
    if (_isDropDowm) return closeTargetList();
    _isDropDowm = true;
    _ui.wtDropDown.imgUp->setVisible(true);
    _ui.wtDropDown.imgDown->setVisible(false);
    const std::vector<int> rows = targetQualities(quality);
    const std::array buttons{_ui.wtDropDownList.wt1.get(), _ui.wtDropDownList.wt2.get(), _ui.wtDropDownList.wt3.get(),
                             _ui.wtDropDownList.wt4.get()};
    // Each button reads the entry of the same index without a check, so targetQualities must give
    // at least as many entries as there are buttons. An entry of 0 hides its button.
    for (std::size_t row = 0; row < buttons.size(); ++row) {
        buttons[row]->setVisible(rows[row] != 0);
        if (rows[row] == 0) continue;
        const auto row_ = boxRow(rows[row]);
        buttons[row]->setText(row_ ? row_->name : "");
        buttons[row]->setTextColor(UIUtil::getNameColorByStep(rows[row], CHEST_COLORS));
    }
    showPropPanel(_ui.wtDropDownList,
                  {.color = UIDefine::UI_MASK_COLOR, .onClose = {whileOpen(), [this] {
                                                                     _isDropDowm = false;
                                                                     _ui.wtDropDown.imgUp->setVisible(false);
                                                                     _ui.wtDropDown.imgDown->setVisible(true);
                                                                 }}});
    placeUnderSelector();
}

// A drop-down list opens with its top left corner at the bottom left one of its selector.
void GuildDigChestView::placeUnderSelector() {
    const engine::Rect selector = _ui.wtDropDown->getDerivedRect();
    const engine::Rect list = _ui.wtDropDownList->getDerivedRect();
    const zel::Vec2 at = _ui.wtDropDownList->getDerivedPosition();
    // The list is moved by the distance between the two corners, with y growing upwards. For a
    // selector at 100, 200 and a list at 0, 0 with height 150, the shift is 100 and 50, so the top
    // of the list lands on 200.
    _ui.wtDropDownList->setDerivedPosition({at.x + selector.x - list.x, at.y + selector.y - (list.y + list.height)});
}

void GuildDigChestView::closeTargetList() {
    // The panel is hidden only if it was opened, because deactive and chooseTarget call this
    // without looking. The lines after it may repeat what onClose did, with the same values.
    if (_isDropDowm) hidePropPanel(_ui.wtDropDownList);
    _isDropDowm = false;
    _ui.wtDropDown.imgUp->setVisible(false);
    _ui.wtDropDown.imgDown->setVisible(true);
}

// Changes only the goal of the automatic run; it is compared at the next answer in
// refreshBoxCallback.
void GuildDigChestView::chooseTarget(int quality) {
    _targetBoxId = quality;
    closeTargetList();
    showChestName(_ui.wtDropDown.labChestNameSelected, quality);
}

// The start is stored in the model so that rows drawn later and a reopened window count the same
// pause.
void GuildDigChestView::startHelpPause() {
    digModel().serverTime = serverNow();
    _helpPause.start(digModel().serverTime + HELP_PAUSE_SECONDS, [this](std::int64_t left) { drawHelpPause(left); });
}

void GuildDigChestView::drawHelpPause(std::int64_t secondsLeft) {
    const std::vector<GuildBoxEntry>& chests = digModel().getMyGuildBoxList();
    // Both counts bound the loop because the model's list can change before the rows are redrawn.
    for (std::size_t index = 0; index < chests.size() && static_cast<int>(index) < _ui.lvChests->getItemCount();
         ++index) {
        const GuildBoxEntry& chest = chests[index];
        // Claimable, claimed and already helped chests keep the button as drawRow left it; the
        // pause concerns only those that may still call for help.
        if (chest.record.award_state != OPENING || chest.hasBeenHelped) continue;
        const Row row{_ui.lvChests->getItem(static_cast<int>(index))};
        const bool waiting = secondsLeft > 0;
        row.btnGetHelp->setGrayEnabled(waiting);
        row.btnGetHelp->setTouchEnabled(!waiting);
        row.btnGetHelp->setText(waiting ? lang(text::SecondsN, secondsLeft) : lang(text::AskForHelp));
    }
}

void GuildDigChestView::openPreview(int quality, std::optional<int> awardIndex, bool asChild) {
    if (asChild) {
        game().ui().openChild<GuildDigChestTipsView>(this, quality, awardIndex);
    } else {
        game().ui().open<GuildDigChestTipsView>(quality, awardIndex);
    }
}
