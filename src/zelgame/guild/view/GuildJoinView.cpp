/*
 * Fills the guild's info page from GuildModel and connects its buttons to other windows, to travel
 * home and back, and to two edit panels. Opening sends requests for guild data, then draws at once
 * from what the model already holds; global events later redraw just the parts they concern. While
 * the page shows, a repeating timer asks the controller for a refresh. Both edit panels remember
 * the last text within the limit, put it back when the input grows too long, and send only after
 * their own checks.
 */
#include "zelgame/guild/view/GuildJoinView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/managers/SystemParam.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Utility.h"
#include "params/guild.h"
#include "schema/guild.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/guild/view/GuildCreatePopup.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/tip/TipController.h"

namespace {

/// The shop's tab of the guild's own currency.
constexpr int SHOP_TAB_GUILD_DONATE = 7;

GuildModel& joinModel() {
    return GuildController::getModel();
}

void tellJoin(int textId) {
    TipController::get().showMsgOnNode(lang(textId));
}

}  // namespace

void GuildJoinView::onCreate() {
    // The edit panels start hidden and are shown on demand; onRenamed relies on this visibility to
    // know whether there is a panel to close.
    _ui.editbox->setVisible(false);
    _ui.editboxChangeName->setVisible(false);
    _ui.guildDetail->setText(lang(text::GuildDetail));
    UIUtil::setRedDocVisible(_ui.functionPanel.wtName7, false);
}

void GuildJoinView::bindAllEvents() {
    GuildController& guild = GuildController::get();
    bindEvent(_ui.guildinfo.nameBanner.btn_editguildname, &GuildJoinView::openRename);
    bindEvent(_ui.Notice.btn_editnotice, &GuildJoinView::openBulletin);
    bindEvent(_ui.btn_gohome, &GuildJoinView::onGoHome);
    // Capturing guild by reference binds to the controller itself and not to the local name, so
    // these handlers stay valid after this method returns, for as long as the controller exists.
    bindEvent(_ui.functionPanel.wtName1.btn_donate, [&guild] { guild.openGuildDonateView(); });
    bindEvent(_ui.functionPanel.wtName4.btn_warehouse, [&guild] { guild.openGuildWareHouse(); });
    bindEvent(_ui.functionPanel.wtName5.btn_guildwar, [] { PetGuildWarController::get().openEnter(); });
    bindEvent(_ui.functionPanel.wtName6.btn_guildshop, [] { ShopController::get().openEnter(SHOP_TAB_GUILD_DONATE); });
    bindEvent(_ui.functionPanel.wtName8.btn_guildpet, [&guild] { guild.openEnterBossView(); });
    bindEvent(_ui.functionPanel.wtName2.btn_guildgift, [] { game().ui().open("GuildWelfareView"); });
    bindEvent(_ui.functionPanel.wtName3.btn_guilddig, [&guild] { guild.openGuildBoxView(); });
    bindEvent(_ui.functionPanel.wtName7.btnAreaGift, [] { AreaWarController::get().openEnter(); });

    bindEvent(_ui.editbox.edContent, zel::TextChanged, &GuildJoinView::onBulletinChanged);
    bindEvent(_ui.editbox.popupbo, &GuildJoinView::confirmBulletin);
    bindEvent(_ui.editbox.btn_close, [this] { hidePropPanel(_ui.editbox); });
    bindEvent(_ui.editboxChangeName.edContent, zel::TextChanged, &GuildJoinView::onRenameChanged);
    bindEvent(_ui.editboxChangeName.popupbo, &GuildJoinView::confirmRename);
    bindEvent(_ui.editboxChangeName.btn_close, [this] { hidePropPanel(_ui.editboxChangeName); });
}

void GuildJoinView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&GuildJoinView::onFlagChange);
    addGlobalEventHandler<Event::SelfGuildInfoChange>(&GuildJoinView::showGuild);
    // Three events share one handler because the dot is worked out anew each time and does not
    // depend on which of them came.
    addGlobalEventHandler<Event::GuildWareHouseApplyListChange, Event::GuildWareHouseChange,
                          Event::GuildWareHouseCheckTimeChange>(&GuildJoinView::refreshWarehouseDot);
    addGlobalEventHandler<Event::GuildWareHouseCapacityChange>(&GuildJoinView::refreshFullMark);
    addGlobalEventHandler<Event::GuildPlayerBoxStateChange>(&GuildJoinView::refreshDigDot);
    addGlobalEventHandler<Event::UpdateAreaWarWelfareRedDot>(&GuildJoinView::refreshAreaGiftDot);
    addGlobalEventHandler<Event::GuildReName>(&GuildJoinView::onRenamed);
}

