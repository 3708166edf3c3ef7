/*
 * Shows the potions and buff rows of the player and the pet, with the guild's buff beside the
 * player's row, and opens the matching list or detail view on a tap. The constructor ties taps and
 * global events to their handlers, and refresh draws everything in one go. The data is read afresh
 * from the shared player, pet and guild models on each call, so the only value kept here is the
 * row's first x. The guild counts twice: it widens the player's strip and decides where the row
 * starts.
 */
#include "zelgame/hud/view/status/StatusBuffs.h"

#include "platform/base/Numbers.h"
#include "zelgame/buffList/BuffListController.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/hud/view/status/BuffIconRow.h"

namespace {

using HudDefine::BuffType;

constexpr int PLAYER_POTION_BUFF = 9001;
constexpr int PET_POTION_BUFF = 9002;
constexpr int GUILD_BUFF_BASE = 4000;

/// With more than these, a row has its "more" button and a background of a fixed width.
constexpr int FEW_BUFFS = 2;
constexpr float ICON_PITCH = 28;
constexpr float PLAYER_STRIP_START = 30;
constexpr float PLAYER_STRIP_FULL = 150;
constexpr float PET_STRIP_START = 32;
constexpr float PET_STRIP_FULL = 115;

const GuildModel& ownGuild() {
    return ModelManager::getModel<GuildModel>();
}

// The id is the base plus the guild's level, so level 3 gives 4003.
int guildBuffId() {
    return GUILD_BUFF_BASE + ownGuild().getMyGuildLevel();
}

// An empty potion is grey and has no cooldown sweep, even if a cooldown is still set. Otherwise
// the sweep jumps to 100 before it runs down to 0, so each call starts it from full.
void showPotion(const layout::HudPotion& potion, std::int64_t remaining, int cooldown) {
    potion.icon->setGrayEnabled(remaining <= 0);
    const bool isCooling = remaining > 0 && cooldown > 0;
    potion.cd->jumpToValue(isCooling ? 100 : 0);
    if (isCooling) potion.cd->animateTo(0, cooldown);
}

// Up to two icons the strip grows by one pitch each: from a start of 30, two icons give 30 + 28 *
// 2 = 86. A third brings the "more" button and the fixed width.
void fitStrip(Ptr<zel::Widget> strip, Ptr<zel::Widget> more, int count, float start, float full) {
    more->setVisible(count > FEW_BUFFS);
    strip->setWidth(count > FEW_BUFFS ? full : start + ICON_PITCH * static_cast<float>(count));
}

}  // namespace

// The row's x is read here, before refreshGuildBuff can move it, since that is the place it
// returns to when the guild's icon shows.
StatusBuffs::StatusBuffs(const layout::Hudtopleft::ConPanel& ui)
    : HudPart(ui), _ui(ui), _buffListX(ui.buffList->getPositionX()) {
    // Only the row is captured; the buffs are fetched inside, so a tap opens the list as it is at
    // that moment.
    const auto openOwn = [row = ui.buffList] {
        BuffIconRow::openList(row, MainPlayData::get().getBuffList(), BuffType::SelfBuffList);
    };
    const auto openPets = [row = ui.girls_panel.petbufflist] {
        BuffIconRow::openList(row, MainPetData::get().getBuffList(), BuffType::PetBuffList);
    };
    bindEvent(ui.buffList, openOwn);
    bindEvent(ui.btnMore, openOwn);
    bindEvent(ui.girls_panel.petbufflist, openPets);
    bindEvent(ui.girls_panel.btnPetBuffMore, openPets);
    bindEvent(ui.imgGuildBuff, [icon = ui.imgGuildBuff] {
        BuffListController::get().openGuildBuffView(guildBuffId(), icon->getDerivedPosition());
    });
    bindEvent(ui.imgPlayerHpPotion, [icon = ui.imgPlayerHpPotion] {
        BuffListController::get().openNotBuffView(PLAYER_POTION_BUFF, MainPlayData::get().playerBloodRemainCapcity,
                                                  icon->getDerivedPosition());
    });
    bindEvent(ui.girls_panel.imgPetHpPotion, [icon = ui.girls_panel.imgPetHpPotion] {
        BuffListController::get().openNotBuffView(PET_POTION_BUFF, MainPlayData::get().petBloodRemainCapcity,
                                                  icon->getDerivedPosition());
    });

    // Guild changes come here too, because having a guild alters the strip's width as well as the
    // icon.
    addGlobalEventHandler<Event::MainPlayerBuffInit, Event::MainPlayerBuffAdd, Event::MainPlayerBuffRemove,
                          Event::SelfGuildInfoChange>(&StatusBuffs::refreshPlayerBuffs);
    addGlobalEventHandler<Event::MainPetBuffInit, Event::MainPetBuffAdd, Event::MainPetBuffRemove>(
        &StatusBuffs::refreshPetBuffs);
    addGlobalEventHandler<Event::PlayerBloodBagChange>(&StatusBuffs::refreshPlayerPotion);
    addGlobalEventHandler<Event::PetBloodBagChange>(&StatusBuffs::refreshPetPotion);
}

void StatusBuffs::refresh() {
    refreshPlayerPotion();
    refreshPetPotion();
    refreshPlayerBuffs();
    refreshPetBuffs();
}

void StatusBuffs::refreshPlayerPotion() {
    const MainPlayData& player = MainPlayData::get();
    showPotion(_ui.imgPlayerHpPotion, player.playerBloodRemainCapcity, player.playerBloodCd);
}

void StatusBuffs::refreshPetPotion() {
    const MainPlayData& player = MainPlayData::get();
    showPotion(_ui.girls_panel.imgPetHpPotion, player.petBloodRemainCapcity, player.petBloodCd);
}

void StatusBuffs::refreshPlayerBuffs() {
    const int iconed = BuffIconRow::show(_ui.buffList, MainPlayData::get().getBuffList(), BuffType::SelfBuffList);
    // The guild's icon takes one pitch of the same strip: the start becomes 30 + 28 = 58, and two
    // buffs then make it 114 wide.
    const float start = PLAYER_STRIP_START + (ownGuild().getHasGuild() ? ICON_PITCH : 0);
    fitStrip(_ui.imgBuffBgL, _ui.btnMore, iconed, start, PLAYER_STRIP_FULL);
    refreshGuildBuff();
}

void StatusBuffs::refreshPetBuffs() {
    const auto& panel = _ui.girls_panel;
    const int iconed = BuffIconRow::show(panel.petbufflist, MainPetData::get().getBuffList(), BuffType::PetBuffList);
    fitStrip(panel.petbuffbg, panel.btnPetBuffMore, iconed, PET_STRIP_START, PET_STRIP_FULL);
}

void StatusBuffs::refreshGuildBuff() {
    const auto& icon = _ui.imgGuildBuff;
    if (!ownGuild().getHasGuild()) {
        icon->setVisible(false);
        // Without a guild the row closes the gap, starting half the icon's width left of the
        // icon's x: an icon at 100 that is 24 wide puts it at 88.
        _ui.buffList->setPositionX(icon->getPositionX() - icon->getWidth() / 2);
    } else if (ownGuild().getMyGuildLevel() > 0) {
        // The picture depends on the level, so it is set anew before the icon is shown.
        icon->setPictureName(BuffIconRow::pictureOf(guildBuffId()));
        icon->setVisible(true);
        _ui.buffList->setPositionX(_buffListX);
    }
}
