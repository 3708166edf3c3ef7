// Everything that lives and moves in the map. Its `do...` commands are the one way to drive its states.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zelgame/scene/components/ActorStatesComponent.h"
#include "zelgame/scene/components/DirectionComponent.h"
#include "zelgame/scene/components/MapRegionComponent.h"
#include "zelgame/scene/components/MoveComponent.h"
#include "zelgame/scene/model/PathPoint.h"
#include "zelgame/scene/scene_objects/BaseSo.h"

class ActorVo;
class BuffVo;
class MountStatesComponent;
class StateAnimationComponent;

/// The heights at which a rider's parts are placed.
struct MountPlacement {
    double standHeight = 0;
    double bodyY = 0;
    double wingY = 0;
    double weaponY = 0;
    double titleY = 0;
    double buffY = 0;
};

class ActorSo : public BaseSo {
public:
    explicit ActorSo(Shared<ActorVo> vo);
    ~ActorSo() override;

    void init() override;
    void update(double dt) override;
    Ptr<ActorVo> getVo() const;

    // The render object.

    void createRenderObject(const SceneLayers& layers) override;
    /// Has the states show themselves on a new render object, or on new parts.
    virtual void triggerStateCreateRo();
    void triggerOnlyStateCreateRo();
    virtual void triggerStateDestroyRo();
    /// `force` starts the action anew even when it is playing.
    void playBodyPartStateAnimation(Actions action, bool loop, Callback<> onEnd = {}, bool force = false);
    void playMountPartStateAnimation(bool isMoving);
    void replayAnimation();
    Actions getBodyAction() const;

    // Commands. The current state may refuse all but `doRelive` and `doDied`: then nothing happens, and the
    // completion never runs. A missing completion means going idle.

    void doIdle();
    virtual void doRelive();
    virtual void doMove(engine::Vec2 point, Callback<> onComplete = {}, std::optional<double> speed = {},
                        MoveType moveType = MoveType::Move);
    virtual void doJump(engine::Vec2 point, bool isDouble = false, Callback<> onComplete = {});
    virtual void doFly(engine::Vec2 point, Callback<> onComplete = {});
    virtual void doRush(engine::Vec2 point, Callback<> onComplete = {});
    /// Without a point, straight ahead. Answers false when the attack is dropped, or put off by the main player.
    virtual bool doAttack(int skillId, std::optional<engine::Vec2> targetPoint, Callback<> onComplete = {},
                          std::optional<engine::Vec2> forwardPoint = {});
    void doLockAttack(AttackArgs attack);
    void doFreeAttack(FreeAttackArgs attack);
    virtual void doDied(Callback<> onComplete = {});
    void doGather(const std::string& targetId, Callback<> onComplete = {});
    /// Only ordinary monsters flinch.
    void doHurt(Callback<> onComplete = {}, int count = 1);
    void doBeatBack(engine::Vec2 point, Callback<> onComplete = {});
    void doBeatFly(engine::Vec2 attackPoint, Callback<> onComplete = {}, const std::string& attackerId = {},
                   int skillId = 0);
    /// Ignored while another plays.
    void doFakeAnimation(Actions action, bool loop = true);
    /// Answers false when the main player has to put it off.
    virtual bool doDizzy();
    virtual void stopDizzy();
    void doAttackMove(const std::vector<PathPoint>& path);
    void setAttackMovePt(engine::Vec2 point);

    // Paths.

    /// An empty path changes nothing. At its end the actor goes idle before the completion runs.
    void doMovePath(std::vector<PathPoint> path, Callback<> onComplete = {});
    /// Strikes only a target that is still there, alive, at the path's end. The path ends early where a walk or
    /// rush on it comes within `meetsWithin` of the target's middle, wherever the target has gone meanwhile, so that
    /// one who comes to meet the actor is struck from before him, not run into.
    void doMovePathAndAttack(std::vector<PathPoint> path, int skillId, const std::string& targetId,
                             engine::Vec2 targetPoint, double meetsWithin, Callback<> onComplete = {});
    /// Goes on after the next point, over which a jump point has carried the actor.
    void continuePrePath();
    const std::vector<PathPoint>& getMovePath() const { return _path; }
    void resetMovePath() { _path.clear(); }
    std::optional<engine::Vec2> getPathEndPt() const;
    std::optional<engine::Vec2> getCurMoveTargetPt() const;
    MoveComponent& moveControl() { return _moveControl; }
    double getFastFollowSpeed() const;

    // States.