void GuildJoinView::active() {
    // The requests only ask for newer data. The draws below do not wait for it, and
    // SelfGuildInfoChange and GuildWareHouseCapacityChange redraw their parts later.
    GuildController::get().sendGuildInfo();
    GuildController::get().sendGuildWarehouseCapacity();
    // The label must follow the same test as onGoHome, since one button serves both directions.
    _ui.btn_gohome->setText(lang(MapTypeUtil::isInGuildHome() ? text::GuildLeaveHome : text::GuildGoHome));
    refreshDigDot();
    showGuild();
    refreshWarehouseDot();
    refreshAreaGiftDot();
    refreshFullMark();
}

void GuildJoinView::onShow() {
    View::onShow();
    // Ending the old timer first keeps a repeated onShow from overwriting its id and leaving it
    // running beside the new one.
    killTimer(_refreshTimer);
    _refreshTimer = setTimer(REFRESH_SECONDS, [] { GuildController::get().refreshGuildView(); });
}

void GuildJoinView::onHide() {
    View::onHide();
    killTimer(_refreshTimer);
}

void GuildJoinView::showGuild() {
    const GuildVo& guild = joinModel().getMyGuildInfo();
    // The one test decides both edit buttons, so the notice and the name are open to editing for
    // the same player.
    const bool isMaster = joinModel().isSelfNamedMaster();
    _ui.Notice.btn_editnotice->setVisible(isMaster);
    _ui.guildinfo.nameBanner.btn_editguildname->setVisible(isMaster);
    _ui.Notice.content->setText(guild.bulletin);
    _ui.guildinfo.name->setText(guild.name);
    _ui.guildinfo.nameBanner.topGuildName->setText(guild.name);
    _ui.guildinfo.level->setText(guild.level);
    _ui.guildinfo.masterName->setText(guild.masterName);
    _ui.guildinfo.rank->setText(guild.rank);
    refreshWelfareDot();
    drawMembersAndFund(guild.level);
}

void GuildJoinView::drawMembersAndFund(int level) {
    // Without a row for the level the labels keep what they show.
    if (!GuildModel::getGuildMaxMemberInfo(level)) return;
    const GuildVo& guild = joinModel().getMyGuildInfo();
    _ui.guildinfo.member->setText(fmt::format("{}/{}", guild.memberNum, GuildModel::getGuildMaxMemberNum(level)));
    // The target is read from the row of the next level: a fund of 300 against a next row asking
    // 500 shows as "300/500". At the top level there is no such row, and a text takes the number's
    // place.
    const auto next = GuildModel::getGuildMaxMemberInfo(level + 1);
    const std::string target = next ? std::to_string(next->donate) : lang(text::GuildAtTopLevel);
    _ui.guildinfo.money->setText(fmt::format("{}/{}", guild.fund, target));
}

void GuildJoinView::onFlagChange(const Event::GuildFlagValueChange& change) {
    // Changes of other flags do not touch the welfare dot.
    if (change.flagType == GuildDefine::GUILD_FLAG_REWARD) refreshWelfareDot();
}

void GuildJoinView::refreshWelfareDot() {
    UIUtil::setRedDocVisible(_ui.functionPanel.wtName2, joinModel().getFlagValue(GuildDefine::GUILD_FLAG_REWARD) == 1);
}

void GuildJoinView::refreshDigDot() {
    GuildModel& guild = joinModel();
    // Until the player's box data is there, the dot shows and the data is asked for.
    // GuildPlayerBoxStateChange leads back here, where the real state then decides.
    bool show = true;
    if (!guild.guildPlayerBox) {
        GuildController::get().sendPlayerBox();
    } else {
        // When the usual dot is to be ignored, only an award waiting in the box list still lights
        // it.
        show = guild.isNeedIgnoreRedDot() ? guild.isHaveBoxListAward() : guild.isGuildDipRed();
    }
    UIUtil::setRedDocVisible(_ui.functionPanel.wtName3, show);
    // This page hears the event as well, through onFlagChange. That handler redraws at most the
    // welfare dot and does not come back here, so there is no loop.
    fireGlobalEvent(Event::GuildFlagValueChange{});
}

void GuildJoinView::refreshWarehouseDot() {
    UIUtil::setRedDocVisible(_ui.functionPanel.wtName4.btn_warehouse, GuildDefine::guildWareHouseRedDot());
}

void GuildJoinView::refreshAreaGiftDot() {
    UIUtil::setRedDocVisible(_ui.functionPanel.wtName7, AreaWarController::get().isCanGetWelfare());
}

void GuildJoinView::refreshFullMark() {
    // The mark also stays on if the count goes past the maximum.
    _ui.functionPanel.wtName4.btn_warehouse.imgFullTag->setVisible(joinModel().getGuildWareHouseCapacity() >=
                                                                   GuildDefine::GUILD_WAREHOUSE_MAXNUM());
}

