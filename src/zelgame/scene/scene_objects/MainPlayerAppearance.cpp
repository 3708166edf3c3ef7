/*
 * Looks after what the player sees and hears of its own figure, and the mount and tank changes
 * that go with it. Most answers come from the scene object at the moment of the call; kept here
 * are the two parent layers, the walk sound now playing, two effect trails and the listeners tied
 * to the render object. chooseLayers must have stored both parents before switchParent can move a
 * drawn figure between them. The listeners for guild and task events come and go with the render
 * object, while the level listener hangs on the scene object.
 */
#include "zelgame/scene/scene_objects/MainPlayerAppearance.h"

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/managers/TimerManager.h"
#include "core/utils/Lang.h"
#include "core/utils/Math.h"
#include "schema/mount_model.h"
#include "texts/common.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/main/MainController.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/TaskEvents.h"
#include "zelgame/tip/TipController.h"

namespace {

namespace OwnSound {
constexpr auto JUMP = "tiao";
constexpr auto JUMP_IN_WATER = "tiaoshui";
constexpr auto LAND_ON_FOOT = "renluodi";
constexpr auto LAND_MOUNTED = "zuoqiluodi";
constexpr auto LAND_IN_WATER = "luodi_shui";
constexpr auto WALK = "ride_ren_sha";
constexpr auto TANK = "90905";
constexpr auto LEVEL_REACHED = "ui_rwsj";
}  // namespace OwnSound

constexpr double WALK_SOUND_CHECK_INTERVAL = 0.2;
constexpr double LEVEL_UP_EFFECT_DELAY = 0.2;
constexpr int LEVEL_UP_GLOW_ID = 70022;
constexpr int LEVEL_UP_CAPTION_ID = 70042;
constexpr engine::Vec2 LEVEL_UP_CAPTION_POSITION{0, 250};
constexpr int TASK_FINISH_CAPTION_ID = 70047;
constexpr engine::Vec2 TASK_FINISH_CAPTION_POSITION{0, 200};
constexpr engine::Vec2 DIVE_SPLASH_OFFSET{-5, 20};
constexpr int PLAYER_GHOST_OPACITY = 180;

}  // namespace

MainPlayerAppearance::MainPlayerAppearance(MainPlayerSo& so)
    : _so(so), _splashes(BattleConsts::SPRAY_EFFECT_LEN), _ripples(BattleConsts::SHOAL_EFFECT_LEN) {
    // Registered under the scene object and not under _whileDrawn, so a level gained while nothing
    // is drawn still plays its sound.
    so.getVo()->addEventListener<ObjectEvent::LevelChange>(&so, [this] { onLevelChange(); });
}

// At a steady 0.016 seconds a frame, the sum first passes 0.2 on the 13th frame, at 0.208. The
// surplus is dropped, not carried over.
void MainPlayerAppearance::update(double dt) {
    _walkSoundCheckTime += dt;
    if (_walkSoundCheckTime <= WALK_SOUND_CHECK_INTERVAL) return;
    _walkSoundCheckTime = 0;
    playRideWalkSound();
}

// The render object.

SceneLayers MainPlayerAppearance::chooseLayers(const SceneLayers& layers) {
    // Both parents are kept whichever is used now, since switchParent needs the other one later. A
    // switch asked for before the figure was drawn takes effect here through _topMostAnim.
    _normalParent = layers.parent;
    _topMostParent = layers.topMost;
    SceneLayers chosen = layers;
    if (_topMostAnim) chosen.parent = layers.topMost;
    return chosen;
}

void MainPlayerAppearance::onRenderObjectCreated() {
    _so.triggerStateCreateRo();
    _so.getRo()->setReservedForRemove(true);
    fireGlobalEvent(Event::MainPlayerInited{});

    const auto refreshTitle = [this] { _so.updateTitleRenderObject(); };
    EventBus::get().addEventListener<Event::SelfGuildInfoChange>(&_whileDrawn, refreshTitle);
    EventBus::get().addEventListener<Event::GuildIdChange>(&_whileDrawn, refreshTitle);
    EventBus::get().addEventListener<Event::TaskFinish>(&_whileDrawn, [this] { showTaskFinishEffect(); });

    if (MainPlayData::get().hp > 0) {
        GameData::get().addLoginStep("MainPlayData.hp>0 and relive====>>>>");
        _so.doRelive();
    }
}

// The title and task callbacks need a drawn figure, so they go with it. The walk sound is stopped
// here too, as it would otherwise outlast the figure.
void MainPlayerAppearance::onRenderObjectDestroyed() {
    _whileDrawn.dropCallbacks();
    stopRideWalkSound();
}

void MainPlayerAppearance::switchParent(bool isTopMost) {
    // The exchange stores the new flag before either return, so that chooseLayers finds it even if
    // there is no render object yet.
    if (std::exchange(_topMostAnim, isTopMost) == isTopMost || !_so.getRo()) return;
    _so.getRo()->setParent(isTopMost ? _topMostParent : _normalParent);
    // The state and the buffs set up their visuals again under the new parent.
    _so.triggerStateCreateRo();
    if (const auto buffs = FigureUtil::partOf<Parts::Buff>(_so)) buffs->replayAllBuffEffect();
}

