/*
 * Turns the model's arrivals, deaths and removals into scene objects that are updated and drawn
 * until they end. A living object sits in the main table by id and, depending on its cadence, in
 * an update table too; a dying one moves to a table of its own, and drops have another. What
 * leaves for good passes through `end`, which destroys it but holds its memory until
 * `freeEndedObjects`, so plain pointers stay usable meanwhile. Drawing is separate from existing:
 * the watcher's reports make and destroy the render objects, and an id reported before its object
 * exists waits in a list.
 */
#include "zelgame/scene/view/SceneObjects.h"

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/managers/TimerManager.h"
#include "platform/base/Guard.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/CollectBuffVo.h"
#include "zelgame/scene/model/vo/DropVo.h"
#include "zelgame/scene/model/vo/DynamicNPCVo.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/model/vo/PlacedVos.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/model/vo/RobotVo.h"
#include "zelgame/scene/model/vo/SceneTileVo.h"
#include "zelgame/scene/model/vo/StatueVo.h"
#include "zelgame/scene/scene_objects/CollectBuffSo.h"
#include "zelgame/scene/scene_objects/CollectSo.h"
#include "zelgame/scene/scene_objects/DropSo.h"
#include "zelgame/scene/scene_objects/DynamicNPCSo.h"
#include "zelgame/scene/scene_objects/DynamicPetSo.h"
#include "zelgame/scene/scene_objects/ExitsSo.h"
#include "zelgame/scene/scene_objects/GraveSo.h"
#include "zelgame/scene/scene_objects/JumpPointSo.h"
#include "zelgame/scene/scene_objects/MainPetSo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/scene_objects/MonsterSo.h"
#include "zelgame/scene/scene_objects/NpcSo.h"
#include "zelgame/scene/scene_objects/RobotSo.h"
#include "zelgame/scene/scene_objects/SceneEffectSo.h"
#include "zelgame/scene/scene_objects/StatueSo.h"
#include "zelgame/scene/scene_objects/ThingSo.h"
#include "zelgame/scene/scene_objects/TouchMonsterSo.h"
#include "zelgame/scene/scene_objects/TowerSo.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/scene/view/SceneViewEvents.h"

namespace {

// `SceneView` takes such a step on odd frames, so ten waiting ids are worked off in five steps,
// over ten frames.
constexpr int DELAYED_ENTRIES_PER_STEP = 2;
constexpr int ROBOT_APPEAR_EFFECT = 70104;
// How long a body lies, before its row's own hold time.
constexpr double MONSTER_FALL_TIME = 2;
constexpr double THING_FALL_TIME = 1.2;

// Gives the caller the table's share of the object, or null when the id is absent, which `end`
// accepts.
Shared<BaseSo> takeFrom(SceneObjects::Table& table, int aoiId) {
    const auto entry = table.extract(aoiId);
    return entry ? entry.mapped() : nullptr;
}

// Picks out the objects that are a `So`, in order of their ids. The pointers own nothing, so they
// are good only as long as the objects are.
template <class So>
std::vector<Ptr<So>> allOf(const SceneObjects::Table& table) {
    std::vector<Ptr<So>> found;
    for (const auto& [aoiId, object] : table) {
        if (const auto wanted = Ptr(object.get()).template as<So>()) found.push_back(wanted);
    }
    return found;
}

Shared<BaseSo> makeThing(const Shared<MonsterVo>& vo) {
    if (vo->isCollectType()) return makeSceneObject<CollectSo>(vo);
    if (vo->isTowerType()) return makeSceneObject<TowerSo>(vo);
    if (vo->isTouchMonsterType()) return makeSceneObject<TouchMonsterSo>(vo);
    return makeSceneObject<ThingSo>(vo);
}

}  // namespace

SceneObjects::SceneObjects(SceneView& view) : _view(view) {}

SceneObjects::~SceneObjects() = default;

