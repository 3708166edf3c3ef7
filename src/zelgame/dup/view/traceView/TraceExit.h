// Leaving a dungeon from its trace panel: at once once it is passed, after a confirmation before.
#pragma once

#include <functional>

class Owner;

namespace TraceExit {

/// Asks with the text while the run is not passed, and marks that the leaving map change closes the question. The
/// answer counts while the owner lives.
void leaveOrAsk(Owner& owner, bool passed, int textId, std::function<void()> leave = {});
/// Leaves the entered dungeon; a story dungeon entered through a task without a start position says so.
void checkAndExit(int dupType);

}  // namespace TraceExit
