/*
 * Steps the count a member asks for and checks the reason text. A refusal carries a text id for
 * the tip; an empty `Step` means no tip.
 */
#include "zelgame/guild/model/warehouse/WarehouseApplyRules.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"
#include "texts/guild.h"

WarehouseApplyCount::Step WarehouseApplyCount::up() {
    if (_count >= _held) return {text::WarehouseApplyAtHeld};
    ++_count;
    return {};
}

WarehouseApplyCount::Step WarehouseApplyCount::down() {
    if (_count <= 1) return {text::WarehouseApplyAtOne};
    --_count;
    return {};
}

WarehouseApplyCount::Step WarehouseApplyCount::most() {
    // With 0 held, the starting count of 1 is refused here, so the count never drops to 0.
    if (_count >= _held) return {text::WarehouseApplyAtHeld};
    _count = _held;
    return {};
}

WarehouseApplyCount::Step WarehouseApplyCount::typed(const std::string& text) {
    const auto number = parseInteger(text);
    if (!number) return {};
    // With 5 held, typing 8 gives 5 and a tip, while typing 0 gives 1 without one.
    if (*number > _held) {
        _count = std::max<std::int64_t>(1, _held);
        return {text::WarehouseApplyTypedTooMany};
    }
    _count = std::max<std::int64_t>(1, *number);
    return {};
}

ReasonEdit editReason(const std::string& lastAccepted, const std::string& typed) {
    // Measured with `Utf8::length`, not in bytes. A text of 21 is refused, and if the last
    // accepted one has 18, 2 are left.
    const auto length = static_cast<int>(Utf8::length(typed));
    if (length > WarehouseApplyCount::REASON_MAX_CHARACTERS) {
        return {.accepted = lastAccepted,
                .refusal = text::WarehouseReasonTooLong,
                .charactersLeft =
                    WarehouseApplyCount::REASON_MAX_CHARACTERS - static_cast<int>(Utf8::length(lastAccepted))};
    }
    return {.accepted = typed, .charactersLeft = WarehouseApplyCount::REASON_MAX_CHARACTERS - length};
}
