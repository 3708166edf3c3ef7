/*
 * Draws award markers along a bar, keeping one widget for each position and redrawing it on later
 * calls. A page calls show for each award and then hideFrom for the positions left over. The bar
 * owns the markers and this class holds only weak references, so each use checks that the widget
 * still exists.
 */
#include "zelgame/newYearActivity/view/FestivalAwardMarkers.h"

#include <algorithm>
#include <string>

#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/newYearActivity/view/FestivalCells.h"

namespace {

// Marks the shake among a widget's actions, so it can be stopped without touching others.
constexpr int SHAKE_TAG = 0x5a4b;

}  // namespace

FestivalAwardMarkers::FestivalAwardMarkers(Ptr<zel::Widget> bar, Ptr<zel::Widget> pattern, MarkerShake shake)
    : _bar(bar), _pattern(pattern), _shake(std::move(shake)) {}

// Returns the live marker of that position, or clones the pattern if there is none or it has been
// destroyed.
Ptr<zel::Widget> FestivalAwardMarkers::markerAt(int position) {
    if (const auto made = findNth(_markers, position); made && made->get()) return made->get();
    const Ptr<zel::Widget> bar = _bar.get();
    const Shared<zel::Widget> copy = Ptr<zel::Widget>(_pattern.get())->clone();
    const Ptr<zel::Widget> marker = copy;
    marker->setName("wtAward" + std::to_string(position));
    bar->addChild(copy);
    marker->setAnchorPoint(0.5F, 0);
    marker->setScale(SCALE);
    // Grows only as far as needed: a first call with position 3 leaves slots 1 and 2 empty, which
    // the loops below skip.
    if (countOf(_markers) < position) _markers.resize(static_cast<std::size_t>(position));
    nth(_markers, position) = marker;
    return marker;
}

layout::FestivalAwardMarker FestivalAwardMarkers::show(int position, const AwardMarkerLook& look) {
    using namespace AwardClaimState;
    const Ptr<zel::Widget> marker = markerAt(position);
    // The shake is stopped before the rotation is reset, since a stopped action leaves the marker
    // at whatever angle it had reached.
    marker->stopActionByTag(SHAKE_TAG);
    marker->setRotation(0);
    marker->setVisible(true);
    marker->setPosition(look.x, HEIGHT);
    const layout::FestivalAwardMarker cell{marker};
    FestivalCells::show(cell.wtIcon, look.award,
                        {.isClaimed = look.state == AlreadyGot, .notTips = look.state == CanGet});
    cell.labVal->setText(std::to_string(look.need));
    // A colour outside the frames takes the nearest one: 6 becomes 4, and -1 becomes 0.
    cell.simgColor->setState(std::clamp(look.colour, 0, MAX_COLOUR));
    const bool isClaimable = look.state == CanGet;
    cell.imgChoice->setVisible(isClaimable);
    if (isClaimable) shake(marker);
    // A reused marker still has its earlier press; without this, one press would run both the old
    // and the new action.
    marker->clearEvent(zel::Clicked);
    if (look.onClick) marker->subscribeEvent(zel::Clicked, {_presses, [onClick = look.onClick] { onClick(); }});
    return cell;
}

// The marker at the given position is hidden too: with five made, hideFrom(4) keeps 1 to 3 and
// hides 4 and 5.
void FestivalAwardMarkers::hideFrom(int position) {
    for (int at = position; at <= countOf(_markers); ++at) {
        if (zel::Widget* marker = nth(_markers, at).get()) marker->setVisible(false);
    }
}

void FestivalAwardMarkers::stopShaking() {
    for (const auto& weak : _markers) {
        if (zel::Widget* marker = weak.get()) {
            marker->stopActionByTag(SHAKE_TAG);
            marker->setRotation(0);
        }
    }
}

// Builds one round and repeats it. With no first pause, three angles at 0.1 seconds and a last
// pause of 0.5, a round takes 0.8 seconds.
void FestivalAwardMarkers::shake(Ptr<zel::Widget> marker) const {
    using namespace engine::action;
    std::vector<engine::Action> steps;
    if (_shake.pauseBefore > 0) steps.push_back(delay(_shake.pauseBefore));
    for (const float angle : _shake.angles) steps.push_back(rotateTo(_shake.stepSeconds, angle));
    steps.push_back(delay(_shake.pauseAfter));
    marker->runAction(repeatForever(sequence(std::move(steps))), SHAKE_TAG);
}
