/*
 * Draws members and applications from its own copies of the model's lists, by row index. Model
 * events rebuild the copy they concern and refresh the buttons and red dots that depend on it.
 * Quitting, agreeing and refusing only send requests through GuildController; no entry is taken
 * out of a list here. The auto-accept tick lives in _autoAccept while the popup is open and is
 * sent when the popup closes or the page is left with it open.
 */
#include "zelgame/guild/view/GuildMemberView.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/guild/view/GuildViewNames.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipDefine.h"

namespace {

using namespace GuildDefine;
using MemberRow = layout::GuildMemberinfo::Listitem;
using ApplyRow = layout::GuildMemberinfo::ApplyListPopup::ApplyListItem;

constexpr int OPTION_AUTO_ACCEPT = 1;

GuildModel& memberModel() {
    return GuildController::getModel();
}

std::int64_t serverNow() {
    return GameData::get().getServerTime();
}

void tellMember(int textId) {
    TipController::get().showMsgOnNode(lang(textId));
}

/// A master leaves only a guild that he is alone in: the others are handed to a new master first.
bool isMasterAmongOthers() {
    // With a member count of 1 this is false, so a master on his own may quit.
    return memberModel().isSelfNamedMaster() && memberModel().getMemberCount() > 1;
}

/// A master is impeached only once he has been away for days.
bool isMasterLongAway() {
    const auto master = memberModel().getMemberInfoById(memberModel().masterId);
    // An absence of exactly 259200 seconds already counts. A missing record or an online master
    // gives false, which keeps the impeachment refused.
    return master && !master->isOnline() && serverNow() - master->offlineTime >= GuildMemberView::IMPEACH_AFTER_SECONDS;
}

int freePlaces() {
    // The limit follows the guild's level. The result is not clamped, so callers have to treat
    // zero and less alike as full.
    return GuildModel::getGuildMaxMemberNum(memberModel().getMyGuildLevel()) - memberModel().getMemberCount();
}

}  // namespace

// Shows only the largest unit that is not zero: 90061 seconds is 1 day, 1 hour, 1 minute and 1
// second and reads as 1 day, while 7260 seconds reads as 2 hours. Under a minute there are 0
// minutes, which are raised to 1.
std::string GuildMemberView::offlineText(std::int64_t offlineTime, std::int64_t time) {
    const Time::Duration away = Time::getDHMSByTime(static_cast<double>(std::max<std::int64_t>(0, time - offlineTime)));
    if (away.days > 0) return lang(text::GuildOfflineDays, away.days);
    if (away.hours > 0) return lang(text::GuildOfflineHours, away.hours);
    return lang(text::GuildOfflineMinutes, std::max(1, away.minutes));
}

void GuildMemberView::onCreate() {
    // deactive() goes by the popup's visibility, so a page left before the applications were ever
    // opened sends no choice.
    _ui.applyListPopup->setVisible(false);
}

void GuildMemberView::bindAllEvents() {
    bindEvent(_ui.lvGuild, zel::ItemAdd, &GuildMemberView::onMemberAdd);
    bindEvent(_ui.btn_quitguild, &GuildMemberView::onQuit);
    bindEvent(_ui.btn_banmaster, &GuildMemberView::onImpeach);
    bindEvent(_ui.btn_applylist, &GuildMemberView::openApplications);
    const auto& popup = _ui.applyListPopup;
    bindEvent(popup.lvApply, zel::ItemAdd, &GuildMemberView::onApplyAdd);
    bindEvent(popup.btn_agreeAll, &GuildMemberView::agreeAll);
    bindEvent(popup.btn_refuseAll, &GuildMemberView::refuseAll);
    bindEvent(popup.btn_checkbox, &GuildMemberView::flipAutoAccept);
    bindEvent(popup.btn_close, &GuildMemberView::closeApplications);
}

void GuildMemberView::addAllGlobalEventHandler() {
    // buildMembers() ends by refreshing the quit and impeach buttons, so a new master or a changed
    // member count reaches them through these events too.
    addGlobalEventHandler<Event::GuildMemberUpdate, Event::GuildMemberAdd, Event::GuildMasterChange>(
        &GuildMemberView::buildMembers);
    // One event has two handlers, here and below: the player's own guild data bears on the greyed
    // buttons as well as on who sees the applications.
    addGlobalEventHandler<Event::SelfGuildInfoChange>(&GuildMemberView::refreshRefusingButtons);
    addGlobalEventHandler<Event::GuildApplyMyguildUpdate>(&GuildMemberView::buildApplications);
    addGlobalEventHandler<Event::SelfGuildInfoChange>(&GuildMemberView::refreshApplyButton);
    addGlobalEventHandler<Event::GuildImpeachInfoUpdate>(&GuildMemberView::refreshImpeachDot);
    addGlobalEventHandler<Event::GuildFlagValueChange>(&GuildMemberView::refreshApplyDot);
}

