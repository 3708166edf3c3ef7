/*
 * Builds a model's figure from its table row and moves it about in a window. A FigureLook gathers
 * the row's effects and places; ShownFigure::create turns it into a node with a looping part and,
 * for a double-part look, an entrance played once before it. The node's resting place is shared as
 * _home, which fitInto rewrites and which settle and snapBack return to. The slide functions
 * animate that node when a swipe turns to another figure.
 */
#include "zelgame/common/FigureShow.h"

#include <vector>

#include <fmt/format.h>

#include "core/ui/WidgetEffects.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/animation/AnimationNode.h"
#include "platform/engine/animation/DrawnBounds.h"
#include "platform/ui/Widget.h"
#include "schema/arms_model.h"
#include "schema/mount_model.h"
#include "schema/wing_model.h"
#include "texts/common.h"

namespace {

constexpr int STAND_ORDER = 1;
// Above the standing part, so the entrance covers it.
constexpr int ENTRANCE_ORDER = 2;

engine::Vec2 pointOf(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// The mount, wing and weapon rows have these columns in common; what only some of them have is
// added by the matching FigureLook::of.
template <class Row>
FigureLook lookOf(const Row& row) {
    return {.showId = row.show_id,
            .entranceId = row.show_id2,
            .place = pointOf(row.uishow_offset_x, row.uishow_offset_y),
            .standPlace = pointOf(row.uishow2_offset_x, row.uishow2_offset_y),
            .artName = row.art_name};
}

/// One looping part, or a mirrored wing round its middle part.
Ptr<zel::Widget> addPart(Ptr<zel::Widget> figure, const FigureLook& look, int effectId, engine::Vec2 place,
                         const std::string& suffix) {
    if (!look.isMirrored) return WidgetEffects::addEffectRo(figure, effectId, {.offset = place, .suffix = suffix});
    const auto wing = figure->createChild("wing" + suffix);
    // The place is set on the wrapping widget, so both wings and the middle part move together.
    wing->setOffset(place);
    WidgetEffects::addWingEffect(wing, effectId, look.middleId, {}, look.middleOffset);
    return wing;
}

/// Every animation set that the tree shows.
void collectAnimationSets(const engine::Node& node, std::vector<Shared<engine::AnimationSet>>& sets) {
    // A set shared by two nodes is listed twice, which in fitInto merely leads to the same fitting
    // again.
    if (const auto* animation = dynamic_cast<const engine::AnimationNode*>(&node)) {
        if (const auto& set = animation->getAnimationSet()) sets.push_back(set);
    }
    for (const auto& child : node.getChildren()) collectAnimationSets(*child, sets);
}

}  // namespace

FigureLook FigureLook::of(const MountModelRow& row) {
    FigureLook look = lookOf(row);
    look.middleId = row.show_add_id;
    return look;
}

FigureLook FigureLook::of(const WingModelRow& row) {
    FigureLook look = lookOf(row);
    look.isMirrored = true;
    look.middleId = row.show_add_id;
    look.middleOffset = pointOf(row.show_add_offset_x, row.show_add_offset_y);
    return look;
}

FigureLook FigureLook::of(const ArmsModelRow& row) {
    return lookOf(row);
}

// The places used are the ones passed in; those stored in the look are not read here, so a caller
// that wants them passes them on.
ShownFigure ShownFigure::create(Ptr<zel::Widget> holder, const FigureLook& look, engine::Vec2 entrancePlace,
                                engine::Vec2 standPlace, Callback<> onStand) {
    static constexpr std::string_view NAME = "figure";
    const auto node = holder->createChild(std::string(NAME));
    const auto size = holder->getSize();
    ShownFigure shown;
    shown._node = node.get();
    // Starts at the middle of the holder, (200, 150) for one of 400 by 300. It is shared so that
    // copies of the figure, and a fitting that runs later, see the same place.
    shown._home = std::make_shared<engine::Vec2>(size.width / 2, size.height / 2);
    node->setPosition(*shown._home);
    if (!look.isDoublePart()) {
        addPart(node, look, look.showId, entrancePlace, "")->setOrder(STAND_ORDER);
        // For a single part this runs before create returns, so the callback cannot count on
        // having the returned figure yet.
        onStand();
        return shown;
    }
    const auto stand = addPart(node, look, look.showId, standPlace, "stand");
    stand->setOrder(STAND_ORDER);
    // The standing part is made along with the entrance but hidden, and shows when the entrance is
    // done.
    stand->setVisible(false);
    const Weak<zel::Widget> standing = stand.get();
    // The callback is tied to the figure's node, so destroying the figure during the entrance also
    // drops onStand.
    const auto entrance = WidgetEffects::addEffectRo(node, look.entranceId,
                                                     {.offset = entrancePlace,
                                                      .once = true,
                                                      .remove = true,
                                                      .onDone = {*node,
                                                                 [standing, onStand] {
                                                                     if (const auto part = standing.get())
                                                                         part->setVisible(true);
                                                                     onStand();
                                                                 }},
                                                      .suffix = "entrance"});
    entrance->setOrder(ENTRANCE_ORDER);
    return shown;
}

// Scales and places the figure by what its pictures really cover, which is known only once they
// have loaded; until then it keeps its earlier place and scale.
void ShownFigure::fitInto(const engine::Rect& room, float mostScale) {
    const auto figure = node();
    if (!figure) return;
    std::vector<Shared<engine::AnimationSet>> sets;
    collectAnimationSets(*figure, sets);
    // Holds the node weakly and the home by shared pointer, as it may run after this ShownFigure
    // object is gone.
    const auto fit = [shown = Weak<zel::Widget>(figure), home = _home, room, mostScale] {
        const Ptr<zel::Widget> whole = shown;
        // The callback is added to each set, so it may run while others still load; those early
        // runs stop here and a later one does the fitting.
        if (!whole || !engine::hasLoadedPictures(*whole)) return;
        const engine::Rect drawn = engine::drawnBounds(*whole, engine::FrameMeasure::VISIBLE);
        if (drawn.isEmpty()) return;
        // The home takes the fitted position along with the node; otherwise settle or snapBack
        // would put the figure back at the holder's middle.
        const engine::Fit fitted = engine::fitInto(drawn, room, mostScale);
        *home = fitted.position;
        whole->setScale(fitted.scale);
        whole->setPosition(fitted.position);
    };
    if (sets.empty()) return fit();
    for (const auto& set : sets) set->addLoadedCallback({*figure, fit});
}

// Drops a running motion and puts the figure at its home in full strength, leaving its scale as
// fitted.
void ShownFigure::settle() {
    if (const auto figure = node()) {
        figure->stopAllActions();
        figure->setPosition(home());
        figure->setAlpha(1);
    }
}

void ShownFigure::release() {
    if (const auto figure = node()) figure->destroy();
    _node = {};
}

namespace FigureSlide {

// The node removes itself at the end of the slide, so the caller need not destroy it. Forward
// slides to the left, backward to the right.
void slideOut(ShownFigure figure, bool forward) {
    using namespace engine::action;
    const auto node = figure.node();
    if (!node) return;
    // A fadeIn or snapBack cut short here does not run its onDone, which is the last action of the
    // stopped sequence.
    node->stopAllActions();
    node->runAction(sequence(
        {spawn({moveBy(SLIDE_SECONDS, {forward ? -SLIDE_DISTANCE : SLIDE_DISTANCE, 0}), fadeOut(SLIDE_SECONDS)}),
         removeSelf()}));
}

void fadeIn(const ShownFigure& figure, Callback<> onDone) {
    using namespace engine::action;
    const auto node = figure.node();
    // With no node left the callback still runs, at once, so a caller that waits for it is not
    // held up.
    if (!node) return onDone();
    // Hidden before the delay, or the figure would show in full until the fade starts.
    node->setAlpha(0);
    // The qualified name is needed: inside this namespace a plain fadeIn finds the function being
    // defined here, not the action.
    node->runAction(sequence({delay(FADE_IN_DELAY), engine::action::fadeIn(SLIDE_SECONDS), call(std::move(onDone))}));
}

void snapBack(const ShownFigure& figure, Callback<> onDone) {
    using namespace engine::action;
    const auto node = figure.node();
    if (!node) return onDone();
    node->stopAllActions();
    // The fade starts after the move has ended, so onDone comes after SLIDE_SECONDS plus
    // SNAP_FADE_SECONDS.
    node->runAction(sequence(
        {moveTo(SLIDE_SECONDS, figure.home()), engine::action::fadeIn(SNAP_FADE_SECONDS), call(std::move(onDone))}));
}

}  // namespace FigureSlide

// A drag to the right gives a positive distance and goes back, one to the left goes on. A distance
// of exactly the threshold turns nothing.
FigureSwipe::Turn FigureSwipe::turnOf(float distance) {
    if (distance > FigureSlide::DRAG_THRESHOLD) return Turn::Previous;
    if (distance < -FigureSlide::DRAG_THRESHOLD) return Turn::Next;
    return Turn::None;
}

// Gives the movement since the last point, not since the drag began: from x 100, a point at 130
// gives 30 and then one at 125 gives -5. _last must therefore hold the starting point before the
// first call.
float FigureSwipe::follow(engine::Vec2 point) {
    const float moved = point.x - _last.x;
    _last = point;
    return moved;
}

std::string uprightStepText(int step) {
    // A step without a Chinese numeral is written in digits.
    const std::string numeral = Common::getChineseNum(step).value_or(std::to_string(step));
    // The breaks go into the finished text, so they part the template's own characters as well as
    // the numeral.
    return Common::stringInsert(lang(text::StepN, numeral), "\n");
}
