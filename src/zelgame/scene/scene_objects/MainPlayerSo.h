// The player's own character: it acts at once, reports what it does, and holds back what its state does not allow yet.
#pragma once

#include <cstdint>

#include "zelgame/scene/components/actor_states/GatherState.h"
#include "zelgame/scene/components/base/ParallelStatesComponent.h"
#include "zelgame/scene/scene_objects/PlayerSo.h"

class MainPlayerAppearance;
class MainPlayerVo;

class MainPlayerSo : public PlayerSo {
public:
    explicit MainPlayerSo(Shared<MainPlayerVo> vo);
    ~MainPlayerSo() override;

    void init() override;
    void update(double dt) override;
    Ptr<MainPlayerVo> getVo() const;
    /// Its title, sounds, effects and mount changes.
    MainPlayerAppearance& appearance() const { return *_appearance; }
    ParallelStatesComponent& getParallelStates() { return _parallelStates; }

    // Commands.

    /// A normal attack becomes the combo's next strike. One that the state refuses is queued; one in water is dropped.
    bool doAttack(int skillId, std::optional<engine::Vec2> targetPoint, Callback<> onComplete = {},
                  std::optional<engine::Vec2> forwardPoint = {}) override;
    /// Always a plain walk, whatever the move type.
    void doMove(engine::Vec2 point, Callback<> onComplete = {}, std::optional<double> speed = {},
                MoveType moveType = MoveType::Move) override;
    void doRockerMove(engine::Vec2 point);
    void doJump(engine::Vec2 point, bool isDouble = false, Callback<> onComplete = {}) override;
    /// No double jump can follow one that a jump point has started.
    void doJump(engine::Vec2 point, bool isDouble, Callback<> onComplete, bool fromJumpPoint);
    void doFly(engine::Vec2 point, Callback<> onComplete = {}) override;
    void doRush(engine::Vec2 point, Callback<> onComplete = {}) override;
    /// Drops the target and the queued commands, and stands whatever the state.
    void doForceIdle();
    void doDied(Callback<> onComplete = {}) override;
    /// Forgets what was asked for while the player lay dead.
    void doRelive() override;
    bool doDizzy() override;
    void stopDizzy() override;
    /// Carries out the next queued command, and answers whether it set the player going: it started, or it was done
    /// at once and what its completion asked for did.
    bool doCacheCommand(bool idleIfNothing);
    void forceSyncMoveStep();

    bool getCanChangeToMove() const { return !hasDestroy() && getStates().canChangeTo(States::Move); }
    bool getCanChangeToJump() const { return getStates().canChangeTo(States::Jump); }
    bool getCanChangeToAttack() const { return getStates().canChangeTo(States::Attack); }
    bool getCanChangeToDizzy() const { return getStates().canChangeTo(States::Dizzy); }
    bool isForbidSkill() const;
    bool isForbidMove() const;
    bool isForbidJump() const;
    int getStartNormalSkillId() const;

    // Gathering. It begins when the server answers.

    /// False when the thing has gone, and nothing is sent.
    bool sendGatherCMD(const std::string& targetId);
    /// Walks to the thing and gathers it; one that another gathered on the way gives way to one of its kind in sight.
    void doMovePathAndGather(std::vector<PathPoint> path, const std::string& targetId);
    /// The server's answer to a gathering: its start, or its end, which for a thing that went before the server
    /// counted the gathering (while the request was on its way, or just after the bar filled) turns the player to
    /// another of its kind.
    void onGatherAnswered(const std::string& targetId, bool begins);
    GatherInfo getGatherInfo() const;

    // The flight of a map change, which the object of the next map finishes.

    void doChangeMapFlyUp(Callback<> onComplete, ChangeMapFlyType flyType = ChangeMapFlyType::FlyUpAndDown);
    void doChangeMapFlyDown(Callback<> onComplete = {}, double delay = 0.1);
    void doFlyIntoMap(Callback<> onComplete = {});
    bool getHasChangeMapFly() const;

    // Rushing at a target.

    bool getCanFastMove(engine::Vec2 targetPoint, double extraRadius);
    /// Lets the next test accept a shorter way.
    void setMustFastMove() { _nextMustFastMove = true; }
    void startFastMoveCd();
    void setRushTargetId(const std::string& id) { _rushTargetId = id; }
    std::string getRushTargetId() const override { return _rushTargetId; }

    /// The target is marked, and let go when it leaves, dies or hides.
    void setTargetID(std::string id) override;
    /// Where the current attack lunges to.
    void setForwardPoint(std::optional<engine::Vec2> point) { _forwardPoint = point; }
    std::optional<engine::Vec2> getForwardPoint() const { return _forwardPoint; }
    void setIsAutoFindingState(bool isAutoFinding);
    /// Whether it is moving along a path.
    bool getIsAutoFindingState() const { return isMoveState() && !getMovePath().empty(); }

    // These add the appearance's share to what every player does.

    void createRenderObject(const SceneLayers& layers) override;
    void destroyRenderObject() override;
    void updateTitleRenderObject() override;
    void updateTank(bool animate) override;
    void updateMoveSceneEffect(MoveType kind = MoveType::Move) override;
    void showSwimAreaJumpEffect() override;
    void doShowGhost() override;
    void onEnterHide() override;
    void onLeaveHide() override;
    void doCloaking() override;
    void removeCloaking() override;

protected:
    void onDestroy() override;

private:
    int takeComboSkill(int skillId);
    void onAttackComplete(const Callback<>& onComplete);
    void onLanded(const Callback<>& onComplete);
    void releaseTarget();
    void markTarget();

    std::unique_ptr<MainPlayerAppearance> _appearance;
    ParallelStatesComponent _parallelStates;
    Weak<BaseSo> _markedTarget;
    /// Owns the listeners on the target.
    Owner _targetWatch;
    std::string _rushTargetId;
    /// The thing whose gathering was asked last, until the server tells it over, and its kind.
    std::string _askedGather;
    int _askedGatherKind = 0;
    std::optional<engine::Vec2> _forwardPoint;
    std::int64_t _fastMoveNextTime = 0;
    TimerId _comboTimer = 0;
    TimerId _reliveTimer = 0;
    /// The combo's next strike, counted from 0.
    int _comboStep = 0;
    bool _nextMustFastMove = false;
    bool _isAutoFinding = false;
    bool _jumpPointFlag = false;
};