void GuildJoinView::onGoHome() {
    GuildController& guild = GuildController::get();
    // Leaving the home map keeps this window open, while entering it closes the guild window as
    // well.
    if (MapTypeUtil::isInGuildHome()) {
        guild.sendGuildLeavemap();
        return;
    }
    guild.sendGuildEntermap();
    guild.closeGuildView();
}

void GuildJoinView::openBulletin() {
    // Level 2 is refused and level 3 passes. The test comes before anything is shown, so a refusal
    // leaves only the tip.
    if (joinModel().getMyGuildLevel() < EDIT_LEVEL) {
        tellJoin(text::GuildBulletinNeedsLevel3);
        return;
    }
    _ui.editbox.remainNumber->setText(lang(text::GuildCharactersLeft, GuildDefine::GuildBulletinMaxNumber));
    showPropPanel(_ui.editbox, {.color = UIDefine::UI_MASK_COLOR, .keep = true});
    // The panel opens empty and not with the current bulletin. The remembered text is cleared
    // before the box, so a draft from an earlier opening cannot return through onBulletinChanged.
    _acceptedBulletin.clear();
    _ui.editbox.edContent->setText("");
}

void GuildJoinView::onBulletinChanged() {
    // Negative when the text is too long: with a limit of 50, a text of 53 characters gives -3.
    int free =
        GuildDefine::GuildBulletinMaxNumber - utility::GetStringWordNum(_ui.editbox.edContent->getText()).characters;
    if (free < 0) {
        free = 0;
        _ui.editbox.edContent->setText(_acceptedBulletin);
    }
    // Read back from the box after a possible restore, so the remembered text matches what the box
    // holds and not the rejected input.
    _acceptedBulletin = _ui.editbox.edContent->getText();
    _ui.editbox.remainNumber->setText(lang(text::GuildCharactersLeft, free));
}

void GuildJoinView::confirmBulletin() {
    const std::string bulletin = _ui.editbox.edContent->getText();
    if (bulletin.empty()) {
        tellJoin(text::GuildBulletinEmpty);
        return;
    }
    GuildController::get().sendChangeGuildNotice(bulletin);
    // The panel closes right after sending, unlike the rename panel, which waits for its result.
    hidePropPanel(_ui.editbox);
}

void GuildJoinView::openRename() {
    const bool isFree = joinModel().getIsRenameFree();
    // A free rename lifts the level rule as well as the price: a level 1 guild with one gets the
    // panel, a level 2 guild without one gets the tip.
    if (joinModel().getMyGuildLevel() < EDIT_LEVEL && !isFree) {
        tellJoin(text::GuildRenameNeedsLevel3);
        return;
    }
    const auto& panel = _ui.editboxChangeName;
    showPropPanel(panel, {.color = UIDefine::UI_MASK_COLOR, .keep = true});
    _acceptedName.clear();
    panel.edContent->setText("");
    // The price with its icon and the free text exclude each other. Both sides are set on each
    // opening, because the panel keeps the visibility of the last one.
    panel.renameYBIcon->setVisible(!isFree);
    panel.changeNameMoney->setVisible(!isFree);
    panel.changeNameMoney->setText(ConfigManager::getSystemParam(param::GuildRenameGold));
    panel.noNeedYB->setVisible(isFree);
    panel.noNeedYB->setText(lang(text::FreeThisTime));
}

void GuildJoinView::onRenameChanged() {
    const auto& input = _ui.editboxChangeName.edContent;
    if (utility::GetStringWordNum(input->getText()).characters > GuildDefine::GuildNameMaxNumber) {
        // The last accepted name returns whole instead of the new text being cut. The line after
        // the check then remembers whatever the box holds, restored or new.
        input->setText(_acceptedName);
    }
    _acceptedName = input->getText();
}

void GuildJoinView::confirmRename() {
    const std::string name = _ui.editboxChangeName.edContent->getText();
    // The same check as in founding a guild, so both paths accept the same names. A refusal keeps
    // the panel and the typed name.
    if (const auto refusal = refuseGuildName(name)) {
        TipController::get().showMsgOnNode(*refusal);
        return;
    }
    // The panel stays open here; onRenamed closes it once the result is in.
    GuildController::get().sendRename(name);
}

void GuildJoinView::onRenamed() {
    // Only a result of 0 closes the panel; with another the typed name stays for a new try. The
    // visibility test covers an event that arrives when the panel is already closed.
    if (joinModel().renameResult == 0 && _ui.editboxChangeName->isVisible()) hidePropPanel(_ui.editboxChangeName);
}
