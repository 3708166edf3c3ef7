// The commands that put actors into the scene and drive them.
#include "core/Audio.h"
#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "schema/drama.h"
#include "zelgame/drama/DramaAPI.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/drama/model/vo/DramaGroupVo.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/consts/StateConsts.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

namespace {

// Without a main player this gives a default Vec2 instead of failing, so a relative placement
// still yields a point.
engine::Vec2 playerPosition() {
    const auto player = SceneController::getMainPlayerSo();
    return player ? player->getPosition() : engine::Vec2{};
}

/// Offsets from the main player when the flag is set, else a place on the map.
engine::Vec2 placeOf(int x, int y, int relative) {
    const engine::Vec2 point{static_cast<float>(x), static_cast<float>(y)};
    // With the player at (500, 300), x = 40 and y = -20 give (540, 280) when relative is set, and
    // (40, -20) when it is 0.
    return relative ? playerPosition() + point : point;
}

// Empty when the name resolves to nothing and also when the object found is no ActorSo, so callers
// must test the result before use.
Ptr<ActorSo> actorOf(const std::string& name) {
    return DramaAPI::resolveActor(name).as<ActorSo>();
}

/// Whether a bubble with that limit is for this player.
bool isForPlayer(int sexLimit) {
    // Only 1 and 2 restrict the bubble. Any other limit, 0 included, lets it through for
    // everybody.
    const int sex = MainPlayData::get().sex;
    if (sexLimit == 1) return sex == GameConsts::SEX_MAN;
    if (sexLimit == 2) return sex == GameConsts::SEX_WOMAN;
    return true;
}

// The range is tested before the cast, so a stray table value cannot become a Directions without a
// meaning: 0 and 9 both give Up, while 3 is cast as it is.
Directions directionOf(int value) {
    return value >= 1 && value <= 8 ? static_cast<Directions>(value) : Directions::Up;
}

// The direction is the last argument although its column, param_5, stands before param_6. The
// name_1 given here is the column by which deleteNpc removes an NPC.
void createNpcE(DramaCall& call) {
    const DramaCommand& c = call.cmd;
    SceneController::get().createDynamicNpcE(c.name_1, c.param_1, placeOf(c.param_2, c.param_3, c.param_4), c.param_6,
                                             directionOf(c.param_5));
}

// Reads its columns exactly as createNpcE does, so a change to the layout of one has to be made in
// both.
void createNpcM(DramaCall& call) {
    const DramaCommand& c = call.cmd;
    SceneController::get().createDynamicNpcM(c.name_1, c.param_1, placeOf(c.param_2, c.param_3, c.param_4), c.param_6,
                                             directionOf(c.param_5));
}

void deleteNpc(DramaCall& call) {
    SceneController::get().removeDynamicNpc(call.cmd.name_1);
}

void createTempPet(DramaCall& call) {
    const DramaCommand& c = call.cmd;
    // The casts below cut off fractions: with the player at x = 100.7 and an offset of 10, the pet
    // is asked for at x = 110.
    const engine::Vec2 place = placeOf(c.param_2, c.param_3, c.param_4);
    DramaController::get().createTempPet(c.param_1, static_cast<int>(place.x), static_cast<int>(place.y));
}

void deleteTempPet(DramaCall&) {
    DramaController::get().deleteTempPet();
}

// Each early return leaves the call without a wait, so a move that cannot be carried out lets the
// group go straight on to its next command.
void move(DramaCall& call) {
    const DramaCommand& c = call.cmd;
    const auto resolved = DramaAPI::resolveActor(c.name_1);
    if (!resolved) return;
    // Tested on the resolved object before the cast to ActorSo, so that a monster is reported in
    // the log rather than passed over silently.
    if (resolved->isMonsterType()) {
        log_warn("move command doesn't support monster currently");
        return;
    }
    const auto actor = resolved.as<ActorSo>();
    if (!actor) return;
    if (c.param_4 <= 0) {
        // Such a walk would never arrive, and the group would wait for ever.
        log_warn("drama {}: move of {} at speed {} is dropped", call.group.getID(), c.name_1, c.param_4);
        return;
    }
    engine::Vec2 target{static_cast<float>(c.param_1), static_cast<float>(c.param_2)};
    // The offset counts from the actor itself, not from the main player as in placeOf: an actor at
    // (200, 100) with params 50 and 0 walks to (250, 100).
    if (c.param_3) target = target + actor->getPosition();
    actor->doMove(target, {}, static_cast<double>(c.param_4));
    // With param_5 at 0 the walk goes on while the group runs its next commands.
    if (!c.param_5) return;
    // The wait can outlast the actor, so the test holds only a weak reference. An actor that has
    // gone then ends the wait.
    const Weak<ActorSo> walker = actor.get();
    call.waitFor(DramaAPI::waitUntil([walker] {
        const auto alive = walker.get();
        // Any state other than Move counts as the end, so a walk that is broken off releases the
        // group as well as one that arrives.
        return !alive || alive->getStatesConsts() != States::Move;
    }));
}

void playAction(DramaCall& call) {
    if (const auto actor = actorOf(call.cmd.name_1))
        actor->doFakeAnimation(static_cast<Actions>(call.cmd.param_1), call.cmd.param_2 != 0);
}

void stopAction(DramaCall& call) {
    if (const auto actor = actorOf(call.cmd.name_1)) actor->doIdle();
}

// Works on whatever resolveActor finds, without the cast to ActorSo, so it also reaches objects
// that playAction and direction pass over.
void show(DramaCall& call) {
    if (const auto actor = DramaAPI::resolveActor(call.cmd.name_1)) actor->setVisible(call.cmd.param_1 != 0);
}

void direction(DramaCall& call) {
    if (const auto actor = actorOf(call.cmd.name_1)) actor->setDirState(directionOf(call.cmd.param_1));
}

// An empty key stands for a bubble without a voice.
void playVoice(const std::string& key) {
    if (!key.empty()) game().audio().playVoiceEffect(key);
}

void bubble(DramaCall& call) {
    const DramaCommand& c = call.cmd;
    // Comes first, so that a bubble meant for the other sex neither shows, nor sounds, nor holds
    // the group up.
    if (!isForPlayer(c.param_4)) return;
    const auto actor = DramaAPI::resolveActor(c.name_1);
    if (!actor) return;
    // The table counts in milliseconds, the calls below in seconds. The bubble and the wait share
    // this one value and so last equally long.
    const double seconds = c.param_2 / DramaAPI::MILLISECONDS;
    actor->showDialogInTime(lang(c.param_1), seconds);
    playVoice(c.name_2);
    if (c.param_3) call.waitFor(DramaAPI::waitSeconds(seconds));
}

// Unlike bubble, this never makes the group wait. The sex limit sits in param_5 here, because
// param_3 and param_4 describe the repetition.
void bubbleRepeat(DramaCall& call) {
    const DramaCommand& c = call.cmd;
    if (!isForPlayer(c.param_5)) return;
    const auto actor = DramaAPI::resolveActor(c.name_1);
    if (!actor) return;
    actor->showDialogInTimeRepeat(lang(c.param_1), c.param_2 / DramaAPI::MILLISECONDS,
                                  c.param_3 / DramaAPI::MILLISECONDS, c.param_4);
    // Started once, however often the bubble comes back.
    playVoice(c.name_2);
}

}  // namespace

void DramaAPI::addActorCommands(Table& table) {
    // These strings are the act names of the table's rows and must match them letter for letter.
    table.insert({{"createNpcE", createNpcE},
                  {"createNpcM", createNpcM},
                  {"deleteNpc", deleteNpc},
                  {"createTempPet", createTempPet},
                  {"deleteTempPet", deleteTempPet},
                  {"move", move},
                  {"playAction", playAction},
                  {"stopAction", stopAction},
                  {"show", show},
                  {"direction", direction},
                  {"bubble", bubble},
                  {"bubbleRepeat", bubbleRepeat}});
}
