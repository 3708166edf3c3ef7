/*
 * Runs the world on screen, from frame to frame and from map to map. Model events drive the
 * changes: entering a scene sets up layers, watcher and map, placing the main player starts its
 * entry, and leaving takes down the watcher before the objects it reports on. In between, `update`
 * frees what has ended, updates the objects and then moves the camera, with a frame counter to
 * spread the rarer work. `setSceneCameraPos` shifts layers, map and watcher together, and the
 * watcher's reports decide what `SceneObjects` draws.
 */
#include "zelgame/scene/view/SceneView.h"

#include <cmath>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/base/PerRun.h"
#include "core/base/Stage.h"
#include "core/managers/AoiManager.h"
#include "core/managers/ResourceLoader.h"
#include "core/sdk/Sdk.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/animation/FrameAnimationDataCache.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/loop/Scheduler.h"
#include "platform/engine/texture/TextureStore.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/SceneConsts.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/scene_objects/MainPlayerMapMover.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/scene/utils/SceneUtil.h"
#include "zelgame/scene/view/FlyTextUtil.h"
#include "zelgame/scene/view/NewYearSnow.h"
#include "zelgame/scene/view/PlateRoom.h"
#include "zelgame/scene/view/camera/CameraControl.h"
#include "zelgame/scene/view/map/MapPoisonView.h"
#include "zelgame/scene/view/map/MapView.h"
#include "zelgame/scene/view/skill/SceneSkillView.h"

namespace {

// The pointer is weak, so `instance` gives null once the view is gone.
struct SceneViewOfRun : PerRun<SceneViewOfRun> {
    Weak<SceneView> view;
};

constexpr double FAST_LOADING_TIME = 8;
constexpr int FAST_LOADING_TAG = 1;
// Counted from frame 0: links move on frames 0, 4, 8 and plates are checked on 0, 6, 12.
constexpr unsigned FRAMES_PER_LINK_UPDATE = 4;
constexpr unsigned FRAMES_PER_PLATE_CHECK = 6;
// The wait before the main player lands on a new map.
constexpr double LANDING_DELAY = 0.15;
constexpr double LANDING_DELAY_AFTER_LOADING = 1.3;

// A new call stops the old countdown by its tag and starts afresh. Entering maps at 0 and 5
// seconds ends fast mode at 13; without the stop, the first countdown would end it at 8.
void loadFastForAWhile(engine::Node& clock) {
    namespace action = engine::action;
    ResourceLoader::enableFastMode(true);
    const auto slowDown = action::call({clock, [] { ResourceLoader::enableFastMode(false); }});
    clock.stopActionByTag(FAST_LOADING_TAG);
    clock.runAction(action::sequence({action::delay(FAST_LOADING_TIME), slowDown}), FAST_LOADING_TAG);
}

const double WATCHER_LIFT = std::abs(BattleConsts::MAP_CAMER_OFFSETY);

/// Half the watched area: the window, a border round it, and the camera's lift above the player.
engine::Vec2 watchedReach(engine::Size watched) {
    // For a window of 1000 by 600, a border of 100 and a lift of 80, this gives 500 + 100 = 600
    // across and 300 + 100 + 80 = 480 up.
    return watched.center() + engine::Vec2(SceneConsts::ScreenBorder, SceneConsts::ScreenBorder + WATCHER_LIFT);
}

}  // namespace

Ptr<SceneView> SceneView::instance() {
    return SceneViewOfRun::get().view;
}

// In scene units, not screen units: at a scale of 0.8, a design width of 1280 shows 1600 units of
// the world.
engine::Size SceneView::visibleSize() {
    return Stage::get().adjustDesignSize * static_cast<float>(1 / MapConsts::EntireScale);
}

SceneView::SceneView()
    : SceneObjects(*this),
      SceneEffects(*this),
      ServerActions(*this),
      MainPlayerCommands(*this),
      MapTouch(*this),
      _sceneModel(SceneModel::get()),
      _mapMover(std::make_unique<MainPlayerMapMover>()),
      _cameraControl(std::make_unique<CameraControl>(*this)),
      _skillView(std::make_unique<SceneSkillView>(*this)),
      _snow(std::make_unique<NewYearSnow>(*this)) {
    // The first view keeps the place for as long as it lives; a second one made meanwhile does not
    // take it over.
    if (!instance()) SceneViewOfRun::get().view = this;
    listenToModel();
    // This cannot move into the constructor of `SceneObjects`: it reads `_sceneModel` through the
    // view, and that member is set only after the bases are built.
    listenToObjects();
    EventBus::get().addEventListener(this, &SceneView::onTouchMap);
    game().director().scheduler().schedule({this, &SceneView::update});
}

SceneView::~SceneView() {
    retire();
    destroySceneLayers();
}

