/*
 * Turns the server's packets about the main player into changes of `MainPlayData`, and then tells
 * the scene, the tips or the event listeners. Entry into the game runs in stages: the base data
 * fills the record, the end data leads to `startGame`, and `completeEntry` marks the session
 * online and reports to the server that the scene was entered. Steps that have to wait are tied to
 * `_whileInGame`, which `backLogin` empties, so none of them reaches a player who has left.
 */
#include "zelgame/global/GlobalController.h"

#include <map>

#include "core/CoreEvents.h"
#include "core/GameHooks.h"
#include "core/managers/TimerManager.h"
#include "core/sdk/Sdk.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Guard.h"
#include "platform/base/Preferences.h"
#include "protocol/PlayerProtocol.h"
#include "texts/common.h"
#include "texts/login.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/BloodPool.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/CharacterEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/main/MainController.h"
#include "zelgame/main/OldPlayerExtDownloadUtil.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/TipController.h"

namespace {

/// How long a fall, or a rise from the dead, takes on the screen.
constexpr double DEATH_ANIMATION_SECONDS = 1.1;

// Opens the refill window for the pool unless the player has silenced it for today. The callers
// decide when a pool has just run dry.
void offerRefill(int poolType) {
    if (!BloodPool{poolType}.isSilencedToday()) BagController::get().openBagDrugUseView(poolType);
}

// Takes a fresh snapshot of the record at each call, so the platform gets the values of that
// moment.
PlatformPlayer describeForPlatform() {
    const MainPlayData& player = MainPlayData::get();
    return {.playerId = player.playerId,
            .playerName = player.playerName,
            .level = player.level,
            .vip = player.vip,
            .gold = player.gold,
            .fightValue = player.fight,
            .guildName = player.guildName,
            .playerCreateTime = player.playerCreateTime,
            .lastLevelUpTime = player.lastLevelUpTime};
}

// The platform hears of entry and level changes only when the login itself went through its SDK.
bool reportsToPlatform() {
    return Sdk::get().Info.getUserSdkInfo().isSdkLogin;
}

}  // namespace

// Fills the hooks through which the core asks about the game. The lambdas look the records up when
// they are called, so the answers follow the current state and not that of start-up.
void GlobalController::init() {
    BaseController::init();
    GameHooks& hooks = game().hooks();
    hooks.isEnterGame = {this, [] { return GameData::get().isEnterGame; }};
    // An undecided drama counts as none here, whereas `GameData` keeps the two apart.
    hooks.isShowCreatePlayerDrama = {this, [] { return GameData::get().isShowCreatePlayerDrama.value_or(false); }};
    hooks.isExamineCreateView = {this, [] { return GameData::get().isExamineCreateView(); }};
    hooks.getServerTime = {this, [] { return GameData::get().getServerTime(); }};
    hooks.getSession = {this, [] { return Ptr<PlatformSession>(&GameData::get()); }};
    hooks.getMainPlayerMapId = {this, [] { return MainPlayData::get().mapId; }};
    hooks.getMainPlayerName = {this, [] { return MainPlayData::get().playerName; }};
    hooks.getPlatformPlayer = {this, describeForPlatform};
}

void GlobalController::backLogin() {
    // A start, death or revival still waiting on a timer would otherwise play on the login screen.
    _whileInGame.dropCallbacks();
    MainPlayData::get().backLogin();
}

void GlobalController::onSCPlayerBasedata(const SC_PLAYER_BASEDATA& packet) {
    GameData::get().addLoginStep("onSCPlayerBasedata received:");
    // The record has to be filled before the platform is notified, as `describeForPlatform` reads
    // from it.
    MainPlayData::get().parseServerData(packet.data);
    if (reportsToPlatform()) Sdk::get().User.notifyEnterGame();
}

// Normally starts the game at once. For a session that asked for its ready-made player in review
// mode, the start waits until the resources for the player's dress, mount and map have been dealt
// with.
void GlobalController::onSCPlayerEnddata(const SC_PLAYER_ENDDATA&) {
    LoginController::get().stopAwaiting();
    GameData& session = GameData::get();
    if (!session.hasExamineCreate || !session.isExamineCreateView()) return startGame();
    const MainPlayData& player = MainPlayData::get();
    OldPlayerExtDownloadUtil::get().addOldPlayerExtDownload(player.dress, player.ride, player.mapId,
                                                            {_whileInGame, [this] { startGame(); }});
}

