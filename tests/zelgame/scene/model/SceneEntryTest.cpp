/*
 * Enters, leaves and resets scenes and compares the exact order of the events that come of it.
 * Events of the model, events of the global bus and the completion callbacks are all noted in one
 * list, so their order across sources is checked too. Without the loading flag an entry finishes
 * within the call; with it the steps are spread over time, and the tests cut in between them by
 * advancing the clock.
 */
#include "core/net/Network.h"
#include "protocol/MapProtocol.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/scene/model/ModelAlone.h"
#include "zelgame/scene/model/vo/PetVo.h"

namespace {

class SceneEntry : public ModelAlone {
protected:
    // The connection opens only as time advances, and the tests count the map messages sent over
    // it. Listening begins last, so nothing from the start-up gets into the list.
    void SetUp() override {
        ModelAlone::SetUp();
        game().network().connection().connect("server", 1);
        advanceUntil([this] { return transport.isOpen(); });
        listen<SceneEvent::EnterScene, SceneEvent::InitMainPlayer, SceneEvent::InitExit, SceneEvent::LeaveScene,
               SceneEvent::RemoveMonster, SceneEvent::ResetScene>(model());
        listen<Event::ResetOnHookData, Event::MapChange, Event::MapChangeEnd>(EventBus::get());
    }

