/*
 * Shows a button for each kind of notice when its global event arrives, and opens the matching
 * view or prompt when it is clicked. showNotice() switches a button and its blinking light
 * together, and bindNotice() adds the hiding on a click. What a click needs to know is kept from
 * the event until then, in _guildInviteInfo or in a parameter on the button itself. The friends
 * button is always bound here too, and its two marks follow the red-dot checks in
 * refreshFriendTags().
 */
#include "zelgame/hud/view/chat/NoticeButtons.h"

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "params/hud.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/rich/Markup.h"
#include "texts/common.h"
#include "zelgame/convoy/ConvoyEvents.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/FriendEvents.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/PetDungeonEvents.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr auto NOTICE_KIND_PARAM = "type";
constexpr int RECOMMEND_EVERY_LEVELS = 5;
constexpr int MAIL_EFFECT = 70098;
constexpr float MAIL_BOB = 10;
constexpr double MAIL_BOB_SECONDS = 0.8;

// The old blink is stopped even when showing, because a notice can arrive while its button is
// already blinking and a second endless action would run beside the first.
void showNotice(const layout::HudNoticeButton& button, bool visible) {
    button->setVisible(visible);
    button.imgLight->stopAllActions();
    if (visible) button.imgLight->runAction(engine::action::repeatForever(UIUtil::getBlinkAction()));
}

// True only at every fifth level above the configured one, while the friend list has room: with a
// configured level of 20, level 25 passes, but 20 and 27 do not.
bool wantsMoreFriends() {
    const int level = MainPlayData::get().level;
    return level % RECOMMEND_EVERY_LEVELS == 0 && level > ConfigManager::getSystemParam(param::FriendRecommendLevel) &&
           FriendController::getModel().getFriendCount() < ConfigManager::getSystemParam(param::FriendNumberMax);
}

}  // namespace

NoticeButtons::NoticeButtons(const layout::Hudbottommiddle& ui) : HudPart(ui.wtBtns), _ui(ui) {
    watchInvitations();
    watchFriends();
    watchActivities();
}

void NoticeButtons::bindNotice(const layout::HudNoticeButton& button, Callback<> open) {
    // The button is captured by value, so the handler does not depend on the caller's reference.
    // It is hidden before open() runs, so a notice raised by open() itself would stay visible.
    bindEvent(button, [button, open] {
        showNotice(button, false);
        open();
    });
}

void NoticeButtons::watchInvitations() {
    bindNotice(_ui.wtBtns.invite, {*this, [] { DupMainController::get().openDupMultiApplyList(); }});
    addGlobalEventHandler<Event::ShowDupMultiInvite>([this] { showNotice(_ui.wtBtns.invite, true); });

    bindNotice(_ui.wtBtns.btnGuildInvite, {this, &NoticeButtons::askToJoinGuild});
    addGlobalEventHandler<Event::ShowGuildInvite>([this](const Event::ShowGuildInvite& invitation) {
        // A newer invitation replaces one not yet opened; the button leads to the last one only.
        _guildInviteInfo = invitation;
        showNotice(_ui.wtBtns.btnGuildInvite, true);
    });
}

void NoticeButtons::askToJoinGuild() {
    // Copies the invitation, so that one arriving while the prompt is open cannot change which
    // guild the player agrees to join.
    const auto agree = [invitation = _guildInviteInfo] {
        GuildController::get().sendAgreeGuildInvite(invitation.guild_id, invitation.id);
    };
    // The names are escaped because the prompt's text is read as markup, and a name could contain
    // some.
    TipController::get().showConfirm("",
                                     lang(text::GuildInviteAsk, zel::escapeMarkup(_guildInviteInfo.invite_name),
                                          zel::escapeMarkup(_guildInviteInfo.guild_name)),
                                     {*this, agree}, {}, {.waitsItsTurn = true});
}

