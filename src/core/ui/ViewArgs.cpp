/*
 * Numbers are held only as double or int64, so the readers try those two types, and a value of
 * another type ends in refuse.
 */
#include "core/ui/ViewArgs.h"

#include <fmt/core.h>

#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/base/Process.h"

double ViewArg::asReal() const {
    if (const auto* real = std::any_cast<double>(&_value)) return *real;
    // A text wanted as a real is refused by asWhole, so the message then names int.
    return static_cast<double>(asWhole());
}

std::int64_t ViewArg::asWhole() const {
    if (const auto* whole = std::any_cast<std::int64_t>(&_value)) return *whole;
    if (const auto* real = std::any_cast<double>(&_value)) return toInt<std::int64_t>(*real);
    refuse(typeid(int));
}

void ViewArg::refuse(const std::type_info& wanted) const {
    fail(fmt::format("a window takes {} and was opened with {}", typeName(wanted), typeName(_value.type())));
}

const ViewArg& viewArgAt(const ViewArgs& args, std::size_t index) {
    // Static, so the returned reference outlives the call.
    static const ViewArg ABSENT;
    return index < args.size() ? args[index] : ABSENT;
}
