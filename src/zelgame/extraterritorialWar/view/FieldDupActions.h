// The fight and the sweep of a field dungeon from its entrance windows, with the tests they make first: the level and
// the forerunner, then the tickets, whose purchase is offered when one is left.
#pragma once

#include <functional>

#include "platform/base/Owner.h"

namespace FieldDupActions {

/// Refuses with a message, or offers a ticket, when the dungeon cannot be fought now; true to go on.
bool passesTests(int dupId);
/// After the tests on `testedDupId`: asks first while escorting, then requests the entry and closes the window.
void fight(Owner& owner, int testedDupId, int dupId, std::function<void()> closeWindow);
/// After the tests on `testedDupId`: asks (unless not to be asked again today), then requests the sweep.
void sweep(Owner& owner, int testedDupId, int dupId);

}  // namespace FieldDupActions