void GlobalController::startGame() {
    constexpr double FRESH_ENTRY_DELAY = 0.01;
    GameData& session = GameData::get();
    session.addLoginStep("onSCPlayerEnddata received:");
    // Read this before `completeEntry`, which overwrites the status with the online one.
    const bool isRelogin = session.loginStatus == GameConsts::LOGIN_STATUS_DISCONNECT;
    // The guard keeps a failing listener from stopping the entry halfway.
    guarded([&] { fireGlobalEvent(Event::GAME_START{isRelogin}); });
    if (isRelogin) {
        completeEntry(true);
    } else {
        // On a fresh entry the rest of this method runs before `completeEntry`; on a relogin it
        // runs after it.
        game().timer().delayCallback(FRESH_ENTRY_DELAY, {_whileInGame, [this] { completeEntry(false); }});
    }
    Sdk::get().Bugly.setUserId(session.account);
    Sdk::get().Push.setAccount(session.account);
    MainController::get().addAccelerateTimer();
}

// Second half of the entry: it closes a pending reconnect, sets the session online and lets the
// listeners build the scene before the server is told.
void GlobalController::completeEntry(bool isRelogin) {
    GameData& session = GameData::get();
    if (MainController::get().getIsReconnect()) {
        // The flag is cleared first, so this reconnect is handled once.
        MainController::get().setIsReconnect(false);
        game().reconnect();
        game().ui().close("DisconnectView");
    }
    // A connection that was lost during the delay is still to be resumed.
    if (session.connected) session.loginStatus = GameConsts::LOGIN_STATUS_ONLINE;
    // The order matters to listeners: the first scene is requested before the end of the entry is
    // announced. Each event has its own guard, so a failure in one still lets the other and the
    // packet below go out.
    guarded([&] { fireGlobalEvent(Event::REQUEST_FIRST_INIT_SCENE{isRelogin}); });
    guarded([&] { fireGlobalEvent(Event::EnterGameEnd{isRelogin}); });
    session.addLoginStep("reqPlayerEnterSuccess send:");
    sendNetMsg(CS_PLAYER_ENTER_SCENE_SUCC{});
}

void GlobalController::onSCSystemReset(const SC_SYSTEM_RESET&) {
    fireGlobalEvent(Event::SystemReset{});
    game().sysytemReset();
}

void GlobalController::onSCPlayerUpdateattr(const SC_PLAYER_UPDATEATTR& packet) {
    MainPlayData::get().updateDataByKey(packet.attrs);
}

void GlobalController::onSCPlayerUpdateStringAttr(const SC_PLAYER_UPDATE_STRING_ATTR& packet) {
    MainPlayData::get().updateDataByKey(packet.attrs);
}

void GlobalController::onSCPlayerUpdate64Attr(const SC_PLAYER_UPDATE64_ATTR& packet) {
    MainPlayData::get().updateDataByKey(packet.attrs);
}

void GlobalController::onSCPlayerExp(const SC_PLAYER_EXP& packet) {
    // The gain is this packet's: what hears the experience change now shows it, and a later change of the amount
    // held (an attribute update after a level reached by other means) shows none.
    MainPlayData::get().addExp = packet.gain;
    // Both values travel in one list, so the update event fires after both are stored. `addExp`
    // has to be set around this call; the collected report of `MainPlayData` comes later from a
    // timer and finds it back at 0.
    MainPlayData::get().updateDataByKey(
        {{AttributeConsts::UPDATE_EXP, packet.exp}, {AttributeConsts::UPDATE_FLYUP_LEVEL_EXP, packet.flyup_exp}});
    MainPlayData::get().addExp = 0;
    TipController::get().showBottomRight(packet.gain, TipDefine::BottomRightType::Exp);
    DupMainController::get().onSCDupExpCharacter(packet.source, packet.gain);
}

