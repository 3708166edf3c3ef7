// The sample tasks as the server knows them: their targets, what follows each, and what it unlocks.
#pragma once

#include "platform/base/Ptr.h"
#include "protocol/TaskProtocol.h"

namespace dev {

struct ScriptedTask {
    int id = 0;
    /// Its point is in the coordinates of the scene table. A talk needs none.
    TaskContentEntry target{};
    /// Accepted when this one is handed in; a loop names itself.
    int next = 0;
    /// The rings of a loop, or the steps of a chain.
    int rings = 0;
    /// Offered when this one is handed in.
    int offers = 0;
    /// A function opened by the hand-in; the mount's brings the mount at its first step (and its figure) with it.
    int opensFunction = 0;
};

Ptr<const ScriptedTask> findScriptedTask(int taskId);

}  // namespace dev
