// Auto-battle: the main player picks targets, strikes or gathers them, and walks to a hang point when none is left.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "core/mvc/BaseController.h"
#include "zelgame/scene/model/consts/ObjectConsts.h"
#include "zelgame/scene/subcontroller/OnHookModel.h"

class BaseSo;
class SceneModel;

struct HookTargetKind {
    ObjectType kind = ObjectType::Monster;
    /// 0 for any.
    int templateId = 0;
};

class OnHookController : public SubController<OnHookController, SceneModel> {
public:
    /// At each game entry, not at map changes.
    void enterScene();
    void disconnect() override;
    void backLogin() override;

    /// The kinds are tried in order; none means monsters. A delay of 0 acts at once, and no delay on the next frames.
    /// Answers whether this call has switched it on; one that is on already only takes the new targets.
    bool startOnHook(std::optional<double> delay = {}, std::vector<HookTargetKind> kinds = {},
                     std::vector<std::string> appointedIds = {});
    /// With the targets that suit the current map.
    bool startHookByCondition();
    void stopOnHook();
    /// The player's own switch: the fight that auto-battle was fighting ends with it. Neither its walk to a target or
    /// a hang point nor the blows that follow the one under way carry on by themselves.
    void switchOff();
    bool getIsAutoBattle() const { return _isAutoBattle; }
    /// Whether it is on and hunts that monster alone.
    bool isHunting(int monsterId) const;
    bool getAutoBattle() const { return _isAutoBattle; }

    /// Strikes or gathers the current target, also in a fight by hand. Answers whether it did.
    bool tryAutoSkillOnce();
    /// A skill has been sent.
    void refreshSkillPosRef(int skillId);
    /// Those that the settings allow and whose turn has come, the preferred first. They may be cooling.
    std::vector<int> getAutoSkillList() const;

    void pushMonsterPoint(int id, engine::Vec2 point) { _model.pushMonsterPoint(id, point); }
    void removeMonsterPoint(int id) { _model.removeMonsterPoint(id); }

private:
    void addAllGlobalEventHandler() override;
    void arm(std::optional<double> delay);
    void schedule();
    void unschedule();
    void update(double dt);
    void act();
    void strikeWhileWalking();
    Ptr<BaseSo> autoSelectTarget();
    Ptr<BaseSo> targetSoFilter(BaseSo& target);
    /// Lets go of a target that no way leads to, and passes it over while it stays where it is and the player stays
    /// where he sought the way: from another place it may be in reach, as a boss on a rock is from beside it.
    void passOver(const BaseSo& target);
    std::vector<std::string> outOfReachIds();
    void tryFindMonsterPoint();
    void resetMonsterPoints();
    void refreshTotemPoint();
    void onClickMap();
    void onRelive(int reliveType);

    OnHookModel _model;
    std::vector<HookTargetKind> _kinds{HookTargetKind{}};
    std::vector<std::string> _appointedIds;
    struct NoWay {
        engine::Vec2 target;
        engine::Vec2 player;
    };
    /// Where each target and the player stood when no way led to it; a map entry forgets them.
    std::map<std::string, NoWay> _outOfReach;
    int _wantedTemplate = 0;
    TimerId _stepEntry = 0;
    TimerId _delayedStart = 0;
    /// Runs after a first click on the map, during which a second one stops auto-battle.
    TimerId _clickWindow = 0;
    double _sinceLastStep = 0;
    std::int64_t _lastMovingStrike = 0;
    bool _isAutoBattle = false;
    bool _isWalkingToPoint = false;
};