// The object is made when the event comes, but not drawn: that waits for `onEnterView` or, if the
// watcher reported the id first, for `updateDelayEnterObjects`.
template <class Arrival, class So>
void SceneObjects::addOn(Cadence cadence) {
    const auto add = [this, cadence](const Arrival& event) { addObject(makeSceneObject<So>(event.vo), cadence); };
    _view.sceneModel().addEventListener<Arrival>(&_view, add);
}

// One listener body serves the whole list of event types, whose `vo` need only give an
// area-of-interest id. An id with no living object yields null, and `end` ignores it.
template <class... Events>
void SceneObjects::removeOn() {
    const auto remove = [this](const auto& event) { end(takeLiving(event.vo->getAoiObjID())); };
    (_view.sceneModel().addEventListener<Events>(&_view, remove), ...);
}

void SceneObjects::listenToObjects() {
    using namespace SceneEvent;
    SceneModel& model = _view.sceneModel();
    // This listener only plays the effect; the robot itself is made by the `addOn` for the same
    // event below.
    model.addEventListener<AddRobot>(&_view, [this](const AddRobot& robot) {
        if (robot.vo->isShowAppearEffect())
            _view.showSceneEffectAnimation(ROBOT_APPEAR_EFFECT, robot.vo->getPosition(), true);
    });
    addOn<AddPlayer, PlayerSo>(Cadence::EveryFrame);
    addOn<AddDynamicNPC, DynamicNPCSo>(Cadence::EveryFrame);
    addOn<AddDynamicPet, DynamicPetSo>(Cadence::EveryFrame);
    addOn<AddMonster, MonsterSo>(Cadence::SecondFrame);
    addOn<AddRobot, RobotSo>(Cadence::SecondFrame);
    addOn<AddGrave, GraveSo>(Cadence::SecondFrame);
    addOn<InitExit, ExitsSo>(Cadence::SecondFrame);
    addOn<InitJumpPoint, JumpPointSo>(Cadence::SecondFrame);
    addOn<AddCollectBuff, CollectBuffSo>(Cadence::SecondFrame);
    // Living objects with `Cadence::Never` are in the main table alone: they can be found and
    // drawn, but no update pass reaches them.
    addOn<InitNPC, NpcSo>(Cadence::Never);
    addOn<AddStatue, StatueSo>(Cadence::Never);
    addOn<InitSceneEffect, SceneEffectSo>(Cadence::Never);
    addOn<AddTile, SceneEffectSo>(Cadence::Never);
    removeOn<RemovePlayer, RemovePet, RemoveMonster, RemoveMonsterOtherType, RemoveTile, RemoveCollectBuff,
             RemoveDynamicNPC, RemoveDynamicPet>();

    model.addEventListener<AddMonsterOtherType>(
        &_view, [this](const auto& thing) { addObject(makeThing(thing.vo), Cadence::SecondFrame); });
    model.addEventListener<AddPet>(&_view, [this](const AddPet& pet) { addPet(pet.vo); });
    model.addEventListener<DieMonster>(&_view, [this](const auto& dead) { onDieMonster(*dead.vo); });
    model.addEventListener<DieMonsterOtherType>(&_view, [this](const auto& dead) { onDieMonsterOtherType(*dead.vo); });
    model.addEventListener<ResetExit>(&_view, [this](const ResetExit& exit) { resetExit(exit.exitId); });
    model.addEventListener<AddDrop>(&_view, [this](const AddDrop& drop) { addSceneDrop(drop.vo); });
    model.addEventListener<RemoveDrop>(&_view, [this](const RemoveDrop& drop) {
        // A drop whose owner is a living actor in the scene flies to it; with no such actor, it
        // vanishes at once.
        const auto picker = getActor(drop.vo->getOwnerId());
        picker ? flySceneDropToOwner(drop.vo->getAoiObjID(), *picker) : removeSceneDrop(drop.vo->getAoiObjID());
    });
    // Friend and foe are told by the main player's camp.
    EventBus::get().addEventListener<Event::MainPlayerCampChange>(&_view, [this] { onMainPlayerCampChange(); });
}

// Finding objects.

