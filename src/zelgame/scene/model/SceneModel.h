// The state of the world that the player is in. This class enters and leaves scenes; its bases hold what is in them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Callback.h"
#include "protocol/MoveType.h"
#include "zelgame/scene/model/SceneActorUpdates.h"
#include "zelgame/scene/model/SceneRadarData.h"
#include "zelgame/scene/model/SceneRangeQueries.h"
#include "zelgame/scene/model/vo/PoisonCircleVo.h"
#include "zelgame/scene/model/vo/SceneGraphVo.h"
#include "zelgame/scene/model/vo/SceneInfoVo.h"

struct SceneNpc;

class SceneModel : public SceneActorUpdates, public SceneRangeQueries, public SceneRadarData {
public:
    /// Seconds between two entry steps while the loading screen shows.
    static constexpr double ENTRY_STEP_INTERVAL = 0.2;

    /// The running game's.
    static SceneModel& get() { return ModelManager::getModel<SceneModel>(); }

    SceneModel();

    /// A walk of the main player's to tell the server.
    struct Walk {
        MoveType moveType{};
        std::vector<engine::Vec2> points;
        std::string targetId;
    };
    /// Whether the server has been told that the player entered the map he stands on. Until then it holds him on
    /// none and shows nobody his walks, so that one he starts on arriving waits for the entry.
    bool isEntryReported() const { return _isEntryReported; }
    void holdWalk(Walk walk) { _heldWalk = std::move(walk); }

    /// Throws when the scene has no row or no sound grid file. If the scene is left before its last step, the
    /// completion runs at the last step of the next entry.
    void enterScene(int sceneId, engine::Vec2 position, Callback<> onComplete = {});
    void leaveScene(bool relogin = false, bool keepMap = false);
    /// Cancels the steps that have not run, and drops their completions.
    void clearEnterSceneStepTimer();
    /// Prepares the information of another scene, without leaving this one.
    bool checkSpecialLeave(int sceneId, engine::Vec2 position);
    /// On the return to the login screen.
    void reset();

    // The entry steps.
    void initMainPlayer();
    /// Also when another pet is sent to fight.
    void initMainPet();
    void initNPC();
    void initExit();
    void initJumpPoint();
    void initSceneEffects();

    /// While it is set, an entry is spread over time; its last step clears it.
    bool getIsChangeMapLoading() const { return _isChangeMapLoading; }
    void setIsChangeMapLoading(bool isLoading) { _isChangeMapLoading = isLoading; }
    bool getNeedChangeMapFly() const { return _needChangeMapFly; }
    void setNeedChangeMapFly() { _needChangeMapFly = true; }
    void resetNeedChangeMapFly() { _needChangeMapFly = false; }
    /// The scene entered last: during a map change, the one that is being left.
    int getOldSceneId() const { return _oldSceneId; }
    int getOldMapType() const { return _oldMapType; }
    void resetExitState(int exitId) { dispatchEvent(SceneEvent::ResetExit{exitId}); }

    /// Empty before the first entry. It outlasts the leaving of its scene.
    Ptr<const SceneInfoVo> getSceneInfo() const { return _sceneInfo ? &*_sceneInfo : nullptr; }
    const SceneGraphVo& getSceneGraph() const { return _sceneGraph; }
    // These give 0 or false without a scene.
    int getCurSceneId() const { return _sceneInfo ? _sceneInfo->getSceneId() : 0; }
    int getCurMapType() const { return _sceneInfo ? _sceneInfo->getMapType() : 0; }
    bool getCurMapIsSafe() const { return _sceneInfo && _sceneInfo->getMapIsSafe(); }
    int getInitDirection() const { return _sceneInfo ? _sceneInfo->getInitDirection() : 0; }
    bool isSafeGrid(engine::Vec2 point) const { return _sceneInfo && _sceneInfo->isSafeGrid(point); }
    bool isSwimGrid(engine::Vec2 point) const { return _sceneInfo && _sceneInfo->isSwimGrid(point); }
    bool isSkyGrid(engine::Vec2 point) const { return _sceneInfo && _sceneInfo->isSkyGrid(point); }
    bool isHighSkyGrid(engine::Vec2 point) const { return _sceneInfo && _sceneInfo->isHighSkyGrid(point); }
    bool isShoalGrid(engine::Vec2 point) const { return _sceneInfo && _sceneInfo->isShoalGrid(point); }

    // These throw for a scene without a row, or an NPC that it lacks.
    static Ptr<const SceneRow> getMapConfig(int sceneId);
    static int getMapTypeById(int sceneId);
    static Ptr<const SceneNpc> getNpcConfig(int sceneId, int npcId);
    static bool getMapCanUseFlyShose(int sceneId);
    static bool getMapCanFlyIn(int sceneId) { return getMapCanUseFlyShose(sceneId); }
    static bool getMapLevEnough(int sceneId);

    /// A full-screen window hides the scene.
    bool getSceneHideFlag() const { return _sceneHideFlag; }
    void setSceneHideFlag(bool isHidden) { _sceneHideFlag = isHidden; }
    /// A big dialog hides its skills.
    bool getSceneSkillHideFlag() const { return _sceneSkillHideFlag; }
    void setSceneSkillHideFlag(bool isHidden) { _sceneSkillHideFlag = isHidden; }

    /// The seconds left; 0 or less once it is over.
    std::int64_t getReturnCityCd() const;
    void setReturnCityCd(int seconds);

    void refreshPoisonCircleData(const PoisonCircleData& data);
    /// Has the circle taken off the map; its data stays until the scene is left.
    void removePoisonCircleData() { dispatchEvent(SceneEvent::PoisonCircleRemove{}); }
    void clearPoisonCircle() { _poisonCircle.reset(); }
    Ptr<const PoisonCircleVo> getPoisonCircleVo() const { return _poisonCircle ? &*_poisonCircle : nullptr; }
    int getPoisonCircleProgress() const { return _poisonCircle ? _poisonCircle->getCircleOverlapPercent() : 100; }
    bool getIsInPoisonArea() const { return _poisonCircle && _poisonCircle->getIsInPoisonArea(); }

private:
    void update();
    void replaceSceneInfo(int sceneId, engine::Vec2 enterPos);
    void runEntrySteps(int oldSceneId, int oldMapType);
    void reportEntry();
    void announceMapChange(int oldSceneId, int oldMapType);
    void completeEntry();
    template <class Arrival, class Vo, class Entry>
    void place(const std::vector<Entry>& entries, Objects<Vo, int>* objects);

    SceneGraphVo _sceneGraph;
    std::optional<SceneInfoVo> _sceneInfo;
    std::optional<PoisonCircleVo> _poisonCircle;
    /// Owns the steps that have not run yet.
    Owner _entrySteps;
    std::vector<Callback<>> _entryCompletions;
    int _oldSceneId = 0;
    int _oldMapType = 0;
    /// The map of the latest change that was announced, and whether the latest entry's was.
    int _announcedSceneId = 0;
    int _announcedMapType = 0;
    bool _isEntryAnnounced = true;
    bool _isEntryReported = true;
    std::optional<Walk> _heldWalk;
    bool _isChangeMapLoading = false;
    bool _needChangeMapFly = false;
    bool _sceneHideFlag = false;
    bool _sceneSkillHideFlag = false;
    std::int64_t _returnCityCd = 0;
};
