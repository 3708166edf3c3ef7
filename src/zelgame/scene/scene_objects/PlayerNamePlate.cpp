/*
 * Writes a player's name, guild, badges and tags into the title part. watch hooks the private
 * handlers to the value object, and PlayerSo calls the show methods to fill in a title it has just
 * built or wants refreshed. No title is kept here: each method looks it up when it runs, so an
 * event that arrives while there is none changes nothing, and the next refresh reads the current
 * values.
 */
#include "zelgame/scene/scene_objects/PlayerNamePlate.h"

#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/PlayerSo.h"

// Meant to be called once, as PlayerSo does from init; it only adds listeners and does not check
// for earlier ones.
void PlayerNamePlate::watch() {
    using namespace ObjectEvent;
    PlayerVo& vo = *_so.getVo();
    vo.addEventListener<ShieldChange>(this, &PlayerNamePlate::onShieldChange);
    vo.addEventListener<NameChange>(this, &PlayerNamePlate::onNameChange);
    // Setting the name again works out its colour.
    vo.addEventListener<PinkTimeChange>(this, &PlayerNamePlate::onNameChange);
    vo.addEventListener<GuildInfoChange>(this, &PlayerNamePlate::onGuildInfoChange);
    vo.addEventListener<FameTitleChange>(this, &PlayerNamePlate::onFameTitleChange);
    vo.addEventListener<BossOwnChange>(this, &PlayerNamePlate::showBossOwnTag);
    vo.addEventListener<ConvoyRobTagChange>(this, &PlayerNamePlate::showConvoyRobTag);
    vo.addEventListener<FlyupTimesChange>(this, &PlayerNamePlate::onFlyupChange);
}

void PlayerNamePlate::showNames() {
    onNameChange();
    const PlayerVo& vo = *_so.getVo();
    const auto title = FigureUtil::titleOf(_so);
    // Adds or rewrites the guild line but does not remove one. Unlike onGuildInfoChange, it also
    // serves the main player.
    if (title && !isNoId(vo.getGuildId())) title->updateGuildName(vo.getGuildName(), vo.getGuildPosition());
}

void PlayerNamePlate::showBadges() {
    onFameTitleChange();
    onShieldChange();
    onFlyupChange();
}

void PlayerNamePlate::showBossOwnTag() {
    const auto title = FigureUtil::titleOf(_so);
    if (!title) return;
    // Only whether the list has entries matters here, not which ones.
    if (_so.getVo()->getBossOwnList().empty()) {
        title->removeBossOwnTag();
    } else {
        title->updateBossOwnTag();
    }
}

void PlayerNamePlate::showConvoyRobTag() {
    if (const auto title = FigureUtil::titleOf(_so)) title->updateConvoyRobTag(_so.getVo()->getConvoyRobTag());
}

void PlayerNamePlate::onNameChange() {
    if (const auto title = FigureUtil::titleOf(_so)) title->updateName(_so.getVo()->getName());
}

void PlayerNamePlate::onGuildInfoChange() {
    const auto title = FigureUtil::titleOf(_so);
    // The main player's guild line follows the guild model.
    if (!title || _so.isMainPlayerType()) return;
    const PlayerVo& vo = *_so.getVo();
    // Leaving a guild shows as an unset id, and the line must be taken away here, since showNames
    // would leave the old one standing.
    if (isNoId(vo.getGuildId())) {
        title->removeGuildName();
    } else {
        title->updateGuildName(vo.getGuildName(), vo.getGuildPosition());
    }
}

void PlayerNamePlate::onShieldChange() {
    FigureUtil::showShield(_so);
}

void PlayerNamePlate::onFameTitleChange() {
    if (const auto title = FigureUtil::titleOf(_so)) title->updateFameTitle(_so.getVo()->getFameTitleId());
}

void PlayerNamePlate::onFlyupChange() {
    if (const auto title = FigureUtil::titleOf(_so)) title->updatePlayerFlyupIcon(_so.getVo()->getFlyupTimes());
}
