// What the guild pet war reports.
#pragma once

namespace Event {

/// The war's stage has changed.
struct UpdatePetGuildWarState {};
/// The guild's sign-up for the war has changed.
struct UpdateSignState {};

}  // namespace Event