void GuildMemberView::active() {
    refreshApplyButton();
    refreshImpeachDot();
    buildMembers();
    refreshApplyDot();
    buildApplications();
}

void GuildMemberView::deactive() {
    // A closed popup has had its choice sent by closeApplications(), and _autoAccept may have
    // fallen behind the model since, so only an open one sends here.
    if (_ui.applyListPopup->isVisible()) sendAutoAcceptChoice();
}

void GuildMemberView::refreshApplyButton() {
    const int rank = memberModel().guildJob;
    // isPosition() keeps out numbers that name no position, since a low one would pass the
    // comparison as well.
    _ui.btn_applylist->setVisible(isPosition(rank) && rank <= GUILD_POSITION_ELDERS);
}

void GuildMemberView::refreshRefusingButtons() {
    // What the player cannot do yet stays for its answer, greyed: a master has no one above him to impeach, and nobody
    // impeaches a master who is about.
    _ui.btn_banmaster->setGrayEnabled(memberModel().isSelfNamedMaster() || !isMasterLongAway());
    _ui.btn_quitguild->setGrayEnabled(isMasterAmongOthers());
}

void GuildMemberView::refreshImpeachDot() {
    // A cleared flag removes the dot. A set flag lights it only while MASK_BUTTON_CLICK is 0;
    // after onImpeach() has set that to 1, the dot is left as it stands.
    if (memberModel().getFlagValue(GUILD_FLAG_IMPEACH) == 0) {
        UIUtil::setRedDocVisible(_ui.btn_banmaster, false);
    } else if (memberModel().MASK_BUTTON_CLICK == 0) {
        UIUtil::setRedDocVisible(_ui.btn_banmaster, true);
    }
}

void GuildMemberView::buildMembers() {
    // The copy is replaced before the reset, because onMemberAdd() looks rows up in it by index.
    _members = memberModel().getMemberList();
    _ui.lvGuild->reset(countOf(_members));
    refreshRefusingButtons();
}

void GuildMemberView::onMemberAdd(const zel::ItemEvent& event) {
    const GuildMemberVo& member = _members.at(static_cast<std::size_t>(event.index));
    const MemberRow row{event.item};
    const bool isSelf = member.playerId == MainPlayData::get().getPlayerId();
    row.Label_playername->setText(member.playerName);
    row.Label_duty->setText(GuildPositionName(member.guildJob));
    row.Label_level->setText(member.playerLevel);
    row.Label_fight->setText(member.playerFight);
    row.Label_donate->setText(member.donateContribution);
    row.Label_webstate->setText(member.isOnline() ? lang(text::GuildOnline)
                                                  : offlineText(member.offlineTime, serverNow()));
    row.vipicon->setVisible(member.playerVipLv > 0);
    if (member.playerVipLv > 0) row.vipicon->setPictureName(VipDefine::VipIcons(member.playerVipLv));
    const bool hasDutyIcon = member.guildJob == GUILD_POSITION_MAST || member.guildJob == GUILD_POSITION_DEPUTYMAST;
    row.dutyicon->setVisible(hasDutyIcon);
    if (hasDutyIcon)
        row.dutyicon->setPictureName(member.guildJob == GUILD_POSITION_MAST ? "img_guildDuty0.png"
                                                                            : "img_guildDuty1.png");
    // Indexes count from 0, so the second, fourth and sixth rows get the background.
    row.itemBg->setVisible(event.index % 2 == 1);

    engine::Color color = isSelf ? GuildMemberMaster : GuildMemberOnLine;
    // Comes after the choice above, so that being offline wins over every other colour.
    if (!member.isOnline()) color = GuildMemberOutLine;
    for (const auto& label : {row.Label_playername, row.Label_duty, row.Label_level, row.Label_fight, row.Label_donate,
                              row.Label_webstate}) {
        label->setTextColor(color);
    }
    if (isSelf) {
        // A row widget may have served another member before; without this the player's own row
        // could still open that member's menu.
        unbindEvent(row);
    } else {
        // The member is looked up again at the click, so the menu gets his current data, and one
        // who has left the guild opens nothing.
        bindEvent(row, [this, playerId = member.playerId] {
            if (const auto found = memberModel().getMemberInfoById(playerId)) openMemberMenu(*found);
        });
    }
}

void GuildMemberView::openMemberMenu(const GuildMemberVo& member) {
    FriendController::get().ShowFriendOperationView(
        {.playerId = member.playerId,
         .playerName = member.playerName,
         .playerLv = member.playerLevel,
         .guildName = memberModel().getMyGuildName(),
         .headIcon = member.playerAvatar,
         .btnList = guildMateMenuButtons(member.playerId, member.guildJob)});
}