void GlobalController::onSCPlayerLevelup(const SC_PLAYER_LEVELUP& packet) {
    // The level and the experience it needs change together, so no listener of the update event
    // sees a new level with the old maximum.
    MainPlayData::get().updateDataByKey(
        {{AttributeConsts::UPDATE_LEVEL, packet.level}, {AttributeConsts::UPDATE_MAX_EXP, packet.max_exp}});
    if (reportsToPlatform()) Sdk::get().User.notifyLevelChange();
}

void GlobalController::onSCPlayerBuffdata(const SC_PLAYER_BUFFDATA& packet) {
    // The record changes before the scene in all four buff handlers, so scene code that looks a
    // buff up in the record finds the new state.
    MainPlayData::get().initBuffList(packet.buffs);
    SceneController::get().onInitMainPlayerBuff(packet.buffs);
}

void GlobalController::onSCPlayerAddbuff(const SC_PLAYER_ADDBUFF& packet) {
    MainPlayData::get().addBuff(packet.buff);
    SceneController::get().onAddMainPlayerBuff(packet.buff);
}

void GlobalController::onSCPlayerUpdatebuff(const SC_PLAYER_UPDATEBUFF& packet) {
    MainPlayData::get().updateBuff(packet.buff);
    SceneController::get().onUpdateMainPlayerBuff(packet.buff);
}

void GlobalController::onSCPlayerRemovebuff(const SC_PLAYER_REMOVEBUFF& packet) {
    MainPlayData::get().removeBuff(packet.buff_id);
    SceneController::get().onRemoveMainPlayerBuff(packet.buff_id);
}

void GlobalController::onSCPlayerDead(const SC_PLAYER_DEAD& packet) {
    // This comes before the dungeon check, so the health drops to 0 there too, while the died flag
    // and the event below are left out.
    MainPlayData::get().updateDataByKey({{AttributeConsts::UPDATE_HP, 0}});
    // A dungeon for one deals with the death itself.
    if (MapTypeUtil::isInDup() && !MapTypeUtil::isInMulDup()) return;
    // The flag is set at once; the event waits 1.1 seconds for the fall to finish.
    MainPlayData::get().setServerIsDied(true);
    // The values are copied because the event is fired after this handler has returned. An
    // attacker without a name gets two spaces in its place.
    const Event::MainPlayerDead death{.attackerId = packet.attacker_id,
                                      .attackerName = packet.attacker_name.empty() ? "  " : packet.attacker_name,
                                      .deadType = packet.dead_type,
                                      .fightDiff = packet.fight_diff,
                                      .reliveTime = packet.relive_time,
                                      .reliveCount = packet.relive_count};
    game().timerManager().delayToTime({_whileInGame, [death] { fireGlobalEvent(death); }}, DEATH_ANIMATION_SECONDS);
}

// Revives at once, except for type 2. There the effect shows after 0.8 seconds and the player
// rises after 1.1, so the effect leads by 0.3 seconds.
void GlobalController::onSCPlayerRelive(const SC_PLAYER_RELIVE& packet) {
    constexpr int DELAYED_RELIVE = 2;
    constexpr int RELIVE_EFFECT = 70105;
    constexpr double EFFECT_DELAY = 0.8;
    // Cleared at once even for a delayed revival, so for up to 1.1 seconds the flag says alive
    // while the health is still the old one.
    MainPlayData::get().setServerIsDied(false);
    // The packet is captured by value, since the lambda may run after the handler's reference has
    // ended.
    const auto relive = [packet] {
        // The health is restored first, so the scene and the event's listeners already meet a
        // living player.
        MainPlayData::get().updateDataByKey({{AttributeConsts::UPDATE_HP, packet.hp}});
        SceneController::get().doMainPlayerRelive({packet.x, packet.y});
        fireGlobalEvent(Event::MainPlayerRelive{packet.relive_type});
    };
    if (packet.relive_type != DELAYED_RELIVE) return relive();
    const auto showEffect = [packet] {
        SceneController::get().showSceneEffectAnimation(RELIVE_EFFECT, {packet.x, packet.y}, true);
    };
    game().timerManager().delayToTime({_whileInGame, relive}, DEATH_ANIMATION_SECONDS);
    game().timerManager().delayToTime({_whileInGame, showEffect}, EFFECT_DELAY);
}

