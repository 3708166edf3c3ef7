// What the pet card exchange reports.
#pragma once

namespace Event {

/// A class's red dot may have changed.
struct PetExchangeRedPtChange {};

}  // namespace Event