void GuildMemberView::onQuit() {
    // The greyed button still takes clicks, so the refusal is explained here and the confirmation
    // never comes up.
    if (isMasterAmongOthers()) {
        tellMember(text::GuildMasterCannotQuit);
        return;
    }
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::GuildQuitAsk),
                                     {whileOpen(), [] { GuildController::get().sendQuitGuild(); }});
}

void GuildMemberView::onImpeach() {
    // Tested before the absence: a master who is online would fail that test too and be told that
    // the master is not away, which is the wrong reason.
    if (memberModel().isSelfNamedMaster()) {
        tellMember(text::GuildMasterCannotImpeach);
        return;
    }
    if (!isMasterLongAway()) {
        tellMember(text::GuildMasterNotAway);
        return;
    }
    game().ui().open(GuildViewNames::KICK_MASTER);
    UIUtil::setRedDocVisible(_ui.btn_banmaster, false);
    // Keeps refreshImpeachDot() from lighting the dot again should the flag be raised once more
    // after this visit.
    memberModel().MASK_BUTTON_CLICK = 1;
    memberModel().setFlagValue(GUILD_FLAG_IMPEACH, 0);
}

void GuildMemberView::openApplications() {
    showPropPanel(_ui.applyListPopup, {.color = UIDefine::UI_MASK_COLOR, .keep = true});
    // Each opening starts from the model's value, so a tick from an earlier opening does not carry
    // over.
    _autoAccept = memberModel().autoReceiveHighPlayer;
    _ui.applyListPopup.btn_checkbox.check->setVisible(_autoAccept);
    buildApplications();
}

void GuildMemberView::buildApplications() {
    _applies = memberModel().getApplyMyGuildList();
    refreshApplyDot();
    _ui.applyListPopup.lvApply->reset(countOf(_applies));
}

void GuildMemberView::refreshApplyDot() {
    // Reads the model's list rather than _applies, so it can run before that copy is rebuilt, as
    // it does in active().
    UIUtil::setRedDocVisible(_ui.btn_applylist, !memberModel().applyMyGuildList.empty());
}

void GuildMemberView::onApplyAdd(const zel::ItemEvent& event) {
    const GuildApplyVo& apply = _applies.at(static_cast<std::size_t>(event.index));
    const ApplyRow row{event.item};
    row.name->setText(apply.playerName);
    row.level->setText(apply.playerLevel);
    row.fight->setText(apply.playerFight);
    row.simgVip->setVisible(apply.playerVip > 0);
    if (apply.playerVip > 0) row.simgVip->setPictureName(VipDefine::VipIcons(apply.playerVip));
    // A single answer goes out as a list of one id. Agreeing passes through the check for free
    // places, while refusing needs none and is sent directly.
    bindEvent(row.btn_agree, [this, id = apply.playerId] { agree({id}); });
    bindEvent(row.btn_refuse, [id = apply.playerId] { GuildController::get().sendRefuseGuildApply({id}); });
}

void GuildMemberView::agree(const std::vector<std::string>& playerIds) {
    if (freePlaces() <= 0) {
        tellMember(text::GuildFull);
        return;
    }
    GuildController::get().sendAgreeGuildApply(playerIds);
}

void GuildMemberView::agreeAll() {
    // Read once, since nobody joins before the server answers; the ids taken so far stand for the
    // places used up. With 3 free places and 5 applications, the first three in list order go into
    // the request.
    const int free = freePlaces();
    std::vector<std::string> taken;
    for (const GuildApplyVo& apply : _applies) {
        if (countOf(taken) < free) {
            taken.push_back(apply.playerId);
        } else {
            tellMember(text::GuildFull);
        }
    }
    GuildController::get().sendAgreeGuildApply(taken);
}

// Works from the copy that the rows were drawn from, so it refuses the applications on display.
void GuildMemberView::refuseAll() {
    std::vector<std::string> ids;
    for (const GuildApplyVo& apply : _applies) ids.push_back(apply.playerId);
    GuildController::get().sendRefuseGuildApply(ids);
}

void GuildMemberView::flipAutoAccept() {
    // Changes only the local choice and its tick, so flipping twice leaves nothing to send.
    _autoAccept = !_autoAccept;
    _ui.applyListPopup.btn_checkbox.check->setVisible(_autoAccept);
}

void GuildMemberView::closeApplications() {
    hidePropPanel(_ui.applyListPopup);
    sendAutoAcceptChoice();
}

void GuildMemberView::sendAutoAcceptChoice() const {
    // Only a difference from the model is sent: opened ticked and closed unticked sends 0, while
    // an unchanged tick sends nothing.
    if (_autoAccept != memberModel().autoReceiveHighPlayer) {
        GuildController::get().sendChangeGuildOption(OPTION_AUTO_ACCEPT, _autoAccept ? 1 : 0);
    }
}