void NoticeButtons::watchFriends() {
    bindEvent(_ui.friends, [] { FriendController::get().openEnter(); });
    addGlobalEventHandler<Event::FriendFlagValueChange>(&NoticeButtons::refreshFriendTags);

    bindNotice(_ui.wtBtns.btnFriendApply, {*this, [] { FriendController::get().openFriendApplyView(); }});
    // A click hides the button though applications may remain; the next one added or removed shows
    // it again while the count is above 0.
    const auto showApplications = [this] {
        showNotice(_ui.wtBtns.btnFriendApply, FriendController::getModel().getApplyCount() > 0);
    };
    addGlobalEventHandler<Event::FriendApplyAdd, Event::FriendApplyRemove>([this, showApplications] {
        showApplications();
        refreshFriendTags();
    });
    // The lists of the entry may have come before the HUD was there to hear of them.
    showApplications();

    bindNotice(_ui.wtBtns.btnFriendRecommend, {*this, [] { FriendController::get().openFriendAddView(); }});
    addGlobalEventHandler<Event::FriendRecommentTip>([this] {
        if (wantsMoreFriends()) showNotice(_ui.wtBtns.btnFriendRecommend, true);
    });
}

void NoticeButtons::watchActivities() {
    using ConvoyConst::NoticeType;
    // The braced list holds copies that end with the loop, so the handler must capture the button
    // by value. It reads the kind at the click, and so reports the latest notice put on that
    // button.
    for (const auto& button : {_ui.wtBtns.btnHelp, _ui.wtBtns.btnRob}) {
        const auto showResult = [button] {
            fireGlobalEvent(Event::ShowConvoyResult{static_cast<NoticeType>(button->getIntParam(NOTICE_KIND_PARAM))});
        };
        bindNotice(button, {*this, showResult});
    }
    addGlobalEventHandler<Event::ShowConvoyNotice>([this](const Event::ShowConvoyNotice& notice) {
        // The two Protect kinds go to the help button, every other kind to btnRob.
        const bool isCall = notice.type == NoticeType::Protect || notice.type == NoticeType::ProtectOverTime;
        const auto& button = isCall ? _ui.wtBtns.btnHelp : _ui.wtBtns.btnRob;
        button->setIntParam(NOTICE_KIND_PARAM, static_cast<int>(notice.type));
        showNotice(button, true);
    });

    // Bound without bindNotice(), since a click should only end the blinking: the button stays
    // until an event finds the automatic fight over. An event during the fight starts the blinking
    // again.
    bindEvent(_ui.wtBtns.btnBreak, [this] {
        PetDungeonController::get().openAutoView();
        _ui.wtBtns.btnBreak.imgLight->stopAllActions();
    });
    addGlobalEventHandler<Event::UpdatePetDungeonFightState>(
        [this] { showNotice(_ui.wtBtns.btnBreak, PetDungeonController::getModel().isAutoFighting()); });
}

void NoticeButtons::refreshFriendTags() {
    using namespace engine::action;
    _ui.friends.friendTag->setVisible(FriendDefine::friendInfoUIRedDot());
    const auto& mail = _ui.friends.mailTag;
    const bool hasMail = FriendDefine::memberInfoUIRedDot();
    // Without a change nothing may be started, or each refresh would add another effect and
    // another bobbing action to the mark.
    if (hasMail == mail->isVisible()) return;
    mail->setVisible(hasMail);
    if (hasMail) {
        UIUtil::addEffect(mail, MAIL_EFFECT);
        mail->runAction(repeatForever(
            sequence({moveBy(MAIL_BOB_SECONDS, {0, MAIL_BOB}), moveBy(MAIL_BOB_SECONDS, {0, -MAIL_BOB})})));
    } else {
        // The bobbing can stop partway, up to 10 off its place. Since moveBy is relative, the mark
        // would start its next bobbing from there if its alignment were not reset.
        mail->stopAllActions();
        mail->resetAlignment();
        UIUtil::removeEffect(mail, MAIL_EFFECT);
    }
}
