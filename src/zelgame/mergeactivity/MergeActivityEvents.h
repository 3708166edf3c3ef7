// What the activities after a server merge report.
#pragma once

#include <optional>

namespace Event {

/// The merge double pay's end time or flag has come.
struct UpdateMergeDoublePayData {};

struct MergeGirlExchangeInfosInit {};
struct MergeGirlExchangeEnterRed {};
struct MergeBuyingInfoInit {};
struct MergeActivityEnd {};
/// The HUD asks for the merge activity's red dot again.
struct MergeActivityEnterRed {
    /// The answer, when the sender knows it.
    std::optional<bool> isRed{};
};

}  // namespace Event
