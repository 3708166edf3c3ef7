/*
 * Finds the handler for a story command by its act and runs it, either for a group's coroutine or
 * again for a skip. A DramaCall carries the command, its neighbours and the group; a handler hands
 * back a wait through it, which waitFor() drops outside the coroutine. The command lists are
 * treated as having one entry before and one after the configured commands, so the replay and the
 * last-command tests leave out both ends. skip() first clears the stage and then replays, and that
 * order must hold, or the clearing would undo the replay.
 */
#include "zelgame/drama/DramaAPI.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/base/Log.h"
#include "schema/drama.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/drama/model/DramaModel.h"
#include "zelgame/drama/model/vo/DramaGroupVo.h"
#include "zelgame/dramaDialog/DramaDialogEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"
#include "zelgame/scene/scene_objects/DynamicNPCSo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/view/camera/CameraControl.h"

namespace {

/// What a skip runs again, so that the temporary pet, the camera and the monsters end as the whole group leaves them.
constexpr std::array<std::string_view, 6> REPLAYED_ACTS{"createTempPet", "deleteTempPet",  "cameraGoto",
                                                        "cameraGotoN",   "cameraToPlayer", "showMonster"};
constexpr std::string_view MONSTER_PREFIX = "mon_";
constexpr double TEST_INTERVAL = 0.1;

// Built at the first call and kept for the rest of the run. Each topic adds its acts to the same
// table, so an act must be added there before exec() can find it.
const DramaAPI::Table& handlers() {
    static const DramaAPI::Table built = [] {
        DramaAPI::Table made;
        DramaAPI::addFlowCommands(made);
        DramaAPI::addActorCommands(made);
        DramaAPI::addEffectCommands(made);
        DramaAPI::addCameraCommands(made);
        DramaAPI::addDialogCommands(made);
        DramaAPI::addWindowCommands(made);
        DramaAPI::addSoundCommands(made);
        DramaAPI::addRewardCommands(made);
        return made;
    }();
    return built;
}

bool isReplayed(const DramaCommand& cmd) {
    return std::ranges::find(REPLAYED_ACTS, cmd.act) != REPLAYED_ACTS.end();
}

/// Runs one command outside the coroutine; a failure is logged and passed over.
void runAgain(DramaGroupVo& group, const std::vector<Ptr<const DramaCommand>>& cmds, std::size_t index) {
    // Built outside the try block, so an index past the list throws to the caller. The neighbours
    // are null at the ends of the list, which previousIs() and nextIs() answer with false.
    DramaCall call{.cmd = *cmds.at(index),
                   .previous = index > 0 ? cmds[index - 1] : nullptr,
                   .next = index + 1 < cmds.size() ? cmds[index + 1] : nullptr,
                   .group = group,
                   .inCoroutine = false};
    try {
        DramaAPI::exec(call);
    } catch (const std::exception& error) {
        log_error("drama {} command {} failed again: {}", group.getID(), call.cmd.act, error.what());
    }
}

/// Replays the lasting commands; gives the index of the last configured command in the full list, if any.
void replayLasting(DramaGroupVo& group) {
    const auto& cmds = group.getCmds();
    // With five entries this visits 1, 2 and 3. Writing the bound as i + 1 < size() also copes
    // with an empty list, where size() - 1 would wrap round.
    for (std::size_t i = 1; i + 1 < cmds.size(); ++i) {
        if (isReplayed(*cmds[i])) runAgain(group, cmds, i);
    }
}

// Looks at the entry before the closing one: index 3 of 5. Fewer than three entries hold no
// configured command, so the answer is false and runLastConfigured() must not be called.
bool lastConfiguredIs(const DramaGroupVo& group, std::string_view act) {
    const auto& cmds = group.getCmds();
    return cmds.size() > 2 && cmds[cmds.size() - 2]->act == act;
}

void runLastConfigured(DramaGroupVo& group) {
    runAgain(group, group.getCmds(), group.getCmds().size() - 2);
}

}  // namespace

bool DramaCall::previousIs(std::string_view act) const {
    return previous && previous->act == act;
}

bool DramaCall::nextIs(std::string_view act) const {
    return next && next->act == act;
}

// An unknown act does not stop the story: it is logged, and in a coroutine the group still gets a
// wait. In a skip no wait is even created.
void DramaAPI::exec(DramaCall& call) {
    const auto found = handlers().find(call.cmd.act);
    if (found == handlers().end()) {
        log_error("No drama handler for :{}", call.cmd.act);
        if (call.inCoroutine) call.waitFor(waitSeconds(0));
        return;
    }
    found->second(call);
}

// Story actors, effects, camera and dialogue are put away before the replay, so a replayed
// cameraGoto has the last word over followPlayer(). The configured last command runs again if it
// is continueTask or exitDup, neither of which is among the replayed acts, so it is not run twice.
// The closing entry comes last; the list must not be empty.
void DramaAPI::skip(DramaGroupVo& group) {
    SceneController::get().removeAllDynamicNpc();
    DramaController::getModel().destroyEffects();
    if (const auto camera = SceneController::getCameraControl()) camera->followPlayer();
    fireGlobalEvent(Event::CloseDramaDialogView{});
    replayLasting(group);
    // Its sounds are not undone, but music that it switched off would stay off for the rest of the run.
    if (std::ranges::any_of(group.getCmds(), [](const auto& cmd) { return cmd->act == "pauseMusic"; })) releaseMusic();
    if (lastConfiguredIs(group, "continueTask") || lastConfiguredIs(group, "exitDup")) runLastConfigured(group);
    runAgain(group, group.getCmds(), group.getCmds().size() - 1);
}

// For a group that is not to be shown: no stage to clear and no closing entry to run.
// Auto-fighting is started here instead, except when the group came from accepting a task or
// creating the player, or when it leaves the dungeon.
void DramaAPI::skipByDisable(DramaGroupVo& group) {
    replayLasting(group);
    const bool exitsDup = lastConfiguredIs(group, "exitDup");
    if (exitsDup) runLastConfigured(group);
    const bool startedByPlayer = group.hasActiveCondition(DramaConditions::TaskAccept) ||
                                 group.hasActiveCondition(DramaConditions::CreatePlayer);
    if (!startedByPlayer && !exitsDup) OnHookController::get().startOnHook();
}

// The fixed name and the prefix are tested before the story actors, so an actor whose name starts
// with "mon_" cannot be reached here.
Ptr<BaseSo> DramaAPI::resolveActor(const std::string& name) {
    if (name == "main_player") return SceneController::getMainPlayerSo();
    if (name.starts_with(MONSTER_PREFIX)) {
        const std::string_view digits = std::string_view(name).substr(MONSTER_PREFIX.size());
        int configId = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), configId);
        // The whole rest has to be a number: "mon_12" gives 12, while "mon_", "mon_12a" and a
        // number too large for int give null.
        if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return nullptr;
        return SceneController::getMonsterSoByConfigId(configId);
    }
    return SceneController::get().getDynamicNpc(name);
}

// The test is taken by value, so it lives in the coroutine for as long as the waiting lasts; what
// it captures must live as long.
Coroutine DramaAPI::waitUntil(std::function<bool()> test) {
    co_await Async::waitConditionWithTime(std::move(test), TEST_INTERVAL);
}

Coroutine DramaAPI::waitSeconds(double seconds) {
    // Zero or less still gives way once through pause(), so a command without a duration does not
    // run on without a break.
    if (seconds <= 0) {
        co_await Async::pause();
    } else {
        co_await Async::waitTime(seconds);
    }
}
