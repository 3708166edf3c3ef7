// A skill aimed at a point. The main player and its pet also choose their targets here, and report the skill's use.
#pragma once

#include <vector>

#include "zelgame/scene/components/ActorStatesComponent.h"

class MainPlayerSo;
struct SkillRow;

class AttackState : public ActorState {
public:
    explicit AttackState(ActorSo& so) : ActorState(so, States::Attack) {}

    void onEnter(const ActorStateArgs& args) override;
    /// A completion that is still pending runs now, before the next state is entered.
    void onLeave(States next) override;
    void onUpdate(double dt) override;
    void onCreateRo() override;
    bool canChangeTo(States next) override;

    void setAttackMovePt(engine::Vec2 point) override;
    double getCurAttackActionTime() const override { return _attackActionPlayTime; }
    bool isBreakingOff() const override { return _isBreakingOff; }

private:
    using Targets = std::vector<std::string>;

    void setCanChangeTime();
    void doCompleteCallback();

    std::vector<int> getActionIdList() const;
    void playNextAction();
    void refreshCurAttackActionTime();

    std::optional<engine::Vec2> doAttackForwardMove(std::optional<engine::Vec2> forwardDest);
    void slideStep(double dt);
    void checkShowGhost();
    void onDirectionChanged(Directions direction);

    void attackAsMainPlayer(MainPlayerSo& player, std::optional<engine::Vec2> forwardPoint);
    void attackAsMainPet();
    void showPetBlow(const Targets& targets);
    /// Normal attacks in quick succession are shown but not reported.
    bool takeTurnToReport();
    void doAdvanceShowHitedEffect(const Targets& targets);
    void playKnifeLightAnimation();

    Ptr<const SkillRow> _skill;
    Callback<> _completeCallback;
    engine::Vec2 _targetPoint;
    /// What is left of the slide to a point that the server has reported.
    engine::Vec2 _slide;
    double _actionTotalTime = 0;
    /// From when the joystick may end the attack; 0 for never.
    double _rockerMoveTime = 0;
    double _actTime = 0;
    double _attackActionPlayTime = 0;
    std::optional<double> _preNormalSkillTime;
    std::vector<int> _actionIdList;
    std::size_t _nextAction = 0;
    Actions _curActionId = Actions::None;
    int _frameNum = 0;
    bool _complete = true;
    bool _isNormalSkill = false;
    bool _isStand3Skill = false;
    bool _isBreakingOff = false;
};