void SceneView::listenToModel() {
    using namespace SceneEvent;
    _sceneModel.addEventListener<EnterScene>(this, &SceneView::onEnterScene);
    _sceneModel.addEventListener<LeaveScene>(this,
                                             [this](const auto& left) { onLeaveScene(left.relogin, left.keepMap); });
    _sceneModel.addEventListener<ResetScene>(this, &SceneView::onResetScene);
    _sceneModel.addEventListener<InitMainPlayer>(this, [this](const auto& event) { placeMainPlayer(event.vo); });
    _sceneModel.addEventListener<PoisonCircleRefresh>(this, &SceneView::refreshPoisonCircle);
    _sceneModel.addEventListener<PoisonCircleRemove>(this, [this] { _mapPoisonView.reset(); });
    _sceneModel.addEventListener<ChangeModel>(this, [this](const ChangeModel& change) {
        if (change.effect_id > 0) showSceneEffectAnimation(change.effect_id, change.position);
    });
}

// Waiting objects are drawn on odd frames and the second-frame objects updated on even ones, so
// the two costs do not meet. The latter get twice the time of the current frame: 0.032 for a `dt`
// of 0.016.
void SceneView::update(double dt) {
    const unsigned frame = _currentFrame++;
    const bool isEvenFrame = frame % 2 == 0;
    freeEndedObjects();

    if (!isEvenFrame) updateDelayEnterObjects();
    updateEveryFrameObjects(dt);
    if (isEvenFrame) updateSecondFrameObjects(2 * dt);
    if (frame % FRAMES_PER_LINK_UPDATE == 0) reposLinks();
    if (frame % FRAMES_PER_PLATE_CHECK == 0)
        PlateRoom::update({getAllPlayers(), getAllRobots(), getAllCompanions(), getAllNpcs(), getAllMonsters(),
                           getAllLoot(), getAllFallen()});

    // After the objects: a camera that is a frame behind makes the main player tremble when frames are uneven.
    const bool isResized = _watcherId != 0 && _watchedSize != visibleSize();
    if (isResized) resizeWatcher();
    // A resize forces the camera update, so that it is made for the new window size even if the
    // player stands still.
    updateScenePos(dt, isResized);

    _snow->update(dt);
    FlyTextUtil::update(dt);
}

void SceneView::updateScenePos(double dt, bool force) {
    const auto player = _sceneModel.getMainPlayer();
    if (!player) return;
    if (_mapView) _mapView->setTorchPos(player->getPosition());
    _cameraControl->update(dt, force);
    if (_mapView) _mapView->update(dt);
}

// Layers, map and poison circle get the same position in one call, or they would drift apart on
// screen. The watcher follows last, and a `_watcherId` of 0 means there is none.
void SceneView::setSceneCameraPos(engine::Vec2 layerPosition) {
    scrollLayers(layerPosition);
    if (_mapView) _mapView->setMapPos(layerPosition);
    if (_mapPoisonView) _mapPoisonView->setMapPos(layerPosition);
    if (_watcherId == 0) return;
    const engine::Vec2 center = SceneUtil::getSceneCenterPosBySceneLayerPos(layerPosition);
    AoiManager::get().updateWatcher(_watcherId, center.x, center.y);
}

// Any earlier watcher is removed first, so there is one at most. The centre is raised by half the
// lift, because the reach counts the whole lift both upwards and downwards.
void SceneView::initWatcher(engine::Vec2 lookedAt) {
    destroyWatcher();
    _watchedSize = visibleSize();
    const engine::Vec2 center = SceneUtil::getSceneCenterByMainPlayerPos(lookedAt);
    const engine::Vec2 reach = watchedReach(_watchedSize);
    _watcherId =
        AoiManager::get().addWatcher(center.x, center.y + WATCHER_LIFT / 2, reach.x, reach.y, toMask(ObjectType::All),
                                     {this, &SceneView::onEnterView}, {this, &SceneView::onLeaveView});
}

// What stays in view keeps what it draws: only what crosses the moved edges comes or goes.
void SceneView::resizeWatcher() {
    _watchedSize = visibleSize();
    const engine::Vec2 reach = watchedReach(_watchedSize);
    AoiManager::get().resizeWatcher(_watcherId, reach.x, reach.y);
}

void SceneView::destroyWatcher() {
    // The id is already 0 when `removeWatcher` runs, so whatever that call sets off finds no
    // watcher.
    if (_watcherId != 0) AoiManager::get().removeWatcher(std::exchange(_watcherId, 0));
}

void SceneView::onEnterScene() {
    const SceneInfoVo& scene = *_sceneModel.getSceneInfo();
    // The layers are built on the first entry and kept afterwards. They have to exist before the
    // map, which is built on `rootNode`.
    if (!rootNode) initSceneLayers();
    initWatcher(scene.getEnterPos());
    if (_mapView && _mapView->showsMapOf(scene)) {
        _mapView->resetWithSameMap(scene);
    } else {
        // The old view goes first, since the two may share pictures.
        _mapView.reset();
        _mapView = std::make_unique<MapView>(scene, *rootNode);
    }
    loadFastForAWhile(*rootNode);
}