    ActorStatesComponent& getStates() { return _states; }
    const ActorStatesComponent& getStates() const { return _states; }
    /// `NO_STATE` once the actor is destroyed.
    States getStatesConsts() const { return hasDestroy() ? ActorStatesComponent::NO_STATE : _states.getCurStateID(); }
    States getPreStateConsts() const { return _states.getPreStateID(); }
    bool isDiedState() const { return isIn(States::Died); }
    bool isIdleState() const { return isIn(States::Idle); }
    bool isJumpState() const { return isIn(States::Jump); }
    bool isAttackState() const { return isIn(States::Attack); }
    bool isFlyState() const { return isIn(States::Fly); }
    bool isRushState() const { return isIn(States::Rush); }
    bool isFreeAttackState() const { return isIn(States::FreeAttack); }
    bool isJumpPointState() const { return isIn(States::JumpPoint); }
    bool isFlyShoeState() const { return isIn(States::FlyShoe); }
    bool isJumpClassfyState() const { return isJumpState() || isFlyState() || isJumpPointState() || isFlyShoeState(); }
    bool isGatherState() const { return isIn(States::Gather); }
    bool isDizzyState() const { return isIn(States::Dizzy); }
    bool isHurtState() const { return isIn(States::Hited); }
    bool isBeatBackState() const { return isIn(States::BeatBack); }
    bool isBeatFlyState() const { return isIn(States::BeatFly); }
    bool isChangeMapFlyState() const { return isIn(States::ChangeMapUp) || isIn(States::ChangeMapDown); }
    /// The mover runs, whatever the state.
    bool isMoveState() const { return _moveControl.isMoving(); }
    bool isExtraIdleState() const { return !isMoveState(); }

    /// No new attack starts meanwhile.
    bool isAttackBreakingOff() const;
    void setCurrentSkillId(int skillId) { _currentSkillID = skillId; }
    int getCurrentSkillId() const { return _currentSkillID; }
    double getCurActionTotalTime() const override;
    double getCurSkillAttackPlayTime() const override;
    void setCurJumpTime(double seconds) { _curJumpTime = seconds; }
    double getCurJumpTime() const { return _curJumpTime; }
    void setCurHurtSkillId(int skillId) { _curHurtSkillId = skillId; }
    int getCurHurtSkillId() const { return _curHurtSkillId; }
    /// The blow that will knock the actor away when it dies.
    void setBeatFlyPoint(engine::Vec2 point, const std::string& attackerId, int skillId);
    void resetBeatFlyPoint();
    std::optional<engine::Vec2> getBeatFlyPoint() const { return _beatFlyPoint; }
    const std::string& getBeatFlyAttId() const { return _beatFlyAttId; }
    int getBeatFlySkillId() const { return _beatFlySkillId; }

    // Facing and target.

    DirectionComponent& getDirState() { return _dirState; }
    const DirectionComponent& getDirState() const { return _dirState; }
    Directions getDirStateConst() const { return _dirState.getDir(); }
    Directions getViewDirStateConst() const { return _dirState.getViewDir(); }
    void setDirState(Directions direction, bool direct = false) { _dirState.setState(direction, direct); }
    /// Turns to the diagonal that points at the place.
    void updateDirection(engine::Vec2 point);
    void setDirToTarget(Ptr<const BaseSo> other);
    engine::Vec2 getDirectionVector(double length = 1) const { return _dirState.getDirectionVector(length); }
    engine::Vec2 getTargetVector(engine::Vec2 point, double length) const;
    engine::Vec2 getFrontAttackPoint() const;
    virtual bool getHasDir() const { return true; }

    /// Empty for none.
    const std::string& getTargetID() const { return _targetID; }
    virtual void setTargetID(std::string id);
    void resetTargetID() { setTargetID({}); }
    Ptr<ActorSo> getTarget(bool includeDied = false) const;
    /// Also a target that is no actor, such as a thing to gather.
    Ptr<BaseSo> getTargetObject() const;

    // The ground.

    MapRegionComponent& getRegionState() { return _regionState; }
    bool getIsInSafeArea() const override { return _regionState.isInSafe(); }
    bool getIsInAlphaArea() const { return _regionState.getIsInTranslucence(); }
    bool getIsInSwimArea() const { return _regionState.isInSwim(); }
    bool getIsInHideArea() const { return _regionState.isInHide(); }
    bool getIsJumpingIntoSwim() const { return _regionState.isJumpingIntoSwim(); }
    bool getIsInAnswerA() const { return _regionState.isInAnswerA(); }
    bool getIsInAnswerB() const { return _regionState.isInAnswerB(); }
    bool getIsInShoalArea() const { return _regionState.isInShoal(); }
    bool getIsInSkyArea() const { return _regionState.isInSky(); }
    bool getIsInHightSkyArea() const { return _regionState.isInHighSky(); }
    bool getIsSwimState() const { return getIsInSwimArea() && (isMonsterType() || getIsRideDown()); }
    bool getIsChangingFigure() const { return false; }

