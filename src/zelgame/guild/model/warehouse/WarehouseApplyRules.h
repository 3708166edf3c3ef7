// The member's application for a warehouse item: the count asked for, between 1 and what the warehouse holds, and
// the reason, of a few characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class WarehouseApplyCount {
public:
    static constexpr int REASON_MAX_CHARACTERS = 20;

    struct Step {
        std::optional<int> refusal{};
        bool ok() const { return !refusal; }
    };

    explicit WarehouseApplyCount(std::int64_t held = 1) : _held(held) {}

    std::int64_t count() const { return _count; }
    std::int64_t held() const { return _held; }

    Step up();
    Step down();
    Step most();
    /// No number keeps the count; more than is held becomes what is held, with a tip.
    Step typed(const std::string& text);

private:
    std::int64_t _held;
    std::int64_t _count = 1;
};

/// The reason as accepted: a longer text gives way to the last accepted one.
struct ReasonEdit {
    std::string accepted;
    std::optional<int> refusal{};
    int charactersLeft = 0;
};
ReasonEdit editReason(const std::string& lastAccepted, const std::string& typed);