template <class So>
Ptr<So> SceneObjects::objectOf(Ptr<const ObjectVo> vo) const {
    // Null for no value object, for one whose object is not made yet, and for an object that is
    // not a `So`.
    return vo ? getActorByAoiid(vo->getAoiObjID()).as<So>() : nullptr;
}

Ptr<BaseSo> SceneObjects::getActorByAoiid(int aoiId) const {
    const auto object = findIn(_sceneObjects, aoiId);
    return object ? object->get() : nullptr;
}

// The living come first. While the model still knows the id, the answer is its living object or
// null, even with `includeDied`; the dying are searched only once the model has let the id go.
Ptr<BaseSo> SceneObjects::getObject(const std::string& id, bool includeDied) const {
    const auto vo = _view.sceneModel().getActor(id);
    if (vo) return objectOf(vo);
    const auto dying = includeDied ? findIn(_diedSceneObjectsInActorId, id) : nullptr;
    return dying ? *dying : nullptr;
}

Ptr<ActorSo> SceneObjects::getActor(const std::string& id, bool includeDied) const {
    return getObject(id, includeDied).as<ActorSo>();
}

Ptr<PlayerSo> SceneObjects::getPlayer(const std::string& id) const {
    return objectOf<PlayerSo>(_view.sceneModel().getPlayer(id));
}

Ptr<PetSo> SceneObjects::getPet(const std::string& id) const {
    return objectOf<PetSo>(_view.sceneModel().getPet(id));
}

Ptr<BaseSo> SceneObjects::getMonster(const std::string& id) const {
    return objectOf(_view.sceneModel().getMonster(id));
}

Ptr<BaseSo> SceneObjects::getMonsterByConfigId(int configId) const {
    return objectOf(_view.sceneModel().getMonsterByConfigId(configId));
}

Ptr<BaseSo> SceneObjects::getMonsterByBelongInfo(int key, const std::string& id) const {
    return objectOf(_view.sceneModel().getMonsterByBelongInfo({.key = key, .value = id}));
}

Ptr<NpcSo> SceneObjects::getNpc(int npcId) const {
    return objectOf<NpcSo>(_view.sceneModel().getNpc(npcId));
}

Ptr<DynamicNPCSo> SceneObjects::getDynamicNPC(const std::string& id) const {
    return objectOf<DynamicNPCSo>(_view.sceneModel().getDynamicNPC(id));
}

Ptr<DynamicPetSo> SceneObjects::getDynamicPet(const std::string& id) const {
    return objectOf<DynamicPetSo>(_view.sceneModel().getDynamicPet(id));
}

// Living players and pets are added with `Cadence::EveryFrame`, so the every-frame table is enough
// here and spares a walk over the whole scene.
std::vector<Ptr<PlayerSo>> SceneObjects::getAllPlayers() const {
    return allOf<PlayerSo>(_update1FrameObject);
}

std::vector<Ptr<PetSo>> SceneObjects::getAllPets() const {
    return allOf<PetSo>(_update1FrameObject);
}

std::vector<Ptr<BasePetSo>> SceneObjects::getAllCompanions() const {
    return allOf<BasePetSo>(_update1FrameObject);
}

std::vector<Ptr<RobotSo>> SceneObjects::getAllRobots() const {
    return allOf<RobotSo>(_sceneObjects);
}

std::vector<Ptr<NpcSo>> SceneObjects::getAllNpcs() const {
    return allOf<NpcSo>(_sceneObjects);
}

std::vector<Ptr<MonsterSo>> SceneObjects::getAllMonsters() const {
    return allOf<MonsterSo>(_sceneObjects);
}

std::vector<Ptr<BaseSo>> SceneObjects::getAllFallen() const {
    return allOf<BaseSo>(_diedSceneObjects);
}

std::vector<Ptr<BaseSo>> SceneObjects::getAllLoot() const {
    return allOf<BaseSo>(_dropSceneObjects);
}

// Coming and going.