void SceneView::onLeaveScene(bool relogin, bool keepMap) {
    const bool hadMainPlayer = static_cast<bool>(mainPlayerSo);
    // Read before `destroyAllObjects`, which clears `mainPlayerSo`. `entryDirection` falls back on
    // it on the next map.
    if (hadMainPlayer) _mainPlayerDir = mainPlayerSo->getDirStateConst();
    // With the watcher gone first, no leave reports come for the objects that are about to end.
    destroyWatcher();
    removeAllLinks();
    _snow->clear();
    destroyAllObjects();
    if (!keepMap) _mapView.reset();

    if (relogin) {
        _mapMover->clearMove();
        game().audio().stopAllEffects();
        if (const auto player = _sceneModel.getMainPlayer(); player && hadMainPlayer) player->removeAllBuff();
    } else {
        // Comes after the objects and, unless kept, the map are gone, so that what they used can
        // count as unused. The mover is not cleared on this path, which lets `finishEntry` go on
        // with a route across maps.
        releaseSceneResources(keepMap);
    }
    FlyTextUtil::clear();
    _skillView->endAllSkills();
    _mapPoisonView.reset();
}

void SceneView::onResetScene() {
    destroyAllObjects();
    _mapMover->clearMove();
    // Back at the login screen: whatever a story made of the camera is not the next account's.
    _cameraControl->followPlayer();
}

void SceneView::releaseSceneResources(bool keepMap) {
    if (!keepMap) {
        engine::FrameAnimationDataCache::get().removeUnusedAnimationSets();
        if (Sdk::get().isIos) game().director().textures().removeUnused();
    }
    ResourceLoader::clearScene(keepMap);
}

// Adds, draws and turns the player, then finishes the entry: at once, or through
// `doChangeMapFlyDown`, whose delay is 1.3 after a loading screen and 0.15 otherwise. The player
// is drawn here because `onEnterView` skips it. The last line forces the camera over without
// waiting for the next frame.
void SceneView::placeMainPlayer(const Shared<MainPlayerVo>& vo) {
    const auto player = makeSceneObject<MainPlayerSo>(vo);
    addObject(player, Cadence::EveryFrame);
    mainPlayerSo = player;
    createRenderObjectInScene(*mainPlayerSo);
    const Directions direction = entryDirection(vo->getPosition());
    mainPlayerSo->setDirState(direction, true);

    const Callback<> finish{*mainPlayerSo, [this, direction] { finishEntry(direction); }};
    if (mainPlayerSo->getHasChangeMapFly()) {
        const bool wasLoading = GameData::get().preChangeMapIsLoading;
        mainPlayerSo->doChangeMapFlyDown(finish, wasLoading ? LANDING_DELAY_AFTER_LOADING : LANDING_DELAY);
    } else {
        finish();
    }
    updateScenePos(0, true);
}

// A special direction for the position comes before the map's own. The model's value is a bare
// cast, so one outside `Up` to `LeftUp` is replaced by the direction the player had on leaving the
// last map.
Directions SceneView::entryDirection(engine::Vec2 position) const {
    const auto ofMap = static_cast<Directions>(_sceneModel.getInitDirection());
    const Directions direction = MapTypeUtil::getSpecialMapDir(position).value_or(ofMap);
    return direction >= Directions::Up && direction <= Directions::LeftUp ? direction : _mainPlayerDir;
}

// A route under way is resumed and keeps the player's direction. Otherwise the direction is set
// again, except after a black hole change; on an area war map the camp decides it, `RightDown` for
// camp `One` and `LeftUp` for the others.
void SceneView::finishEntry(Directions direction) {
    if (_mapMover->isMapMoving()) {
        if (_mapMover->moveToNextPos() && mainPlayerSo) mainPlayerSo->setIsAutoFindingState(true);
    } else if (!GameData::get().isBlackHoleMapChange) {
        if (MapTypeUtil::isInAreaWarMap()) {
            const bool isFirstCamp = mainPlayerSo->getVo()->getCamp() == AreaWarConst::One;
            direction = isFirstCamp ? Directions::RightDown : Directions::LeftUp;
        }
        mainPlayerSo->setDirState(direction, true);
    }
    fireGlobalEvent(Event::UseFlyShoes{});
    _snow->followFestival();
}

// Does nothing without a map. The circle's view is made on the first refresh and reused until it
// is removed or the scene is left; the forced camera update follows without waiting for the next
// frame.
void SceneView::refreshPoisonCircle() {
    if (!_mapView) return;
    if (!_mapPoisonView) _mapPoisonView = std::make_unique<MapPoisonView>(*this);
    _mapPoisonView->setRangeDirty();
    updateScenePos(0, true);
}
