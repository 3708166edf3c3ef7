/*
 * Draws the accumulated value, the bar's fill and one marker per award, placed by the share of the
 * maximum that the award needs. draw() also records the value it has shown, and flyIn() compares
 * that with fresh data to find the gain once the icons land. A press on a claimable marker goes
 * out through the callback given at construction, so nothing here sends a request.
 */
#include "zelgame/newYearActivity/view/FestivalRevelryBar.h"

#include <algorithm>
#include <string>

#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/math/Color.h"
#include "zelgame/common/AwardClaim.h"

namespace {

/// Rotations of a claimable marker, in degrees.
const MarkerShake REVELRY_SHAKE{.angles = {8, -8, 5, -5, -2}, .stepSeconds = 0.1, .pauseAfter = 0.5};
/// The rise of the value, "#00b011".
constexpr std::uint32_t GAIN_HEX = 0x00b011;

}  // namespace

FestivalRevelryBar::FestivalRevelryBar(const FestivalRevelryBarParts& parts, std::function<void(int)> onClaim)
    : _parts(parts), _onClaim(std::move(onClaim)), _markers(parts.bar, parts.markerPattern, REVELRY_SHAKE) {}

double FestivalRevelryBar::fillShare(const RevelryBar& bar) {
    if (bar.awards.empty()) return 0;
    if (bar.totalVal <= 0) return 1;
    // With a maximum of 1000, a value of 250 fills 0.25 and a value of 1200 is held at 1.
    return std::clamp(static_cast<double>(bar.curVal) / static_cast<double>(bar.totalVal), 0.0, 1.0);
}

void FestivalRevelryBar::draw(const RevelryBar& bar) {
    _parts.total->setText(std::to_string(bar.curVal));
    const double share = fillShare(bar);
    _parts.progress->setValue(share, 1);
    _shownValue = bar.totalVal > 0 ? std::min(bar.curVal, bar.totalVal) : bar.curVal;
    const float width = _parts.bar->getWidth();
    for (int position = 1; position <= countOf(bar.awards); ++position) {
        const RevelryBarAward& each = nth(bar.awards, position);
        // A last need of 0 puts every marker at the bar's end.
        const double place =
            bar.totalVal > 0 ? static_cast<double>(each.needVal) / static_cast<double>(bar.totalVal) : 1.0;
        // Only a claimable award gets a press handler. It copies the award's index, since `bar` is
        // only borrowed for this call and the press comes later.
        const bool isClaimable = each.state == AwardClaimState::CanGet;
        // On a bar 400 wide with a maximum of 1000, a need of 300 puts the marker at x = 120.
        _markers.show(
            position,
            {.award = {.tid = each.award.item_tid, .num = each.award.num, .bind = each.award.bind},
             .need = each.needVal,
             .colour = position - 1,
             .state = each.state,
             .x = static_cast<float>(width * std::clamp(place, 0.0, 1.0)),
             .onClick = isClaimable ? std::function<void()>([this, index = each.award.index] { _onClaim(index); })
                                    : std::function<void()>()});
    }
    // Markers left from an earlier draw with more awards would otherwise stay on the bar.
    _markers.hideFrom(countOf(bar.awards) + 1);
}

void FestivalRevelryBar::flyIn(Ptr<zel::Widget> container, engine::Vec2 from, std::function<RevelryBar()> current) {
    const engine::Vec2 to = BarFlight::fillPoint(*_parts.progress, _parts.progress->getValue(), 1);
    // `current` is called on arrival, so data that changed during the flight is what gets drawn.
    _flight.fly(container, from, to, {}, [this, current = std::move(current)] {
        _flight.glow(_parts.progress);
        const RevelryBar bar = current();
        // The gain is taken before draw(), which overwrites `_shownValue`.
        if (bar.curVal > _shownValue) showGain(bar.curVal - _shownValue);
        draw(bar);
    });
}

void FestivalRevelryBar::showGain(std::int64_t gain) {
    using namespace engine::action;
    const Ptr<zel::Label> total = _parts.total;
    const auto label = total->createChild<zel::Label>("labGain");
    label->setText("+" + std::to_string(gain));
    label->setFontSize(GAIN_FONT);
    label->setTextColor(engine::Color::hex(GAIN_HEX));
    label->setLocalZOrder(1);
    label->setPosition(total->getWidth() / 2, total->getHeight() / 2);
    // The label removes itself at the end of its rise, so nobody has to keep or clear it.
    label->runAction(sequence({moveBy(GAIN_SECONDS, {0, GAIN_RISE}), removeSelf()}));
}

void FestivalRevelryBar::stop() {
    _flight.stop();
    _markers.stopShaking();
}