void SceneObjects::addObject(const Shared<BaseSo>& object, Cadence cadence) {
    // `emplace` would keep an old entry with the same id, so whatever still lives under it is
    // ended first. If id 7 arrives twice, the first object is out of the living tables before the
    // second goes in.
    const int aoiId = object->getAoiID();
    end(takeLiving(aoiId));
    _sceneObjects.emplace(aoiId, object);
    if (cadence == Cadence::EveryFrame) _update1FrameObject.emplace(aoiId, object);
    if (cadence == Cadence::SecondFrame) _update2FrameObject.emplace(aoiId, object);
}

void SceneObjects::addPet(const Shared<PetVo>& vo) {
    if (!vo->isMainPet()) return addObject(makeSceneObject<PetSo>(vo), Cadence::EveryFrame);
    // The view reports skip the main pet, by `isAlwaysDrawn`, so it has to be drawn here; waiting
    // for `onEnterView` would leave it unseen.
    const auto pet = makeSceneObject<MainPetSo>(vo);
    addObject(pet, Cadence::EveryFrame);
    mainPetSo = pet;
    createRenderObjectInScene(*pet);
    if (!mainPetSo->getIsInHideArea()) fireGlobalEvent(Event::MainPetShowEffect{});
}

// Clears both update tables too, so that no later pass starts on the object. The caller gets the
// share that keeps it alive and has to pass it on, to `end` or to the dying.
Shared<BaseSo> SceneObjects::takeLiving(int aoiId) {
    _update1FrameObject.erase(aoiId);
    _update2FrameObject.erase(aoiId);
    return takeFrom(_sceneObjects, aoiId);
}

// Storing the object in `_ended` before `destroy` keeps its memory valid for code that still holds
// a plain pointer, such as a pass in `updateAll` that is busy with it. Clearing the two main
// pointers stops the getters from giving out a destroyed object.
void SceneObjects::end(const Shared<BaseSo>& object) {
    if (!object) return;
    _ended.push_back(object);
    guarded([&] { object->destroy(); });
    if (object.get() == mainPlayerSo.get()) mainPlayerSo = nullptr;
    if (object.get() == mainPetSo.get()) mainPetSo = nullptr;
}

void SceneObjects::freeEndedObjects() {
    _ended.clear();
}

// Taking the first entry anew each time holds no iterator across `destroy`, so an ending object
// may alter the tables. The index and the update tables are emptied beforehand, since they only
// repeat what the three walked tables hold.
void SceneObjects::destroyAllObjects() {
    _diedSceneObjectsInActorId.clear();
    _update1FrameObject.clear();
    _update2FrameObject.clear();
    for (Table* table : {&_diedSceneObjects, &_sceneObjects, &_dropSceneObjects}) {
        while (!table->empty()) end(takeFrom(*table, table->begin()->first));
    }
    // Ids left over from this map must not draw whatever gets the same id on the next.
    _delayEnterAoiIds.clear();
}

void SceneObjects::resetExit(int exitId) {
    const auto vo = findIn(_view.sceneModel().getAllExits(), exitId);
    if (const auto exit = vo ? objectOf<ExitsSo>(*vo) : nullptr) exit->resetExit();
}

// Deaths. A body's timers end with it.

Ptr<BaseSo> SceneObjects::markDying(int aoiId) {
    // From here on `getActorByAoiid` no longer finds the body, and it is updated with the dying.
    // By actor id the newest body wins, because the assignment overwrites an earlier one.
    const Shared<BaseSo> body = takeLiving(aoiId);
    if (!body) return nullptr;
    _diedSceneObjects.emplace(aoiId, body);
    _diedSceneObjectsInActorId[body->getId()] = body;
    // A tap on a body that lies dead is one on the ground, or on whoever stands behind it.
    if (const auto ro = body->getRo()) ro->setCheckIDAndMask(0, ObjectType::None);
    return body;
}

