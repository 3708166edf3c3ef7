// The one view of the world. It follows the scene model from map to map, and steps everything in it each frame.
#pragma once

#include <memory>

#include "core/utils/Directions.h"
#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "zelgame/scene/view/MainPlayerCommands.h"
#include "zelgame/scene/view/MapTouch.h"
#include "zelgame/scene/view/SceneEffects.h"
#include "zelgame/scene/view/SceneLayerStack.h"
#include "zelgame/scene/view/SceneObjects.h"
#include "zelgame/scene/view/ServerActions.h"

class CameraControl;
class MainPlayerMapMover;
class MainPlayerVo;
class MapPoisonView;
class MapView;
class NewYearSnow;
class SceneModel;
class SceneSkillView;

/// Each base is one of its jobs. It is made just before the model enters the first map.
class SceneView : public Owner,
                  public SceneLayerStack,
                  public SceneObjects,
                  public SceneEffects,
                  public ServerActions,
                  public MainPlayerCommands,
                  public MapTouch {
public:
    /// Empty until the game has been entered.
    static Ptr<SceneView> instance();

    /// How much of the map the screen shows, in map pixels.
    static engine::Size visibleSize();

    SceneView();
    SceneView(const SceneView&) = delete;
    SceneView& operator=(const SceneView&) = delete;
    ~SceneView();

    SceneModel& sceneModel() const { return _sceneModel; }
    CameraControl& getCameraControl() const { return *_cameraControl; }
    MainPlayerMapMover& mapMover() const { return *_mapMover; }
    SceneSkillView& skillView() const { return *_skillView; }
    /// Empty between two maps that look different.
    Ptr<MapView> mapView() const { return _mapView; }
    Ptr<MapPoisonView> mapPoisonView() const { return _mapPoisonView; }
    NewYearSnow& snow() const { return *_snow; }

    /// `force` applies the camera's point even if it has not moved.
    void updateScenePos(double dt, bool force = false);
    /// For the camera: where the scene's layers lie.
    void setSceneCameraPos(engine::Vec2 layerPosition);

private:
    void listenToModel();
    void update(double dt);

    void onEnterScene();
    void onLeaveScene(bool relogin, bool keepMap);
    void onResetScene();
    void releaseSceneResources(bool keepMap);
    void initWatcher(engine::Vec2 lookedAt);
    void resizeWatcher();
    void destroyWatcher();

    void placeMainPlayer(const Shared<MainPlayerVo>& vo);
    Directions entryDirection(engine::Vec2 position) const;
    void finishEntry(Directions direction);
    void refreshPoisonCircle();

    SceneModel& _sceneModel;
    std::unique_ptr<MainPlayerMapMover> _mapMover;
    std::unique_ptr<CameraControl> _cameraControl;
    std::unique_ptr<SceneSkillView> _skillView;
    std::unique_ptr<NewYearSnow> _snow;
    std::unique_ptr<MapView> _mapView;
    std::unique_ptr<MapPoisonView> _mapPoisonView;
    int _watcherId = 0;
    engine::Size _watchedSize;
    unsigned _currentFrame = 1;
    /// The way the main player faced when it left the last map.
    Directions _mainPlayerDir = Directions::RightDown;
};