    // The lambda copies the completion's name because, with the loading flag set, it runs long
    // after this call has returned.
    void enter(int sceneId, const std::string& completion) {
        model().enterScene(sceneId, {480, 900}, {listener, [=, this] { note(completion); }});
    }
};

TEST_F(SceneEntry, WithoutTheLoadingScreenEveryStepRunsAtOnce) {
    std::vector<std::array<int, 3>> changes;
    EventBus::get().addEventListener<Event::MapChange>(&listener, [&](const Event::MapChange& change) {
        changes.push_back({change.oldMapId, change.oldMapType, change.mapId});
    });

    enter(VILLAGE, "done");
    // One "InitExit" for each of the village's two exits.
    EXPECT_EQ(heard(), (Heard{"EnterScene", "InitMainPlayer", "ResetOnHookData", "InitExit", "InitExit", "MapChange",
                              "MapChangeEnd", "done"}));
    EXPECT_EQ(sent<CS_MAP_ENTER>().size(), 1);
    EXPECT_EQ(MainPlayData::get().mapId, VILLAGE);
    EXPECT_EQ(model().getMainPlayer()->getPosition(), engine::Vec2(480, 900));
    EXPECT_TRUE(model().getNpc(1001));

    // An entry without a leave takes the old scene down first.
    enter(LAIR, "done");
    EXPECT_FALSE(model().getNpc(1001));
    // The first change comes from map 0 of type 0, there being no map before it. The second still
    // reports the village's type, although the village is already down.
    EXPECT_EQ(changes, (decltype(changes){{0, 0, VILLAGE}, {VILLAGE, MapConsts::MAP_TYPE_SAFE, LAIR}}));
}

TEST_F(SceneEntry, AnInterruptedEntryRepeatsNothingAndCompletesWithTheNext) {
    model().setIsChangeMapLoading(true);
    enter(VILLAGE, "first");
    EXPECT_EQ(heard(), (Heard{"EnterScene", "InitMainPlayer"}));
    advance(0.1s);
    model().leaveScene();
    enter(LAIR, "second");
    // Drops the events of the leave and of the second entry's start, so that the next list holds
    // just the delayed steps.
    heard();

    advance(1.3s);
    // The steps come once, for the lair alone; the village's two exits are never announced.
    EXPECT_EQ(heard(), (Heard{"ResetOnHookData", "InitExit", "MapChange", "MapChangeEnd"}));
    EXPECT_TRUE(model().getIsChangeMapLoading());
    advance(1s);
    // The interrupted entry's callback is not lost: it runs with the next completion, and in the
    // order of the calls.
    EXPECT_EQ(heard(), (Heard{"first", "second"}));
    EXPECT_FALSE(model().getIsChangeMapLoading());
    // One message for two entries: the one that was cut short never told the server.
    EXPECT_EQ(sent<CS_MAP_ENTER>().size(), 1);
}

// A second entry on the heels of the first, before the first's change was heard of: into the same map it is heard of
// as the change from the map before both, into another as the change from the map the player left on the way.
TEST_F(SceneEntry, AnEntryLeftBeforeItsChangeWasHeardOfPassesOnTheMapItLeft) {
    std::vector<std::array<int, 2>> changes;
    EventBus::get().addEventListener<Event::MapChange>(
        &listener, [&](const Event::MapChange& change) { changes.push_back({change.oldMapId, change.mapId}); });
    for (const auto& [next, heardFrom] : {std::pair{LAIR, VILLAGE}, std::pair{FIELD, LAIR}}) {
        // This entry must finish at once, which needs the loading flag to be down. In the second
        // round it is, because the 3 s at the end of the first let that entry complete.
        enter(VILLAGE, "before");
        // Forgets the change into the village, so that the one left at the end is the change under
        // test.
        changes.clear();
        model().setIsChangeMapLoading(true);
        enter(LAIR, "left");
        advance(0.1s);
        enter(next, "next");
        advance(3s);
        EXPECT_EQ(changes, (decltype(changes){{heardFrom, next}})) << next;
    }
}

TEST_F(SceneEntry, TheReturnToLoginDropsAnInterruptedEntry) {
    model().setIsChangeMapLoading(true);
    enter(VILLAGE, "dropped");
    heard();
    model().reset();
    advance(2s);
    // Two seconds would have been enough to finish the entry, yet neither its steps nor "dropped"
    // appear.
    EXPECT_EQ(heard(), (Heard{"LeaveScene", "ResetScene"}));
    EXPECT_FALSE(model().getMainPlayer());
    EXPECT_FALSE(model().getSceneInfo());

    enter(LAIR, "own");
    advance(2s);
    // There is no "InitMainPlayer" here, as the reset has removed the main player, and the old
    // callback does not come along with the new one.
    EXPECT_EQ(heard(), (Heard{"EnterScene", "ResetOnHookData", "InitExit", "MapChange", "MapChangeEnd", "own"}));
}

TEST_F(SceneEntry, LeavingRetiresEverythingAndTheMainPlayerComesBack) {
    enter(VILLAGE, "done");
    model().addMonster(monster("m"));
    // Holding the player across the leave allows two checks: that it is cleaned of its old state,
    // and that the next scene brings back the same object.
    const auto player = model().getMainPlayer();
    const int handle = player->getAoiObjID();
    player->addForbidMove();
    heard();

    model().leaveScene();
    model().addMonster(monster("between"));
    // The monster "m" goes without a "RemoveMonster" of its own. The one added between scenes is
    // dropped, as the empty list below shows.
    EXPECT_EQ(heard(), Heard{"LeaveScene"});
    EXPECT_FALSE(model().getObjectByAoiID(handle));
    EXPECT_TRUE(model().getAllAoiList().empty());
    EXPECT_FALSE(player->isRegisterToAoi());
    EXPECT_FALSE(player->isForbidMove());

    enter(FIELD, "done");
    EXPECT_EQ(model().getActor("me").get(), player.get());
    EXPECT_TRUE(player->isMainPlayerType());
}

TEST_F(SceneEntry, TheFightingPetFollowsItsRecord) {
    listen<Event::MainPetCreate, Event::MainPetRemove>(EventBus::get());
    MainPetData& pet = MainPetData::get();
    pet.id = "p1";
    pet.pet_tid = 101;
    pet.player_id = "me";
    enter(VILLAGE, "done");
    EXPECT_TRUE(model().getPet("p1")->isMainPet());
    heard();

    // Moves "p1" into `pre_id` while "p2" becomes the current id. `initMainPet` needs both, since
    // it removes the old pet before it creates the new one.
    pet.pre_id = std::exchange(pet.id, "p2");
    model().initMainPet();
    EXPECT_EQ(heard(), (Heard{"MainPetRemove", "MainPetCreate"}));
    EXPECT_FALSE(model().getPet("p1"));
    EXPECT_TRUE(model().getPet("p2"));
}

TEST_F(SceneEntry, ACorruptGridFailsTheEntryByNameAndTheNextOneWorks) {
    writable.write("package/" + mapGridPath(CUSTOM), "not a grid");
    enter(VILLAGE, "done");
    EXPECT_ANY_THROW(enter(CUSTOM, "failed"));
    EXPECT_NE(takeErrors().at(0).find("config/map/7001.grid"), std::string::npos);
    EXPECT_ANY_THROW(model().enterScene(424242, {}));
    // After two failed entries a monster and a frame must still do no harm, and the monster must
    // not turn up in the next scene, where a single object is counted.
    model().addMonster(monster("m"));
    step();

    enter(LAIR, "done");
    EXPECT_EQ(model().getAllAoiList().size(), 1);
}

}  // namespace
