// What the merge celebration reports.
#pragma once

namespace Event {

/// A full or an updating achievement list was stored.
struct UpdateCombSerCelebrateAchieveData {};
/// The claimed box list was stored.
struct UpdateCombSerAchieveBoxData {};
/// After a full achievement list; the HUD's button follows it.
struct RefreshCombSerRedDoc {};
/// After an updating list or a box list.
struct RefreshCombSerRed {};
}  // namespace Event
