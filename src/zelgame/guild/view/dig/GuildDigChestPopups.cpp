/*
 * Shows the chests that guild mates want help with, the record of help given, and a preview of a
 * chest's awards. The popup's mode picks one of its two lists; each is copied from the guild model
 * into the window, and its cells are then filled by index from that copy. Requests only go out
 * from here, and the lists are redrawn when the matching global events arrive. The popup also
 * keeps the red dot on the help button of the dig window, if that window is open.
 */
#include "zelgame/guild/view/dig/GuildDigChestPopups.h"

#include <fmt/core.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Utility.h"
#include "platform/base/Log.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/guild.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/dig/DigChestRules.h"
#include "zelgame/guild/view/dig/GuildDigChestView.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipDefine.h"

namespace {

using namespace DigChestRules;

constexpr const char* CLEAR_HELP_CD_KEY = "guildDigClearHelpCd";
constexpr const char* MYSELF = "本人";
constexpr int PREVIEW_BACKGROUND = 70038;
constexpr engine::Vec2 PREVIEW_BACKGROUND_OFFSET{-6, -40};

GuildModel& popupModel() {
    return GuildController::getModel();
}

/// A VIP's badge of his own level; none for a player without one.
void showVipMark(Ptr<zel::Picturebox> mark, int level) {
    mark->setVisible(level > 0);
    if (level > 0) mark->setPictureName(VipDefine::VipIcons(level));
}

std::string nameOrMyself(const std::string& playerId, const std::string& name) {
    return playerId == MainPlayData::get().getPlayerId() ? MYSELF : name;
}

std::string chestIcon(int quality) {
    const auto row = boxRow(quality);
    return row ? fmt::format("icons/box/{}.png", row->icon) : "";
}

// Qualities count from 1 and the frame's states from 0: quality 3 gives state 2. Values outside
// the range take the nearest end, so 0 gives state 0.
int frameState(int quality) {
    return std::clamp(quality, 1, TOP_QUALITY) - 1;
}

/// An award's cell with a count of the caller's; nothing for an award the quality does not have.
enum class Share { Owner, Helper, HalfOwner };

// The owner's share shows the award's own count, the helper's its help_num, and the half share the
// count divided by two, so 10 shows as 5. An award that is not found clears the cell, which may
// still hold that of an earlier row.
void showAward(Ptr<zel::Widget> cell, int quality, int awardIndex, Share share) {
    const auto award = awardOf(quality, awardIndex);
    if (!award) return PropItem::clear(cell);
    // The count is changed on a copy, so the configured award keeps its own.
    RewardRecord shown = *award;
    constexpr std::int64_t HALF = 2;
    if (share == Share::Helper) shown.num = award->help_num;
    if (share == Share::HalfOwner) shown.num = award->num / HALF;
    PropItem::createRewardItem(cell, shown);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// The help popup.

void GuildDigChestPopupView::onCreate() {
    // The tick comes from the model, so the choice outlasts the popup and is there at the next
    // opening.
    _ui.wt1.wtHelpedList.wtShowMeOnly.imgCheck->setVisible(popupModel().isOnlyShowMeHelp);
}

void GuildDigChestPopupView::bindAllEvents() {
    bindEvent(_ui.wt1.btn_close, &GuildDigChestPopupView::closePopup);
    bindEvent(_ui.wt1.btnClose, &GuildDigChestPopupView::closePopup);
    bindEvent(_ui.wt1.wtGotoHelp.btn_refresh, [] { GuildController::get().sendBoxList(); });
    bindEvent(_ui.wt1.wtGotoHelp.btnFinishNow, &GuildDigChestPopupView::finishNow);
    bindEvent(_ui.wt1.wtHelpedList.wtShowMeOnly, &GuildDigChestPopupView::toggleOwnOnly);
    bindEvent(_ui.wt1.wtGotoHelp.pgvHelpingList, zel::ItemAdd, &GuildDigChestPopupView::onHelpingRowAdd);
    bindEvent(_ui.wt1.wtHelpedList.pgvHelpedList, zel::ItemAdd, &GuildDigChestPopupView::onHelpedRowAdd);
}

void GuildDigChestPopupView::addAllGlobalEventHandler() {
    // A change of the player's own box state redraws this list too, because drawHelpList also
    // refreshes the helps left and the cooldown below it.
    addGlobalEventHandler<Event::GuildHelpingBoxListUpdate, Event::GuildPlayerBoxStateChange>(
        &GuildDigChestPopupView::drawHelpList);
    addGlobalEventHandler<Event::GuildHelpedBoxListUpdate>(&GuildDigChestPopupView::drawHelpedList);
}

void GuildDigChestPopupView::active(int mode) {
    // Any mode other than HELPED_LIST opens the list of chests to help with.
    const bool helped = mode == HELPED_LIST;
    _ui.wt1.wtHelpedList->setVisible(helped);
    _ui.wt1.wtGotoHelp->setVisible(!helped);
    setTitle(helped ? "协助记录" : "帮派协助");
    if (helped) {
        drawHelpedList();
    } else {
        drawHelpList();
    }
}

void GuildDigChestPopupView::setTitle(const std::string& title) {
    _ui.wt1.dialogTitle->setText(title);
}

void GuildDigChestPopupView::setDigWindowDot(bool shown) {
    // The dot belongs to another window, so nothing happens when that window is not open.
    if (const auto dig = game().ui().findView<GuildDigChestView>())
        UIUtil::setRedDocVisible(dig->getGotoHelpButton(), shown);
}

void GuildDigChestPopupView::drawHelpList() {
    // The copy must be made before the reset, as onHelpingRowAdd reads its rows from it.
    _helping = popupModel().HelpingBoxList;
    _ui.wt1.wtGotoHelp.pgvHelpingList->reset(static_cast<int>(_helping.size()));
    refreshBottomInfo();
    _ui.wt1.wtGotoHelp.wtGoToHelpEmpty->setVisible(_helping.empty());
    // Here the dot is only ever put out; closePopup is the place that may light it again.
    if (_helping.empty()) setDigWindowDot(false);
}

void GuildDigChestPopupView::onHelpingRowAdd(const zel::ItemEvent& event) {
    if (event.index < 0 || event.index >= static_cast<int>(_helping.size())) return;
    const layout::GuildDigChestPopup::Wt1::WtGotoHelp::HelpingListItem row{event.item};
    const GuildHelpingBoxRecord& box = _helping[static_cast<std::size_t>(event.index)];
    // The index counts from 0, so the background shows on the first, third and fifth rows.
    row.bg->setVisible(event.index % 2 == 0);
    row.labName->setText(nameOrMyself(box.owner_id, box.owner_name));
    showVipMark(row.simgVip, box.owner_vip);
    row.simg1->setState(frameState(box.box_tid));
    showAward(row.targetAward, box.box_tid, box.award_id, Share::HalfOwner);
    row.targetBox->setPictureName(chestIcon(box.box_tid));
    // Quality and award are captured by value, because the record goes away with the next redraw.
    // Passing an award makes the preview show that one alone instead of the whole chest.
    bindEvent(row.targetBox, [this, tid = box.box_tid, award = box.award_id] {
        game().ui().openChild<GuildDigChestTipsView>(this, tid, std::optional(award));
    });
    bindEvent(row.btnHelp, [this, owner = box.owner_id, id = box.box_id] { helpOpenBox(owner, id); });
}

void GuildDigChestPopupView::helpOpenBox(const std::string& ownerId, std::int64_t boxId) {
    const auto& box = popupModel().guildPlayerBox;
    // Both tests look at the player's own box info, not at the chest to be helped. Being unable to
    // help now is reported before having no helps left.
    if (!box || box->info.can_help != 1) return TipController::get().showMsgOnNode(lang(text::DigCannotHelpNow));
    if (box->info.left_help_times <= 0) return TipController::get().showMsgOnNode(lang(text::DigHelpsUsedUp));
    GuildController::get().sendHelpBox(ownerId, boxId);
}

void GuildDigChestPopupView::refreshBottomInfo() {
    const auto& box = popupModel().guildPlayerBox;
    if (!box) return;
    const GuildPlayerBoxInfo& info = box->info;
    const auto& bottom = _ui.wt1.wtGotoHelp;
    bottom.labRemainingHelp->setText(fmt::format("{}/{}", info.left_help_times, info.total_help_times));
    bottom.labRemainingHelp->setTextColor(info.left_help_times > 0 ? "good" : "bad");
    if (info.left_help_times <= 0) setDigWindowDot(false);

    // The old count-down is stopped on every refresh, since the new info may carry another end
    // time or none at all.
    _helpCooldown.stop();
    // can_help is captured as a value because the count-down calls this long after the reference
    // to the info is gone. The colour follows that flag and not the clock, so the time can be
    // shown as good while it still runs.
    const auto colourByHelp = [this, canHelp = info.can_help == 1] {
        _ui.wt1.wtGotoHelp.labCDTime->setTextColor(canHelp ? "good" : "bad");
        if (!canHelp) setDigWindowDot(false);
    };
    // The state without a cooldown is used twice: at once when the time has already passed, and at
    // the end of a count-down. Finishing early is greyed, as there is nothing left to shorten.
    const auto rest = [this, colourByHelp] {
        _ui.wt1.wtGotoHelp.labCDTime->setText(NO_COOLDOWN);
        _ui.wt1.wtGotoHelp.btnFinishNow->setGrayEnabled(true);
        colourByHelp();
    };
    if (info.next_help_time > GameData::get().getServerTime()) {
        bottom.btnFinishNow->setGrayEnabled(false);
        _helpCooldown.start(
            info.next_help_time,
            [this, colourByHelp](std::int64_t left) {
                _ui.wt1.wtGotoHelp.labCDTime->setText(cooldownText(left));
                colourByHelp();
            },
            rest);
    } else {
        rest();
    }
}

void GuildDigChestPopupView::finishNow() {
    const auto& box = popupModel().guildPlayerBox;
    if (!box) return;
    const std::int64_t now = GameData::get().getServerTime();
    // The price is worked out from the time left at the press and serves only the question; the
    // request itself carries no amount.
    const int price = utility::getClearCdHost(static_cast<double>(box->info.next_help_time), static_cast<double>(now));
    TipController::get().showConfirmWithNomoreHint(CLEAR_HELP_CD_KEY, lang(text::DigClearCooldownAsk, price),
                                                   {whileOpen(), [] { GuildController::get().sendClearBoxCd(); }});
}

void GuildDigChestPopupView::drawHelpedList() {
    // As with the help list, the window's copy is set before the reset that makes onHelpedRowAdd
    // read it.
    _helped = popupModel().HelpedBoxList;
    _ui.wt1.wtHelpedList.pgvHelpedList->reset(static_cast<int>(_helped.size()));
    _ui.wt1.wtHelpedList.wtHelpedListEmpty->setVisible(_helped.empty());
}

void GuildDigChestPopupView::onHelpedRowAdd(const zel::ItemEvent& event) {
    if (event.index < 0 || event.index >= static_cast<int>(_helped.size())) return;
    const layout::GuildDigChestPopup::Wt1::WtHelpedList::HelpedListItem row{event.item};
    const GuildHelpedBoxRecord& help = _helped[static_cast<std::size_t>(event.index)];
    row.itemBg->setVisible(event.index % 2 == 0);
    row.labChestOwner->setText(nameOrMyself(help.owner_id, help.owner_name));
    row.labHelperName->setText(nameOrMyself(help.helper_id, help.helper_name));
    showVipMark(row.simgVip, help.owner_vip);
    showVipMark(row.simgVip2, help.helper_vip);
    row.helpBox->setPictureName(chestIcon(help.box_tid));
    row.simg2->setState(frameState(help.box_tid));
    // This record shows the helper's share, while the list of chests to help with shows half of
    // the owner's.
    showAward(row.helpAward, help.box_tid, help.award_id, Share::Helper);
    bindEvent(row.helpBox, [this, tid = help.box_tid, award = help.award_id] {
        game().ui().openChild<GuildDigChestTipsView>(this, tid, std::optional(award));
    });
}

void GuildDigChestPopupView::toggleOwnOnly() {
    GuildModel& model = popupModel();
    // The flag is turned first, so the tick and the request both carry the new choice. The rows
    // stay as they are until GuildHelpedBoxListUpdate redraws them.
    model.isOnlyShowMeHelp = !model.isOnlyShowMeHelp;
    _ui.wt1.wtHelpedList.wtShowMeOnly.imgCheck->setVisible(model.isOnlyShowMeHelp);
    GuildController::get().sendHelpedBoxList(model.isOnlyShowMeHelp);
}

void GuildDigChestPopupView::closePopup() {
    // Both close buttons come through here, because the popup may have put the dot out while it
    // was open. It is set anew from the model: lit only if help is due and the dot is not to be
    // ignored.
    setDigWindowDot(!popupModel().isNeedIgnoreRedDot() && popupModel().isHelpBoxRed());
    close();
}

// ---------------------------------------------------------------------------------------------------------------------
// The award preview.

void GuildDigChestTipsView::bindAllEvents() {
    bindEvent(_ui.btn_close, &GuildDigChestTipsView::close);
}

void GuildDigChestTipsView::active(int quality, std::optional<int> awardIndex) {
    // Without an award index the panel with all awards is shown, with one the panel of that single
    // award; never both.
    _ui.wt1->setVisible(!awardIndex);
    _ui.wt2->setVisible(awardIndex.has_value());
    if (awardIndex) {
        showOne(quality, *awardIndex);
    } else {
        showAll(quality);
    }
}

// A template because the two panels are separate layout types that share the names of the children
// used here.
template <class Panel>
void GuildDigChestTipsView::showEffects(const Panel& panel, int quality) {
    panel.simgChestName->setState(frameState(quality));
    if (const auto row = boxRow(quality)) {
        // The former chest is removed only once a row for the new quality is found.
        panel.wteffectChest->removeAllChildren();
        UIUtil::addEffect(panel.wteffectChest, row->effect);
    }
    UIUtil::addEffect(panel.wteffectBg, PREVIEW_BACKGROUND, {.offset = PREVIEW_BACKGROUND_OFFSET});
}

void GuildDigChestTipsView::showOne(int quality, int awardIndex) {
    // The same award is then shown twice, with the owner's full count and with the helper's.
    showEffects(_ui.wt2, quality);
    showAward(_ui.wt2.wtChestReward, quality, awardIndex, Share::Owner);
    showAward(_ui.wt2.wtHelpReward, quality, awardIndex, Share::Helper);
}

void GuildDigChestTipsView::showAll(int quality) {
    showEffects(_ui.wt1, quality);
    _ui.wt1.boxAward->setText(lang(text::DigAllAwards));
    _ui.wt1.boxAwardInfo->setText(lang(text::DigAllAwardsInfo));
    // The list is emptied before the row is looked up, so an unknown quality shows no awards
    // rather than those of an earlier chest.
    _ui.wt1.randAwards->clearItems();
    const auto row = boxRow(quality);
    if (!row) return;
    // Award numbers count from 1, hence the inclusive bound: a chest with three awards asks for 1,
    // 2 and 3.
    for (std::size_t award = 1; award <= row->box_award.size(); ++award) {
        const auto cell = _ui.wt1.randAwards->addItem<layout::GuildDigChestTips::Wt1::HelpAward>();
        cell->setVisible(true);
        showAward(cell, quality, static_cast<int>(award), Share::Owner);
    }
}
