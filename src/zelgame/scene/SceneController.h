// The one door to the world: it owns the scene view, and through it the game steers the main player.
#pragma once

#include <memory>

#include "core/mvc/BaseController.h"
#include "zelgame/scene/control/PlayerOrders.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/control/SceneRequests.h"
#include "zelgame/scene/control/SceneServices.h"

class SceneModel;
class SceneView;
struct BuffRecord;
struct SC_MAP_ADDBUFF;
struct SC_MAP_REMOVEBUFF;
struct SC_MAP_UPDATEBUFF;

/// Each base is one of its jobs; its topics hold the packet handlers. Before the game is entered, commands do nothing
/// and queries find nothing.
class SceneController : public Controller<SceneController, SceneModel>,
                        public SceneQueries,
                        public PlayerOrders,
                        public SceneServices,
                        public SceneRequests {
public:
    SceneController();
    ~SceneController() override;

    /// Made at the first game entry, and kept for the run.
    Ptr<SceneView> scene() const { return _scene; }

    void init() override;
    void disconnect() override;
    void reconnect() override { _reconnectState = true; }
    void backLogin() override;

    // The main player's buffs, which come with the player's own packets.
    void onInitMainPlayerBuff(const std::vector<BuffRecord>& records);
    void onAddMainPlayerBuff(const BuffRecord& record);
    void onUpdateMainPlayerBuff(const BuffRecord& record);
    void onRemoveMainPlayerBuff(int buffId);

    // Those of every other actor, the fighting pet included.
    void onSCMapAddbuff(const SC_MAP_ADDBUFF& packet);
    void onSCMapUpdatebuff(const SC_MAP_UPDATEBUFF& packet);
    void onSCMapRemovebuff(const SC_MAP_REMOVEBUFF& packet);

private:
    void addAllGlobalEventHandler() override;
    void followPlayerData();
    void followTasks();
    void enterGame(bool isRelogin);
    void onGameSceneLoaded();

    std::unique_ptr<SceneView> _scene;
    /// From a resumed connection until the game scene has loaded again.
    bool _reconnectState = false;
};