void MainPlayerAppearance::showOwnTitleData() {
    const auto title = FigureUtil::titleOf(_so);
    if (!title) return;
    const MainPlayData& player = MainPlayData::get();
    title->updateHpBar(static_cast<double>(player.hp), static_cast<double>(player.max_hp));
    const GuildModel& guild = GuildController::getModel();
    if (!guild.getHasGuild()) return title->removeGuildName();
    const std::string name = guild.getMyGuildName();
    // A guild whose name is still empty gets a single blank, so the title keeps its guild line and
    // the job is passed on. Only a player without a guild loses the line.
    title->updateGuildName(name.empty() ? " " : name, guild.getMyGuildJobId());
}

// Effects.

void MainPlayerAppearance::onLevelChange() {
    game().timerManager().delayToTime({_so, [this] { showLevelUpEffect(); }}, LEVEL_UP_EFFECT_DELAY);
    Audio::get().playEffect(OwnSound::LEVEL_REACHED);
    MainController::get().checkExtDown();
}

void MainPlayerAppearance::showLevelUpEffect() {
    const auto ro = _so.getRo();
    // Called 0.2 seconds after the level change, by which time the figure may have gone. The
    // level-up sound is then skipped as well.
    if (!ro) return;
    ro->playTempEffect(LEVEL_UP_GLOW_ID, {.reserve = true});
    ro->playTempEffect(LEVEL_UP_CAPTION_ID, {.position = LEVEL_UP_CAPTION_POSITION, .reserve = true});
    Audio::get().playEffect(Audio::LEVEL_UP);
}

void MainPlayerAppearance::showTaskFinishEffect() {
    if (const auto ro = _so.getRo()) {
        ro->playTempEffect(TASK_FINISH_CAPTION_ID, {.position = TASK_FINISH_CAPTION_POSITION, .reserve = true});
    }
}

// The state decides first and the kind last: JumpPoint counts only if the player is neither
// jumping, moving nor rushing.
void MainPlayerAppearance::updateMoveSceneEffect(MoveType kind) {
    if (_so.isJumpClassfyState()) {
        showSwimAreaJumpEffect();
    } else if (_so.isMoveState() || _so.isRushState()) {
        showShoalEffect();
    } else if (kind == MoveType::JumpPoint) {
        showJumpIntoSwimAreaEffect();
    }
}

void MainPlayerAppearance::showSwimAreaJumpEffect() {
    if (!_so.getIsInSwimArea()) return _splashes.reset();
    _splashes.leave(BattleConsts::SPRAY_EFFECT_ID, _so.getPosition());
}

void MainPlayerAppearance::showShoalEffect() {
    // Shallow water must not also be swimming water. A rush leaves the fast ripple, a plain move
    // the slow one.
    if (_so.getIsInShoalArea() && !_so.getIsInSwimArea()) {
        _ripples.leave(_so.isRushState() ? BattleConsts::SHOAL_FAST_EFFECT_ID : BattleConsts::SHOAL_MOVE_EFFECT_ID,
                       _so.getPosition());
    } else if (!_so.isRushState()) {
        // Reached on dry ground or in deep water. A rush across such a gap keeps its trail, and
        // only a plain move resets it.
        _ripples.reset();
    }
}

void MainPlayerAppearance::showJumpIntoSwimAreaEffect() {
    // The grid under the player is asked directly, not the area flag that the other water effects
    // use. Only a player on foot makes the splash.
    if (!_so.getIsRideDown() || !SceneController::getModel().isSwimGrid(_so.getPosition())) return;
    SceneController::get().showSceneEffectAnimation(BattleConsts::SHOAL_FAST_EFFECT_ID,
                                                    _so.getPosition() + DIVE_SPLASH_OFFSET);
}

void MainPlayerAppearance::doShowGhost() {
    for (const Parts part : {Parts::HorseBack, Parts::Body, Parts::HorseFront, Parts::WingLeft, Parts::WingRight}) {
        FigureUtil::createPartShadow(_so, part, PLAYER_GHOST_OPACITY);
    }
}

// Sounds.

void MainPlayerAppearance::playRideWalkSound() {
    // Being in the move state is not enough, since a jump or flight must silence the steps too.
    if (!_so.isMoveState() || _so.isJumpState() || _so.isFlyState()) return stopRideWalkSound();
    const std::string sound = chooseWalkSound();
    // The same sound goes on undisturbed. Without this test it would start again at every check,
    // about five times a second.
    if (sound == _preAudioId) return;
    stopRideWalkSound();
    // Must follow the stop, which clears the remembered name. An empty choice is remembered as
    // well, and leaves silence.
    _preAudioId = sound;
    if (!sound.empty()) _rideWalkSoundId = Audio::get().playEffect(sound);
}