void GlobalController::onSCPlayerDrugBag(const SC_PLAYER_DRUG_BAG& packet) {
    MainPlayData& player = MainPlayData::get();
    // Compares the old amount with the new one, so it must stand before the assignment below.
    // Going from 300 to 0 offers a refill; 0 to 0 does not, and so neither does an empty pool in
    // the first packet after `backLogin`, which zeroes the amount.
    if (player.playerBloodRemainCapcity > 0 && packet.capacity == 0) offerRefill(BloodPool::PLAYER);
    player.playerBloodRemainCapcity = packet.capacity;
    player.playerBloodCd = packet.cd;
    fireGlobalEvent(Event::PlayerBloodBagChange{});
}

void GlobalController::onSCPetDrugBag(const SC_PET_DRUG_BAG& packet) {
    MainPlayData& player = MainPlayData::get();
    // The same step from some to none as for the player's pool, judged on the pet's own amount.
    if (player.petBloodRemainCapcity > 0 && packet.capacity == 0) offerRefill(BloodPool::PET);
    player.petBloodRemainCapcity = packet.capacity;
    player.petBloodCd = packet.cd;
    fireGlobalEvent(Event::PetBloodBagChange{});
}

void GlobalController::onSCPlayerRenameResult(const SC_PLAYER_RENAME_RESULT& packet) {
    constexpr int COOLDOWN_SECONDS = 10;
    // Runs for refusals as well, so the character feature learns that its request has been
    // answered.
    CharacterController::get().onRenameAnswered();
    const std::map<int, int> messages{
        {0, text::PlayerRenamed},   {1, text::NameTaken},         {2, text::NameNotAvailable}, {3, text::NameRefused},
        {4, text::NameWrongLength}, {5, text::RenameItemMissing}, {8, text::ActivityClosed}};
    if (packet.result == 0 && game().ui().findView("PlayerRenameView")) game().ui().close("PlayerRenameView");
    // A result without an entry, such as 6 or 7, passes without a message.
    if (const auto message = findIn(messages, packet.result)) TipController::get().showMsgOnNode(lang(*message));
    if (packet.result != 0) return;
    // Sets a local wait of 10 seconds; a later cooldown packet from the server replaces it.
    MainPlayData::get().setRenameCd(COOLDOWN_SECONDS);
    SceneController::get().setMainPlayerNewName(MainPlayData::get().renameStr);
    // The new name takes effect with a new connection, which the player need not notice.
    GameData::get().hideDisconnect = true;
    // The disconnect must follow `hideDisconnect`, or the lost connection would open its window.
    // The handler for a lost connection is then called directly.
    MainController::get().doDisconnect();
    MainController::get().onSCDisconnect();
}

void GlobalController::onSCPlayerRenameCd(const SC_PLAYER_RENAME_CD& packet) {
    MainPlayData::get().setRenameCd(packet.seconds);
}

void GlobalController::sendUpdateHelperInfo(const std::string& playerId) {
    // Nothing is sent for the main player's own id.
    if (playerId != MainPlayData::get().playerId) sendNetMsg(CS_APPLY_PLAYER_PARTI_INFO{.player_id = playerId});
}

void GlobalController::reqPetAwakenLv(const std::string& playerId, const std::string& petId) {
    sendNetMsg(CS_PET_AWAKEN_LV{.player_id = playerId, .pet_id = petId});
}

void GlobalController::onSCError(int packetId, const std::vector<std::string>& /*args*/) {
    // A refused flyup upgrade is the one error passed on here; its listeners learn that no upgrade
    // will follow. Other packet ids are ignored.
    if (packetId == CS_FLYUP_UPGRADE::ID) fireGlobalEvent(Event::FlyupUpgradeRefused{});
}

void GlobalController::requireFlyupUpgrade(int pointId, bool autoBuy) {
    sendNetMsg(CS_FLYUP_UPGRADE{.point_id = pointId, .auto_buy = autoBuy ? 1 : 0});
}

void GlobalController::requireFlyupBreak() {
    sendNetMsg(CS_FLYUP_BREAK{});
}
