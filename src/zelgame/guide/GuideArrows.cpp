// The guide's arrows and the masks under them: one arrow stands current, and an arrow is freed only once cleared.
#include <algorithm>

#include "zelgame/drama/DramaController.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideMask.h"
#include "zelgame/guide/model/GuideModel.h"

// The new arrow becomes the current one, but earlier arrows that are not cleared stay up beside
// it. The controller owns the arrow; the caller gets a pointer that holds until the arrow is
// cleared and then purged.
Ptr<GuideArrowView> GuideController::createGuideArrow(GuideArrowOptions options) {
    purgeClearedArrows();
    // Read before the options are moved into the arrow.
    const auto target = options.parentNode;
    _arrows.push_back(std::make_unique<GuideArrowView>(std::move(options)));
    _currentArrow = _arrows.back().get();
    // The handler for the start of a story reaches only the arrows that stood then, so one made
    // during it is set aside here.
    if (DramaController::get().isInDrama()) _currentArrow->setAside(true);
    // onGuideOneStepEnd() makes this widget visible again when the guide ends.
    getModel().setLastParentNode(target);
    return _currentArrow;
}

Ptr<GuideArrowView> GuideController::createGuideArrow(Ptr<zel::Widget> parentNode, std::string content, int Dir) {
    return createGuideArrow({.parentNode = parentNode, .content = std::move(content), .Dir = Dir});
}

Ptr<GuideArrowView> GuideController::createGuideArrowWithSize(Ptr<zel::Widget> parentNode, std::string content, int Dir,
                                                              std::function<void()> callback, float height, float width,
                                                              bool isShowHead, bool SwallowTouche, bool isGray) {
    return createGuideArrow({.parentNode = parentNode,
                             .content = std::move(content),
                             .Dir = Dir,
                             .callback = std::move(callback),
                             .SwallowTouche = SwallowTouche,
                             .isGray = isGray,
                             .height = height,
                             .width = width,
                             .isShowHead = isShowHead});
}

void GuideController::createGuideArrowByAuto(Ptr<zel::Widget> parentNode, std::string content, int Dir, bool isAuto,
                                             int cdTime, bool SwallowTouche, bool isGray) {
    const auto arrow = createGuideArrow({.parentNode = parentNode,
                                         .content = std::move(content),
                                         .Dir = Dir,
                                         .SwallowTouche = SwallowTouche,
                                         .isGray = isGray,
                                         .isAuto = isAuto,
                                         .cdTime = cdTime});
    // Whoever counts stopped the player for it, not for a guide; the end of the count lets him go, and so must an
    // earlier removal.
    const bool holdsPlayer = isAuto && getGuideState() && _runningGuide == 0 && _announced.empty();
    // Null also when a guide is running or announced: the state then belongs to that guide, and
    // removing the arrow must not put it off.
    _countHolder = holdsPlayer ? arrow : nullptr;
}

void GuideController::removeGuideArrow() {
    // This must come before releaseCountHolder(), which acts only on a holder that is already
    // cleared.
    if (_currentArrow) _currentArrow->clearGuide();
    releaseCountHolder();
    startNextLater();
}

// Clears every arrow at this target, whether or not it is the current one.
void GuideController::removeGuideArrowOf(Ptr<zel::Widget> target) {
    for (const auto& arrow : _arrows) {
        if (!arrow->isCleared() && arrow->getTarget() == target) arrow->clearGuide();
    }
    releaseCountHolder();
    startNextLater();
}

// Lets go of the player when the counting arrow was removed early. Cleared with 3 seconds left, it
// puts the guide state off; cleared at 0, it leaves the state alone.
void GuideController::releaseCountHolder() {
    if (!_countHolder || !_countHolder->isCleared()) return;
    const bool ranOut = _countHolder->getSecondsLeft() <= 0;
    _countHolder = nullptr;
    // A count that ran out has told its owner, who lets the player go himself.
    if (!ranOut) setGuideState(false);
}

// Hands a press on the button to the arrow whose mask covers it, as if the arrow had been tapped.
// Returns false if no standing arrow with a mask points at the button, so the caller knows that
// nothing was done.
bool GuideController::pressThroughArrow(const zel::Widget& button) {
    const auto arrow = std::ranges::find_if(_arrows, [&button](const std::unique_ptr<GuideArrowView>& each) {
        return !each->isCleared() && each->getMask() && each->getTarget().get() == &button;
    });
    if (arrow == _arrows.end()) return false;
    (*arrow)->onClick();
    return true;
}

bool GuideController::pointsInside(const zel::Widget& panel) const {
    return std::ranges::any_of(_arrows, [&panel](const std::unique_ptr<GuideArrowView>& arrow) {
        // The target may be gone while its arrow still stands, hence the null test before the
        // ancestry test.
        const auto target = arrow->getTarget();
        return !arrow->isCleared() && target && target->isDescendantOf(panel);
    });
}

void GuideController::setArrowsAside(bool aside) {
    for (const auto& arrow : _arrows) {
        if (!arrow->isCleared()) arrow->setAside(aside);
    }
}

// Cleared arrows stay in the list until the next arrow is made, so searches through it have to
// test isCleared().
void GuideController::purgeClearedArrows() {
    // An arrow is freed only here, never from inside its own tap.
    std::erase_if(_arrows, [this](const std::unique_ptr<GuideArrowView>& arrow) {
        if (!arrow->isCleared()) return false;
        // Both plain pointers into the list are dropped before the arrow they point at is
        // destroyed.
        if (_currentArrow == arrow.get()) _currentArrow = nullptr;
        if (_countHolder == arrow.get()) _countHolder = nullptr;
        return true;
    });
}

Ptr<zel::Widget> GuideController::createMaskLayer(bool swallow, bool dim) {
    return _mask->create(_parentUI.get(), swallow, dim);
}

// Takes down masked arrows of earlier steps too, which removeGuideArrow() would leave. It neither
// releases the count holder nor starts a waiting guide; disconnect() and backLogin() call
// stopGuide() afterwards, which sees to the holder.
void GuideController::clearMaskedArrows() {
    for (const auto& arrow : _arrows) {
        if (arrow->getMask()) arrow->clearGuide();
    }
}
