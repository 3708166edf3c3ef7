// What the god pets report.
#pragma once

namespace Event {

struct RefreshGodPetRedDoc {};

}  // namespace Event
