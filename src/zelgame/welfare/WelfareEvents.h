// What the welfare offers report.
#pragma once

#include <optional>

namespace Event {

/// The HUD's welfare button asks the welfare feature for its red dot again.
struct WelfareEnterIconRed {
    /// The answer, when the sender knows it.
    std::optional<bool> isRed{};
};

struct UpdateBeautiesData {};
struct GirlExchangeInfosInit {};
struct BeautiesRedDoc {};
struct GirlExchangeEnterRed {};
struct NDaysPayDataUpdate {};

}  // namespace Event
