/*
 * Turns the text of the count and total boxes into an Outcome: what to write back and which
 * message to show. Nothing is kept but the count's limit, so each rule starts from the text it is
 * given. That text is parsed strictly, cut to its whole part and then held to its range. An empty
 * Outcome leaves the box as it is.
 */
#include "zelgame/market/model/MarketSaleBoxes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "texts/market.h"
#include "zelgame/market/model/MarketDefine.h"
#include "zelgame/market/model/MarketPrices.h"

namespace {

using Outcome = MarketSaleBoxes::Outcome;

// Starting points for a box without a number: 0 + 1 and 2 - 1 both give 1, so the first step
// either way lands on 1.
constexpr std::int64_t EMPTY_UP = 0;
constexpr std::int64_t EMPTY_DOWN = 2;

/// The box's number as typed; empty for no number at all.
std::optional<double> typedNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so "12a" is refused, and so are "inf" and "nan", which
    // from_chars itself accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

std::string written(std::int64_t value) {
    return std::to_string(value);
}

std::int64_t wholePart(double value) {
    // A double outside the integer's range has no defined conversion, so the value is clamped
    // before the cast.
    constexpr double LIMIT = 1e15;
    return static_cast<std::int64_t>(std::trunc(std::clamp(value, -LIMIT, LIMIT)));
}

Outcome writeIfChanged(std::string_view text, std::int64_t value) {
    // "5.7" gives a write of "5", while "5" gives none, so a handler run again by that write comes
    // to rest.
    if (written(value) == text) return {};
    return {.write = written(value)};
}

}  // namespace

MarketSaleBoxes::MarketSaleBoxes(std::int64_t maxCount)
    : _maxCount(std::min<std::int64_t>(maxCount, MarketDefine::GoodOnSaleMaxNum)) {}

std::optional<std::int64_t> MarketSaleBoxes::numberIn(std::string_view text) {
    const auto value = typedNumber(text);
    if (!value) return {};
    return wholePart(*value);
}

Outcome MarketSaleBoxes::onCountText(std::string_view text) const {
    if (text.empty()) return {};
    const auto value = typedNumber(text);
    // The text is left in place here, whereas the total box is set to 1.
    if (!value) return {.message = text::MarketNotANumber};
    const std::int64_t count = wholePart(*value);
    if (count <= 0) return {.write = written(1), .message = text::MarketAtLeastOne};
    if (count > _maxCount) return {.write = written(_maxCount)};
    return writeIfChanged(text, count);
}

Outcome MarketSaleBoxes::onTotalText(std::string_view text) const {
    if (text.empty()) return {};
    const auto value = typedNumber(text);
    if (!value) return {.write = written(1), .message = text::MarketNotANumber};
    const std::int64_t total = wholePart(*value);
    if (total <= 0) return {.write = written(1), .message = text::MarketAtLeastOne};
    return writeIfChanged(text, std::min(total, MarketDefine::GoodOnSaleMaxTotal));
}

Outcome MarketSaleBoxes::stepCount(std::string_view text, int direction) const {
    const std::int64_t count = numberIn(text).value_or(direction > 0 ? EMPTY_UP : EMPTY_DOWN) + direction;
    // A step past the limit writes nothing and explains itself, whereas a typed count above it is
    // cut down without a message.
    if (direction > 0 && count > _maxCount) return {.message = text::MarketCountAtMost};
    if (count <= 0) return {};
    return {.write = written(count)};
}

Outcome MarketSaleBoxes::stepTotal(std::string_view text, int direction) const {
    const std::int64_t total = numberIn(text).value_or(direction > 0 ? EMPTY_UP : EMPTY_DOWN) + direction;
    if (total <= 0) return {};
    return {.write = written(std::min(total, MarketDefine::GoodOnSaleMaxTotal))};
}

Outcome MarketSaleBoxes::onMax(std::string_view countText) const {
    // A box without a number never equals the limit, so it is filled.
    if (numberIn(countText) == _maxCount) return {.message = text::MarketCountAtMost};
    return {.write = written(_maxCount)};
}

std::string MarketSaleBoxes::unitPrice(std::string_view countText, std::string_view totalText) {
    return MarketPrices::unitPriceText(numberIn(totalText).value_or(0), numberIn(countText).value_or(1));
}

bool MarketSaleBoxes::canList(std::string_view countText, std::string_view totalText) {
    return numberIn(countText).has_value() && numberIn(totalText).has_value();
}