// The first match wins: tank, deep water, shallow water, attack stance, then the mount's ordinary
// sound. A player without a mount configuration is silent in shallow water even in the attack
// stance, because the water is tested first.
std::string MainPlayerAppearance::chooseWalkSound() const {
    if (MapTypeUtil::isInAreaWarMap() && AreaWarController::get().isTankState()) return OwnSound::TANK;
    if (_so.getIsInSwimArea()) return Audio::SWIM_MOVE;
    const auto mount = _so.getVo()->getRideConfig();
    if (_so.getIsInShoalArea()) return mount ? mount->audio_2 : "";
    if (_so.getIsStandAttack()) return OwnSound::WALK;
    return mount ? mount->audio_1 : "";
}

void MainPlayerAppearance::stopRideWalkSound() {
    // Zero means that no sound is held. Setting it in the same step makes a second stop harmless.
    if (_rideWalkSoundId != 0) Audio::get().stopEffect(std::exchange(_rideWalkSoundId, 0));
    _preAudioId.clear();
}

bool MainPlayerAppearance::isInWater() const {
    return _so.getIsInShoalArea() || _so.getIsInSwimArea();
}

void MainPlayerAppearance::playJumpStartSound() {
    Audio::get().playEffect(isInWater() ? OwnSound::JUMP_IN_WATER : OwnSound::JUMP);
}

void MainPlayerAppearance::playJumpEndSound() {
    const auto onGround = _so.getIsRideDown() ? OwnSound::LAND_ON_FOOT : OwnSound::LAND_MOUNTED;
    // Water outranks the ground, so a mounted and an unmounted player land in it with the same
    // sound.
    Audio::get().playEffect(isInWater() ? OwnSound::LAND_IN_WATER : onGround);
}

// Commands.

void MainPlayerAppearance::doPlayerRideChange(bool up, Callback<> onComplete, bool instant) {
    // A refusal here, or a wanted state that is already the present one, drops onComplete without
    // calling it. Callers must not wait for it.
    if (!_so.getHasRide() || (!_so.isMoveState() && !_so.isIdleState())) return;
    const bool isOnFoot = _so.getIsRideDown();
    MountStates wanted = MountStates::Down;
    // Asking to mount while mounted gives Stand, not a second Up.
    if (up) wanted = isOnFoot ? MountStates::Up : MountStates::Stand;
    // Overrides both directions: on foot in deep water or in the sky area, even a request to
    // dismount ends in Stand.
    if (isOnFoot && (_so.getIsInSwimArea() || _so.getIsInSkyArea())) wanted = MountStates::Stand;
    if (wanted != _so.getMountStatesConsts()) _so.changeMountState(wanted, std::move(onComplete), instant, true);
}

void MainPlayerAppearance::doPlayerRideStand(Callback<> onComplete, bool instant) {
    // Deep water and the high sky bring on Stand even without a mount. Elsewhere an unmounted
    // player is left alone and onComplete is not called.
    if ((_so.getHasRide() && !_so.getIsRideDown()) || _so.getIsInSwimArea() || _so.getIsInHightSkyArea()) {
        _so.changeMountState(MountStates::Stand, std::move(onComplete), instant);
    }
}

void MainPlayerAppearance::checkShowHorse(engine::Vec2 destination) {
    if (!_so.getIsRideDown() || _so.getIsInSkyArea() || _so.getIsInHightSkyArea() || _so.getIsInSwimArea()) return;
    // Long means at least half the window's width: in a window 1280 wide, a way of 640 mounts and
    // one of 639 does not. doPlayerRideChange still applies its own conditions.
    if (Math::distance(_so.getPosition(), destination) >= game().getWinSize().width / 2) doPlayerRideChange(true);
}

void MainPlayerAppearance::doXPPetCall() {
    // A map flight or a jump refuses without a word, while the refusals below tell the player why.
    if (_so.isChangeMapFlyState() || _so.isJumpClassfyState()) return;
    TipController& tips = TipController::get();
    if (_so.getIsInSwimArea()) return tips.showMsgOnNode(lang(text::NotWhileSwimming));
    if (_so.isDizzyState()) return tips.showMsgOnNode(lang(text::NotWhileDizzy));
    if (MapTypeUtil::isInPeakCompetitionPrepare()) return tips.showMsgOnNode(lang(text::NoSkillsInPreparation));
    _so.getParallelStates().start(ParallelStates::XPPetCall);
}

void MainPlayerAppearance::updateTank(bool animate) {
    if (!MapTypeUtil::isInAreaWarMap()) return;
    const auto body = FigureUtil::partOf<Parts::Body>(_so);
    // With no animation wanted, or no body to show it on, the figure is rebuilt at once. Otherwise
    // the rebuild waits for the mount change to complete.
    if (!animate || !body) return finishTankChange();
    body->setEffect(Shader::SHADER_EFFECT_TYPE_HIGHLIGHT_2);
    // Forced, since a refusal in the middle of a mount change would leave the old form for good.
    const MountStates target = _so.getVo()->getTankType() > 0 ? MountStates::Down : MountStates::Up;
    _so.getMountStates()->changeStateForce(target, {.onComplete = {_so, [this] { finishTankChange(); }}});
}

void MainPlayerAppearance::finishTankChange() {
    _so.rebuildFigure();
    // A tank breaks as its driver falls, and the fall has ended the auto-battle for good.
    if (!_so.isDiedState()) OnHookController::get().startHookByCondition();
}