    // Hiding, cloaks and buffs.

    void refreshTransparent();
    void refreshInHideView();
    virtual void refreshVisible() {}
    virtual void onEnterHide();
    virtual void onLeaveHide();
    /// Whether the player can see into hiding places.
    bool getIsInHideVisible() const;
    bool isCloakingState() const;
    bool getIsCloakingVisible() const;
    virtual void doCloaking();
    virtual void removeCloaking();
    void refreshCloakingState();
    /// A player and its pet that share damage are drawn linked.
    bool isShareDamageState() const;
    void doShareDamage();
    void removeShareDamage();

    /// Shows the buffs that the actor has on a new render object.
    void initBuff();
    virtual void onAddBuff(const BuffVo& buff);
    virtual void onRemoveBuff(int buffId);
    void setAllBuffVisible(bool visible);

    // The body.

    virtual engine::Rect getLocalBoundingBox() const;
    /// Where hits and links attach.
    engine::Vec2 getLocalHitPosition() const;
    double getBodyJumpingHeight() const;
    engine::Vec2 getBodyOffset() const;
    double getPetRideOffsetY() const;
    /// Where projectiles start.
    virtual engine::Vec2 getCurFirePoint() const { return {}; }

    // Riding. An actor that has a mount machine need only hand it out, and update it.

    virtual Ptr<MountStatesComponent> getMountStates() const { return nullptr; }
    /// `NO_STATE` without a mount machine.
    MountStates getMountStatesConsts() const;
    virtual bool getIsRideUp() const;
    /// The room its figure takes round its middle as drawn, which others keep clear of: a rider's is his mount's, also
    /// a swordsman's whom the server dresses as a rider.
    double getDrawnVolume() const;
    bool getIsRideDown() const { return getMountStatesConsts() == MountStates::Down; }
    bool getRideIsChanging() const;
    bool getIsStandAttack() const { return getIsRideDown(); }
    virtual double getMountStandHeight() const;
    /// Answers whether the machine was asked: it takes a mount, a place in the map and the ground's consent.
    bool changeMountState(MountStates target, Callback<> onComplete = {}, bool instant = false,
                          bool showReason = false);
    virtual bool getHasRide() const { return false; }

    // What the states ask of some kinds of actor.

    virtual void updateRenderPartPositionByMount(const MountPlacement&) {}
    virtual void updateRoPostionByJumpState() {}
    virtual void setHorseOpacity(int) {}
    virtual void updateCheckRect() {}
    virtual void checkChangeSwordLight() {}
    virtual std::optional<double> getAttackForwardSpeed() const { return {}; }
    virtual bool getIsInCrazyBuff() const { return false; }
    virtual bool isFlyPet() const { return false; }
    virtual std::string getRushTargetId() const { return {}; }
    /// Each frame of a move or a jump, and with `JumpPoint` on landing.
    virtual void updateMoveSceneEffect(MoveType = MoveType::Move) {}
    virtual void showSwimAreaJumpEffect() {}
    virtual void doShowGhost() {}

protected:
    /// Adds the states and enters the first.
    virtual void initStates();
    void onDestroy() override;
    /// Has `onAddBuff` and `onRemoveBuff` follow the value object.
    void listenToBuffs();
    void changeState(States state, const ActorStateArgs& args = {});
    void forceState(States state, const ActorStateArgs& args = {});
    Callback<> orIdle(Callback<> onComplete);

private:
    bool isIn(States state) const { return getStatesConsts() == state; }
    void doMovePathOnePoint();
    void finishPath();
    /// Ends a path to strike where it meets its target, before the stride of `dt` that would take it nearer.
    void meetPathTarget(double dt);
    void linkWithPartner(bool isLinked);

    DirectionComponent _dirState{*this};
    MoveComponent _moveControl{*this};
    ActorStatesComponent _states;
    MapRegionComponent _regionState{*this};
    std::unique_ptr<StateAnimationComponent> _stateAnimation;

    std::string _targetID;
    int _currentSkillID = 0;
    int _curHurtSkillId = 0;
    double _curJumpTime = 0;
    std::optional<engine::Vec2> _curMoveTarget;
    std::vector<PathPoint> _path;
    std::size_t _nextPathPoint = 0;
    Callback<> _onPathComplete;
    /// Whom the path leads to strike, and how near him it ends.
    std::string _pathTargetId;
    double _pathMeetsWithin = 0;
    std::optional<engine::Vec2> _beatFlyPoint;
    std::string _beatFlyAttId;
    int _beatFlySkillId = 0;
};