// With a hold time of 3 the body lies for 2 + 3 = 5. It falls at once if it has no beat-fly point;
// otherwise it flies off first, either at once or, for some skills of the main player, after a
// delay.
void SceneObjects::onDieMonster(const MonsterVo& vo) {
    const int aoiId = vo.getAoiObjID();
    const auto body = markDying(aoiId);
    if (!body) return;
    fireGlobalEvent(Event::MonsterDie{body->getPosition()});

    const double lieTime = MONSTER_FALL_TIME + vo.getDiedBodyHoldTime();
    const auto actor = body.as<ActorSo>();
    if (!actor || !actor->getBeatFlyPoint()) return fall(*body, aoiId, lieTime);

    const std::string attackerId = actor->getBeatFlyAttId();
    const int skillId = actor->getBeatFlySkillId();
    // This may run after the method has returned, so it copies what it uses, `from` included, and
    // does without `vo`. `lieTime` counts from `fall`, not from the death: with a delay of 0.5 and
    // a lie time of 5, the body goes 5.5 after it died.
    const auto flyOff = [=, this, from = *actor->getBeatFlyPoint()] {
        actor->doBeatFly(from, {}, attackerId, skillId);
        fall(*actor, aoiId, lieTime);
    };
    const auto delay = StateConsts::MonsterDeadFlyDelayTime.find(skillId);
    // The wait holds for the main player's own kills with a skill that the table lists; other
    // kills fly off at once.
    if (!delay || attackerId != MainPlayData::get().playerId) return flyOff();
    game().timerManager().delayToTime({*actor, flyOff}, *delay);
}

void SceneObjects::onDieMonsterOtherType(const MonsterVo& vo) {
    const int aoiId = vo.getAoiObjID();
    // What is gathered or touched leaves no body. The rest lie for 1.2 plus their hold time, so
    // 3.2 for a hold time of 2.
    if (vo.isCollectType() || vo.isTouchMonsterType()) return end(takeLiving(aoiId));
    if (const auto body = markDying(aoiId)) fall(*body, aoiId, THING_FALL_TIME + vo.getDiedBodyHoldTime());
}

// The removal is timed before `doDied` runs, and the timer carries the id, by which `removeBody`
// finds the body among the dying. A body that is no `ActorSo` just lies there until then.
void SceneObjects::fall(BaseSo& body, int aoiId, double lieTime) {
    game().timerManager().delayToTime({body, [this, aoiId] { removeBody(aoiId); }}, lieTime);
    if (const auto actor = Ptr(&body).as<ActorSo>()) actor->doDied();
}

// Reached from the timer set in `fall`, and expects the body still to be among the dying.
void SceneObjects::removeBody(int aoiId) {
    const Shared<BaseSo> body = takeFrom(_diedSceneObjects, aoiId);
    // A monster that has come back and died again lies under the same id.
    const auto byId = findIn(_diedSceneObjectsInActorId, body->getId());
    if (byId && byId->get() == body.get()) _diedSceneObjectsInActorId.erase(body->getId());
    end(body);
}

// Drops.

void SceneObjects::addSceneDrop(const Shared<DropVo>& vo) {
    // A drop is drawn at once, not on a report from the watcher, and `onLeaveView`, which looks
    // only among the living, leaves its picture alone.
    const auto drop = makeSceneObject<DropSo>(vo);
    _dropSceneObjects.emplace(vo->getAoiObjID(), drop);
    drop->createRenderObject({.parent = _view.backEffectLayer});
    drop->startAnimation();
}

// The drop stays in its table while it flies, so `updateSecondFrameObjects` goes on updating it;
// taking it out is left to `removeSceneDrop` or `destroyAllObjects`. A drop that is already gone
// is passed over.
void SceneObjects::flySceneDropToOwner(int aoiId, ActorSo& owner) {
    if (const auto drop = findIn(_dropSceneObjects, aoiId)) drop->as<DropSo>()->startFlyToOwnerAnimation(aoiId, &owner);
}

void SceneObjects::removeSceneDrop(int aoiId) {
    end(takeFrom(_dropSceneObjects, aoiId));
}

// Drawing.

void SceneObjects::createRenderObjectInScene(BaseSo& object) {
    // Exits and jump points share the layer of the back effects, which keeps them out of the
    // sorting among the figures.
    const bool liesOnGround = object.isExitType() || object.isJumpPointType();
    guarded([&] {
        object.createRenderObject({.parent = liesOnGround ? _view.backEffectLayer : _view.sceneObjectLayer,
                                   .front = _view.frontEffectLayer,
                                   .back = _view.backEffectLayer,
                                   .topMost = _view.topMostNode});
    });
}

