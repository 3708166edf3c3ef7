// Whom the client aims at. The server still decides every hit.
#pragma once

#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "platform/base/Callback.h"
#include "zelgame/scene/model/consts/ObjectConsts.h"

class ActorSo;
class BaseSo;
class SceneModel;

/// The ids of what a skill hits.
struct SkillTargets {
    std::vector<std::string> targets{};
    std::vector<std::string> things{};
};

struct HookSearch {
    /// Monster, Collect or Player.
    ObjectType kind = ObjectType::Monster;
    /// 0 for any.
    int templateId = 0;
    bool checksAttack = true;
    std::string excludedId{};
    /// Taken before all others.
    std::vector<std::string> appointedIds{};
    /// Never taken, appointed or of the template though they be: no way leads to them.
    std::vector<std::string> outOfReachIds{};
};

/// An id that is empty stands for none.
class TargetController : public SubController<TargetController, SceneModel> {
public:
    /// By the rules of the map and the player's attack mode. `showTip` tells the player why not.
    static bool checkIsTargetCanAttack(Ptr<const BaseSo> target, bool showTip = false, bool ignoreSafeArea = false);

    /// Without a caster, the main player's.
    static SkillTargets getTargetList(int skillId, Ptr<ActorSo> caster = {});
    /// No skill tramples anyone.
    static std::vector<std::string> getStampedeTargetList(const std::vector<std::string>& /*targets*/) { return {}; }

    /// The monster that an attack without a target goes for.
    static std::string getNearestTargetId(double radius);
    static Ptr<BaseSo> getOnHookTarget(const HookSearch& search);
    static std::string getGatherTarget(int templateId);
    /// Each call gives the next of those nearby.
    Ptr<ActorSo> getTabTarget(const std::vector<ObjectType>& kinds);

    /// Runs once, when the gather bar is full.
    void setGatherCallback(Callback<> callback) { _gatherCallback = std::move(callback); }
    const Callback<>& getGatherCallback() const { return _gatherCallback; }

private:
    Callback<> _gatherCallback;
    /// Counted from 1.
    int _tabIndex = 1;
};
