// The story's command set: one handler for each act of the `drama` table, found by name, and the skip and quick replay
// that run some of them again.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Async.h"
#include "platform/base/Ptr.h"

class BaseSo;
class DramaGroupVo;
struct DramaCommand;

/// One command as it runs.
struct DramaCall {
    const DramaCommand& cmd;
    Ptr<const DramaCommand> previous;
    Ptr<const DramaCommand> next;
    DramaGroupVo& group;
    /// False when a skip runs the command again: then it never waits.
    bool inCoroutine = true;
    /// What the group's coroutine awaits after the command.
    std::optional<Coroutine> wait{};

    void waitFor(Coroutine coroutine) {
        if (inCoroutine) wait = std::move(coroutine);
    }
    bool previousIs(std::string_view act) const;
    bool nextIs(std::string_view act) const;
};

namespace DramaAPI {

/// Times in the table are in milliseconds.
constexpr double MILLISECONDS = 1000;

using Handler = void (*)(DramaCall& call);
using Table = std::map<std::string, Handler, std::less<>>;

/// Runs the command of that act; an act without one logs and waits a frame.
void exec(DramaCall& call);
/// Ends a running group at once, leaving lasting state as its whole run would.
void skip(DramaGroupVo& group);
void skipByDisable(DramaGroupVo& group);
/// Switches the music on again when a group switched it off and did not get to switch it on.
void releaseMusic();

/// "main_player", "mon_" and a monster's config id, or a story actor's name; empty when it names nothing.
Ptr<BaseSo> resolveActor(const std::string& name);
/// Waits until the test holds, testing at once and then every tenth of a second.
Coroutine waitUntil(std::function<bool()> test);
Coroutine waitSeconds(double seconds);

// The handlers, by topic.
void addFlowCommands(Table& table);
void addActorCommands(Table& table);
void addEffectCommands(Table& table);
void addCameraCommands(Table& table);
void addDialogCommands(Table& table);
void addWindowCommands(Table& table);
void addSoundCommands(Table& table);
void addRewardCommands(Table& table);

}  // namespace DramaAPI