// The watcher follows the camera, which may look away from the main player. Without this test a
// leave report would then destroy the picture of the player or the main pet.
bool SceneObjects::isAlwaysDrawn(const BaseSo& object) const {
    return &object == mainPlayerSo.get() || &object == mainPetSo.get();
}

// The watcher may report an id before the model's event has made the object. Such an id is put
// aside; an object that exists is drawn at once, with no limit per step.
void SceneObjects::onEnterView(const std::vector<int>& aoiIds) {
    for (const int aoiId : aoiIds) {
        const auto object = getActorByAoiid(aoiId);
        if (!object) {
            _delayEnterAoiIds.push_back(aoiId);
        } else if (!isAlwaysDrawn(*object)) {
            createRenderObjectInScene(*object);
        }
    }
}

void SceneObjects::onLeaveView(const std::vector<int>& aoiIds) {
    for (const int aoiId : aoiIds) {
        // An id that leaves while still waiting is struck off, or its object would be drawn later
        // although it is out of sight.
        std::erase(_delayEnterAoiIds, aoiId);
        const auto object = getActorByAoiid(aoiId);
        // Only the picture goes. The object keeps its place in the tables and is still updated,
        // ready to be drawn when it comes back.
        if (object && object->getRo() && !isAlwaysDrawn(*object)) object->destroyRenderObject();
    }
}

// Works from the back, so the latest arrivals are drawn first: of 4, 7, 9 the first step takes 9
// and 7, the next one 4. An id whose object is still missing is dropped for good and counts
// towards the two.
void SceneObjects::updateDelayEnterObjects() {
    for (int step = 0; step < DELAYED_ENTRIES_PER_STEP && !_delayEnterAoiIds.empty(); ++step) {
        const auto object = getActorByAoiid(_delayEnterAoiIds.back());
        _delayEnterAoiIds.pop_back();
        if (object && !isAlwaysDrawn(*object)) createRenderObjectInScene(*object);
    }
}

// Updates.

void SceneObjects::updateAll(const Table& table, double dt) {
    // The walk goes over a copy, since an update may add or remove table entries. Newcomers wait
    // for the next pass, and those ended meanwhile are skipped by `hasDestroy`, their memory being
    // held in `_ended`. The list is shared, so an update must not start another pass.
    _pass.clear();
    for (const auto& [aoiId, object] : table) _pass.push_back(object);
    for (const Ptr<BaseSo> object : _pass) {
        if (!object->hasDestroy()) guarded([&] { object->update(dt); });
    }
}

void SceneObjects::updateEveryFrameObjects(double dt) {
    updateAll(_update1FrameObject, dt);
}

// `dt` has to cover both frames since the last call; `SceneView::update` passes twice the frame's
// time.
void SceneObjects::updateSecondFrameObjects(double dt) {
    updateAll(_update2FrameObject, dt);
    updateAll(_diedSceneObjects, dt);
    updateAll(_dropSceneObjects, dt);
}

// Monsters are in the second-frame table and so are not refreshed here.
void SceneObjects::refreshMainPlayHideArea() {
    for (const auto actor : allOf<ActorSo>(_update1FrameObject)) actor->refreshInHideView();
}

// Members with no object in this scene are passed over, and so is the main player.
void SceneObjects::refreshTeamer(const std::vector<std::string>& memberIds) {
    for (const std::string& id : memberIds) {
        const auto player = getPlayer(id);
        if (!player || player->isMainPlayerType()) continue;
        player->updateHpBar();
        player->updatePetHpBar();
    }
}

// Other players and living monsters are told; a monster that lies dead has left the second-frame
// table and keeps its look.
void SceneObjects::onMainPlayerCampChange() {
    for (const auto player : getAllPlayers()) {
        if (!player->isMainPlayerType()) player->onCampChange();
    }
    for (const auto monster : allOf<MonsterSo>(_update2FrameObject)) monster->onCampChange();
}
