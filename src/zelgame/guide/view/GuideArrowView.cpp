#include "zelgame/guide/view/GuideArrowView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/mvc/BaseView.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/scene/ClippingNode.h"
#include "platform/engine/scene/ColorLayer.h"
#include "platform/engine/text/TextLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/UI.h"
#include "platform/ui/WidgetManager.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/GuideArrowLayout.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/view/GuideArrowSurroundings.h"

namespace {

void stopTouches(const std::vector<Ptr<zel::Widget>>& widgets) {
    for (const Ptr<zel::Widget>& widget : widgets) {
        widget->setTouchEnabled(false);
        stopTouches(widget->getWidgets());
    }
}

constexpr int GROUP_ORDER_ON_COPY = 10000;
constexpr int RAISED_ORDER = 1000;
constexpr int HEAD_ORDER = 100;
constexpr int CLOUD_ORDER = 99;
constexpr int LABEL_ORDER = 100;
constexpr float BUBBLE_OPACITY = 0.9F;
/// A bubble's height when its guide gives none.
constexpr float STANDARD_BUBBLE_HEIGHT = 104;
/// A low bubble of one line, for a narrow room above or below the target.
constexpr float LOW_BUBBLE_HEIGHT = 56;
/// Above and below two lines of text, inside the bubble.
constexpr float TEXT_MARGIN = 16;
constexpr int HOLE_DIM_OPACITY = 38;
constexpr int HOLE_ORDER = 8;
constexpr engine::Color LABEL_COLOR = engine::Color::hex(0xeacfaf);

const std::string BUBBLE_PICTURE = "scale9_guide.png";
const std::string ARROW_PICTURE = "img_guidenew.png";
const std::string HEAD_PICTURE = "img_guidenpc.png";
const std::string CLOUD_PICTURE = "img_guidecloud.png";
const std::string HOLE_PICTURE = "icons/guide/scale9_listbg01.png";

int oppositeOf(int dir) {
    namespace Dir = GuideDefine::GUIDE_ARROW_DIR;
    switch (dir) {
        case Dir::LEFT: return Dir::RIGHT;
        case Dir::RIGHT: return Dir::LEFT;
        case Dir::TOP: return Dir::BOTTOM;
        case Dir::BOTTOM: return Dir::TOP;
        default: return dir;
    }
}

/// Whether the bubble stands beside its target rather than above or below it.
bool isBeside(int dir) {
    namespace Dir = GuideDefine::GUIDE_ARROW_DIR;
    return dir == Dir::LEFT || dir == Dir::RIGHT;
}

/// The arrow's picture has a halo this share of its width wide on each side of its body.
constexpr float ARROW_HALO_SHARE = 1.F / 6;

/// Where the arrow's tip stands: the middle of the end of its picture that it points with. The picture points down
/// unrotated, and turns clockwise.
engine::Vec2 tipOf(zel::Widget& arrow, const GuideArrowLayout& layout) {
    const engine::Rect box = arrow.getDerivedRect();
    const float turn = layout.arrowRotation * std::numbers::pi_v<float> / 180;
    const engine::Vec2 towards{-std::sin(turn), -std::cos(turn)};
    // A square picture's box grows with its turn; its tip stays half its side from its middle.
    const float half = box.width / (std::abs(towards.x) + std::abs(towards.y)) / 2;
    return box.center() + towards * half;
}

/// Whether the arrow lies aslant, off its target's corner.
bool isAslant(const GuideArrowLayout& layout) {
    return static_cast<int>(layout.arrowRotation) % 90 != 0;
}

/// Whether the box reaches past the arrow's body on both its hands by the body's width: the arrow lies well inside
/// it, as inside a card of lines beside its target, rather than across a button.
bool holdsWithRoom(const engine::Rect& box, const engine::Rect& body, const GuideArrowLayout& layout) {
    if (isAslant(layout)) return false;
    const bool pointsAcross = static_cast<int>(layout.arrowRotation) % 180 != 0;
    if (pointsAcross) return box.y <= body.y - body.height && box.top() >= body.top() + body.height;
    return box.x <= body.x - body.width && box.right() >= body.right() + body.width;
}

/// What the arrow's body lies on of what takes taps: it seems to point there. An arrow well inside a panel that takes
/// taps points past it, unless its tip rests on it.
float misleadingArea(const engine::Rect& body, engine::Vec2 tip, const GuideArrowLayout& layout,
                     const std::vector<engine::Rect>& tappables) {
    float area = 0;
    for (const engine::Rect& box : tappables) {
        if (holdsWithRoom(box, body, layout) && !box.contains(tip)) continue;
        const engine::Rect shared = box.intersection(body);
        if (!shared.isEmpty()) area += shared.width * shared.height;
    }
    return area;
}

/// Where a bubble above or below its target may stand along its arrow, by the share of the way from the arrow at its
/// one end to the arrow at its other.
constexpr float ALONG_SHARES[] = {0.25F, 0.5F};

/// The arrow at the very end of a bubble above or below its target stands this far in from that end.
constexpr float ARROW_END_ROOM = 4;

/// The windows that open with the bubble's own, such as the currency bar over it, open within this time.
constexpr double WINDOWS_COME_IN_SECONDS = 0.5;

/// A timer's interval that calls it every frame.
constexpr double EVERY_FRAME = 0;

bool isSamePlace(const engine::Rect& one, const engine::Rect& other) {
    return one.x == other.x && one.y == other.y && one.width == other.width && one.height == other.height;
}

/// How much of the widget's area lies off the screen; less than a pixel's worth is rounding, and counts as none.
float areaOffScreen(zel::Widget& widget) {
    constexpr float ROUNDING = 1;
    const engine::Rect box = widget.getDerivedRect();
    const engine::Rect shown = box.intersection({engine::Vec2(), zel::WidgetManager::get().getScreenSize()});
    const float off = box.width * box.height - (shown.isEmpty() ? 0 : shown.width * shown.height);
    return off < ROUNDING ? 0 : off;
}

Ptr<zel::Picturebox> addPicture(Ptr<zel::Widget> parent, std::string name, const std::string& picture) {
    const auto box = parent->createChild<zel::Picturebox>(std::move(name));
    box->setPictureName(picture);
    box->setAnchorPoint(0.5F, 0.5F);
    box->setTouchEnabled(false);
    return box;
}

}  // namespace

GuideArrowView::GuideArrowView(GuideArrowOptions options)
    : _options(std::move(options)),
      _target(_options.parentNode),
      _askedSide{_options.Dir, _options.arrowPos},
      _askedShape{.showsHead = _options.isShowHead, .height = _options.height, .width = _options.width},
      _shape(_askedShape),
      _secondsLeft(_options.cdTime) {
    if (_options.callback) createMask();
    initGuideClick();
    createArrow();
}

GuideArrowView::~GuideArrowView() {
    if (_countdown) game().timer().killTimer(_countdown);
    if (_settleCheck) game().timer().killTimer(_settleCheck);
}

void GuideArrowView::createMask() {
    if (!_target) return;
    _mask = GuideController::get().createMaskLayer(!_options.SwallowTouche, _options.isGray);
    if (_options.bgNode) createHole();
}

void GuideArrowView::createHole() {
    const Ptr<zel::Widget> mask = _mask.get();
    mask.as<zel::UI>()->setMaskEnabled(false);
    const engine::Rect hole = _options.bgNode->getDerivedRect();
    const auto stencil = std::make_shared<zel::Picturebox>();
    stencil->setPictureName(HOLE_PICTURE);
    stencil->setAnchorPoint(0, 0);
    stencil->setSize({hole.width, hole.height});
    stencil->setPosition(mask->derivedToLocal({hole.x, hole.y}));
    // Below a plain node no widget's layout reaches it: it takes its size now.
    stencil->getSize();

    const auto clipping = std::make_shared<engine::ClippingNode>(stencil);
    clipping->setInverted(true);
    clipping->setAlphaThreshold(0);
    clipping->setName("guideHole");
    // The whole screen, not only the mask: a page's mask lies over the page alone, and its frame beside it would stand
    // undimmed, with a seam through the title.
    const auto dim = std::make_shared<engine::ColorLayer>(engine::Color::rgb(0, 0, 0, HOLE_DIM_OPACITY),
                                                          zel::WidgetManager::get().getScreenSize());
    dim->setPosition(mask->derivedToLocal({0, 0}));
    clipping->addChild(dim);
    mask->getRenderer().addChild(clipping, HOLE_ORDER);
}

void GuideArrowView::initGuideClick() {
    if (!_target || !_options.callback || !_mask) return;
    const auto target = _target.get();
    const Shared<zel::Widget> copy = target->clone();
    copy->setName("guideBtn");
    const engine::Rect place = target->getDerivedRect();
    _mask->addChild(copy, RAISED_ORDER);
    copy->setAnchorPoint(0.5F, 0.5F);
    placeOver(*copy, place);
    copy->setInheritsColor(false);
    copy->setVisible(true);
    copy->setEnabled(true);
    copy->setTouchEnabled(true);
    copy->setSwallowTouches(false);
    // The copy is a picture of the target: a list or cell inside it must not take the tap meant for the step.
    stopTouches(copy->getWidgets());
    copy->subscribeEvent(zel::Clicked, {*this, [this](const zel::TouchEvent&) { onClick(); }});
    // The target keeps its room while hidden, so that its row does not move its neighbours under the copy.
    _targetKeptSpace = target->getBox().keepsSpace;
    target->editBox().keepsSpace = true;
    target->setVisible(false);
    _isTargetHidden = true;
    _copy = copy.get();
}

void GuideArrowView::createArrow() {
    const auto carrier = _copy ? _copy.get() : _target.get();
    if (!carrier) return;
    carrier->destroyChild("guideArrows");
    // Raised among its siblings, and left so.
    carrier->setOrder(RAISED_ORDER);
    const auto group = carrier->createChild("guideArrows");
    if (_copy) group->setOrder(GROUP_ORDER_ON_COPY);
    group->setAnchorPoint(0.5F, 0.5F);
    group->setSize({0, 0});
    group->setTouchEnabled(false);
    _group = group.get();

    const auto bg = group->createChild("bg");
    bg->setOrder(1);
    bg->setAnchorPoint(0, 0);
    bg->setTouchEnabled(false);
    const auto bubble = addPicture(bg, "arrowHead", BUBBLE_PICTURE);
    bubble->setAlpha(BUBBLE_OPACITY);
    bubble->setTouchEnabled(true);
    bubble->setSwallowTouches(true);
    bubble->setParam("scale_disabled", "1");
    addPicture(bg, "arrow", ARROW_PICTURE)->setVisible(_options.showArrow);
    addPicture(group, "headIcon", HEAD_PICTURE)->setOrder(HEAD_ORDER);
    addPicture(group, "cloundIcon", CLOUD_PICTURE)->setOrder(CLOUD_ORDER);
    const auto label = group->createChild<zel::Label>("content");
    label->setOrder(LABEL_ORDER);
    label->setFontSize(GuideDefine::GUIDE_ARROWS_LABEL_FONT_SIZE);
    label->setTextColor(LABEL_COLOR);
    label->setAnchorPoint(0.5F, 0.5F);
    label->setTouchEnabled(false);
    label->setTextAlignment(zel::Anchor::Center);
    updateLayout();

    if (_options.isAuto && !_countdown) _countdown = game().timer().setTimer(1, {*this, [this] { refreshCD(); }});
    if (!_settleCheck) _settleCheck = game().timer().setTimer(EVERY_FRAME, {*this, [this] { followCarrier(); }});
    followWindowsComingIn();
}

void GuideArrowView::followWindowsComingIn() {
    // Laid out with the next frame, where it stands over the windows that it came with.
    EventBus::get().addEventListener<Event::UIOpen>(this, [this](const Event::UIOpen& opened) {
        if (!GuideArrowSurroundings::isStandingWindow(*opened.view->getRootWidget())) return;
        game().timer().delayCallback(0, {*this, [this] {
                                             if (!_group) return;
                                             _isSideChosen = false;
                                             updateLayout();
                                         }});
    });
    game().timer().delayCallback(WINDOWS_COME_IN_SECONDS,
                                 {*this, [this] { EventBus::get().removeEventListener<Event::UIOpen>(this); }});
}

std::string GuideArrowView::labelText() const {
    return _options.isAuto ? fmt::format("{}({})", _options.content, _secondsLeft) : _options.content;
}

void GuideArrowView::showText(zel::Label& label) const {
    label.setText(labelText());
    const auto lines = _shape.twoLines ? brokenInTwo(label.getText()) : std::nullopt;
    if (!lines) {
        label.setWrapEnabled(false);
        label.editBox().width.reset();
        return;
    }
    // The text keeps its words; it wraps where its longer half ends.
    const engine::TextStyle& style = label.getTextStyle();
    label.editBox().width =
        std::max(engine::measureText(lines->first, style).width, engine::measureText(lines->second, style).width);
    label.setWrapEnabled(true);
}

void GuideArrowView::updateLayout() {
    if (!_isSideChosen) chooseSide();
    const GuideArrowLayout layout = placeAt({_options.Dir, _options.arrowPos, _shift, _atCorner});
    if (!layout.bobs) return;
    using namespace engine::action;
    _group->runAction(repeatForever(sequence(
        {moveTo(GuideDefine::GUIDE_ARROWS_TIME1, layout.far), moveTo(GuideDefine::GUIDE_ARROWS_TIME2, layout.rest)})));
}

void GuideArrowView::chooseSide() {
    _isSideChosen = true;
    _measuredPlace = _group->getParentWidget()->getDerivedRect();
    // A bubble that would run off the screen, or lie over what can be tapped or read or looked at there (the cell
    // beside its target in a row of goods, the button of the next card, the line of text above it, the task rows and
    // buttons of the HUD, the player's own figure on the field), stands higher or lower beside it, else goes to the
    // other side of the target, else above or below it; where none of them is clear, it tries them again with its
    // text on two lines, then without the guide's head, then low. Where still none is, it takes, of those and of the
    // bubbles above and below that stand further along their arrows, the one on the screen that covers the least,
    // else the one that leaves the least of it off the screen or under another window; and where that one still hides
    // some of a line, one off the target's corner that hides none.
    const GuideArrowSurroundings::Surroundings around = GuideArrowSurroundings::surroundingsOf(*_target, isOverAll());
    std::optional<SideFit> best;
    for (const Shape& shape : shapesToTry()) {
        for (const Side& side : sidesToTry(shape)) {
            const SideFit fit = measureSide(side, shape, around);
            if (fit.isClear()) return choose(fit);
            if (!best || fit < *best) best = fit;
        }
    }
    // Above or below, a bubble may still stand along its arrow, the arrow between its ends.
    for (const Shape& shape : shapesToTry()) {
        for (const Side& side : sidesAlong(shape)) {
            const SideFit fit = measureSide(side, shape, around);
            if (fit < *best) best = fit;
        }
    }
    // Where it would still hide some of the letters of a line, a bubble in sight whose arrow points plainly at its
    // target stands off the target's corner instead, the arrow aslant, if it leaves every line whole there, with the
    // room round it, and hides less. One that only comes near a line keeps its straight place.
    if (best->outOfSight > 0 || best->misleading > 0 || best->textHidden == 0) return choose(*best);
    for (const Shape& shape : shapesToTry()) {
        for (const Side& side : sidesOffCorners()) {
            const SideFit fit = measureSide(side, shape, around);
            if (fit.textNear == 0 && fit < *best) best = fit;
        }
    }
    choose(*best);
}

std::vector<GuideArrowView::Shape> GuideArrowView::shapesToTry() {
    const Shape asked = _askedShape;
    std::vector<Shape> shapes{asked};
    const bool breaks = brokenInTwo(labelText()).has_value();
    float twoLinesHigh = 0;
    if (breaks) {
        // Measured as it would show; each side tried sets its own shape.
        _shape.twoLines = true;
        const auto label = _group->getChild<zel::Label>("content");
        showText(*label);
        twoLinesHigh = std::max(heightOf(asked), label->getTextSize().height + 2 * TEXT_MARGIN);
        shapes.push_back({.showsHead = asked.showsHead, .twoLines = true, .height = twoLinesHigh});
    }
    if (asked.showsHead) {
        shapes.push_back({.showsHead = false, .height = asked.height});
        if (breaks) shapes.push_back({.showsHead = false, .twoLines = true, .height = twoLinesHigh});
    }
    if (heightOf(asked) > LOW_BUBBLE_HEIGHT) {
        shapes.push_back({.showsHead = false, .height = LOW_BUBBLE_HEIGHT, .width = asked.showsHead ? 0 : asked.width});
    }
    return shapes;
}

float GuideArrowView::heightOf(const Shape& shape) const {
    return shape.height > 0 ? shape.height : STANDARD_BUBBLE_HEIGHT;
}

std::vector<GuideArrowView::Side> GuideArrowView::sidesToTry(const Shape& shape) const {
    namespace Dir = GuideDefine::GUIDE_ARROW_DIR;
    const Side own = _askedSide;
    const auto target = _copy ? _copy.get() : _target.get();
    const auto arrow = _group->getChild<zel::Picturebox>("bg/arrow");
    const float height = heightOf(shape);
    // The arrow, turned on its side, keeps within the bubble's height, its bubble's edge at the target's; further
    // still, it stands at the bubble's corner as a bubble's tail does, reaching past the bubble's edge by a quarter of
    // its width, and the bubble past the target's edge by as much.
    const float arrowWidth = arrow->getPictureSize().width;
    const auto shiftWith = [&](float overhang) {
        const float most = std::max(0.F, (height - arrowWidth) / 2 + overhang);
        return std::min(most, std::max(0.F, (height - target->getSize().height) / 2 + overhang));
    };
    const float shifts[] = {shiftWith(0), shiftWith(arrowWidth / 4)};
    std::vector<Side> sides;
    const auto add = [&sides](Side side) {
        const bool isNew = std::ranges::none_of(sides, [&side](const Side& tried) {
            return tried.dir == side.dir && tried.pos == side.pos && tried.shift == side.shift;
        });
        if (isNew) sides.push_back(side);
    };
    const auto addSide = [&](int dir, int pos) {
        // Beside the target the end of the arrow means nothing.
        if (isBeside(dir)) {
            add({dir, own.pos});
            for (const float shift : shifts) {
                if (shift > 0) add({dir, own.pos, -shift}), add({dir, own.pos, shift});
            }
            return;
        }
        // Above or below, reaching out to either hand of the arrow, and further with the arrow at its very end.
        const int first = pos == Dir::LEFT ? Dir::LEFT : Dir::RIGHT;
        const int second = first == Dir::LEFT ? Dir::RIGHT : Dir::LEFT;
        add({dir, first});
        add({dir, second});
        const float toTheEnd = arrowWidth / 2 - ARROW_END_ROOM;
        for (const int end : {first, second}) add({dir, end, end == Dir::LEFT ? toTheEnd : -toTheEnd});
    };
    // The asked side and its opposite first, then above and below with the arrow at the bubble's right end first,
    // as the guides have it, then beside.
    addSide(own.dir, own.pos);
    addSide(oppositeOf(own.dir), own.pos);
    for (const int dir : {Dir::TOP, Dir::BOTTOM, Dir::LEFT, Dir::RIGHT}) addSide(dir, Dir::RIGHT);
    return sides;
}

std::vector<GuideArrowView::Side> GuideArrowView::sidesAlong(const Shape& shape) {
    namespace Dir = GuideDefine::GUIDE_ARROW_DIR;
    _shape = shape;
    const float width = placeAt({Dir::TOP, Dir::RIGHT}).bubble.width;
    const float arrowWidth = _group->getChild<zel::Picturebox>("bg/arrow")->getPictureSize().width;
    // From its place at one end towards the other, which the other end's place holds.
    const float way = std::max(0.F, width - 2 * arrowWidth);
    std::vector<Side> sides;
    for (const int dir : {Dir::TOP, Dir::BOTTOM}) {
        for (const float share : ALONG_SHARES) {
            sides.push_back({dir, Dir::RIGHT, share * way});
            sides.push_back({dir, Dir::LEFT, -share * way});
        }
    }
    return sides;
}

std::vector<GuideArrowView::Side> GuideArrowView::sidesOffCorners() {
    namespace Dir = GuideDefine::GUIDE_ARROW_DIR;
    std::vector<Side> sides;
    for (const int dir : {Dir::TOP, Dir::BOTTOM}) {
        for (const int end : {Dir::RIGHT, Dir::LEFT}) sides.push_back({.dir = dir, .pos = end, .corner = true});
    }
    return sides;
}

GuideArrowView::SideFit GuideArrowView::measureSide(Side side, const Shape& shape,
                                                    const GuideArrowSurroundings::Surroundings& around) {
    _shape = shape;
    const GuideArrowLayout layout = placeAt(side);
    const auto group = _group.get();
    const auto head = group->getChild("headIcon");
    const auto arrow = group->getChildByPath("bg/arrow");
    std::vector<engine::Rect> bubble{swept(*group->getChild("bg"), layout)};
    if (head->isVisible()) bubble.push_back(swept(*head, layout));
    // The arrow hides what it lies on, too; it seems to point at what its body, inside its halo, lies on.
    std::vector<engine::Rect> pointing;
    std::vector<engine::Rect> body;
    if (arrow->isVisible()) {
        pointing.push_back(swept(*arrow, layout));
        const float halo = arrow->getSize().width * ARROW_HALO_SHARE;
        const engine::Rect& box = pointing.front();
        body.push_back({box.x + halo, box.y + halo, box.width - 2 * halo, box.height - 2 * halo});
    }
    return {.side = side,
            .shape = shape,
            .outOfSight = bubbleAreaOffScreen() + GuideArrowSurroundings::coveredArea(bubble, around.over),
            .misleading =
                body.empty() ? 0 : misleadingArea(body.front(), nearestTip(*arrow, layout), layout, around.tappables),
            .covered = GuideArrowSurroundings::coveredWeight(bubble, around.sights) +
                       GuideArrowSurroundings::coveredWeight(pointing, around.sights) +
                       GuideArrowSurroundings::acrossEdges(bubble, around.frames),
            .textHidden = GuideArrowSurroundings::coveredText(bubble, around.sights, false) +
                          GuideArrowSurroundings::coveredText(pointing, around.sights, false),
            .textNear = GuideArrowSurroundings::coveredText(bubble, around.sights, true) +
                        GuideArrowSurroundings::coveredText(pointing, around.sights, true)};
}

engine::Rect GuideArrowView::swept(zel::Widget& part, const GuideArrowLayout& layout) {
    const auto group = _group.get();
    const engine::Rect atRest = part.getDerivedRect();
    group->setPosition(layout.far);
    const engine::Rect atFar = part.getDerivedRect();
    group->setPosition(layout.rest);
    return atRest.united(atFar);
}

engine::Vec2 GuideArrowView::nearestTip(zel::Widget& arrow, const GuideArrowLayout& layout) {
    const auto group = _group.get();
    const engine::Vec2 atRest = tipOf(arrow, layout);
    group->setPosition(layout.far);
    const engine::Vec2 atFar = tipOf(arrow, layout);
    group->setPosition(layout.rest);
    const engine::Vec2 aim = (_copy ? _copy.get() : _target.get())->getDerivedRect().center();
    const auto distance = [&aim](engine::Vec2 point) { return std::hypot(point.x - aim.x, point.y - aim.y); };
    return distance(atRest) <= distance(atFar) ? atRest : atFar;
}

void GuideArrowView::followCarrier() {
    const auto group = _group.get();
    const auto carrier = group ? group->getParentWidget() : nullptr;
    if (!carrier) return game().timer().killTimer(std::exchange(_settleCheck, 0));
    // The copy stands in for its target for as long as it lasts, wherever a new layout of its window puts it.
    followTarget();
    const engine::Rect place = carrier->getDerivedRect();
    if (isSamePlace(place, _measuredPlace)) {
        if (!_copy) game().timer().killTimer(std::exchange(_settleCheck, 0));
        return;
    }
    _isSideChosen = false;
    updateLayout();
}

void GuideArrowView::followTarget() {
    const auto copy = _copy.get();
    const auto target = _target.get();
    // A target whose window has left the scene stands nowhere on the screen.
    if (!copy || !target || !target->isRunning()) return;
    const engine::Rect place = target->getDerivedRect();
    if (!isSamePlace(copy->getDerivedRect(), place)) placeOver(*copy, place);
}

void GuideArrowView::placeOver(zel::Widget& copy, const engine::Rect& place) {
    copy.setSize({place.width, place.height});
    copy.setDerivedPosition({place.x + place.width / 2, place.y + place.height / 2});
}

void GuideArrowView::choose(const SideFit& fit) {
    _options.Dir = fit.side.dir;
    _options.arrowPos = fit.side.pos;
    _shift = fit.side.shift;
    _atCorner = fit.side.corner;
    _shape = fit.shape;
}

bool GuideArrowView::isOverAll() const {
    const auto mask = _mask.get();
    return _copy && mask && mask->getParentWidget() == zel::WidgetManager::get().getRootWidget();
}

float GuideArrowView::bubbleAreaOffScreen() const {
    const auto head = _group->getChild("headIcon");
    return areaOffScreen(*_group->getChild("bg")) + (head->isVisible() ? areaOffScreen(*head) : 0);
}

GuideArrowLayout GuideArrowView::placeAt(Side side) {
    const auto group = _group.get();
    const auto label = group->getChild<zel::Label>("content");
    showText(*label);
    const auto head = group->getChild<zel::Picturebox>("headIcon");
    const auto cloud = group->getChild<zel::Picturebox>("cloundIcon");
    const auto arrow = group->getChild<zel::Picturebox>("bg/arrow");
    const auto target = _copy ? _copy.get() : _target.get();

    GuideArrowLayout layout = layoutGuideArrow({.dir = side.dir,
                                                .arrowPos = side.pos,
                                                .corner = side.corner,
                                                .target = target->getSize(),
                                                .textWidth = label->getTextSize().width,
                                                .textHeight = label->getTextSize().height,

                                                .head = head->getPictureSize(),
                                                .cloud = cloud->getPictureSize(),
                                                .arrow = arrow->getPictureSize(),
                                                .height = _shape.height,
                                                .width = _shape.twoLines ? 0 : _shape.width,
                                                .isShowHead = _shape.showsHead});
    if (isBeside(side.dir)) {
        layout.rest.y += side.shift;
        layout.far.y += side.shift;
        layout.arrow.y -= side.shift;
    } else {
        layout.rest.x += side.shift;
        layout.far.x += side.shift;
        layout.arrow.x -= side.shift;
    }
    const auto bg = group->getChild("bg");
    bg->setSize(layout.bubble);
    bg->setPosition(-layout.bubble.width / 2, -layout.bubble.height / 2);
    const auto bubble = group->getChild<zel::Picturebox>("bg/arrowHead");
    bubble->setSize(layout.bubble);
    bubble->setPosition(layout.bubble.width / 2, layout.bubble.height / 2);
    // The arrow's place is from the bubble's centre, which is the middle of "bg".
    arrow->setRotation(layout.arrowRotation);
    arrow->setPosition(layout.arrow.x + layout.bubble.width / 2, layout.arrow.y + layout.bubble.height / 2);
    head->setVisible(layout.headVisible);
    head->setPosition(layout.head);
    label->setPosition(layout.label);
    cloud->setPosition(layout.cloud);
    cloud->setScaleX(layout.cloudMirrored ? -1 : 1);

    group->stopAllActions();
    group->setPosition(layout.rest);
    return layout;
}

void GuideArrowView::refreshCD() {
    --_secondsLeft;
    if (const auto group = _group.get()) group->getChild<zel::Label>("content")->setText(labelText());
    if (_secondsLeft > 0) return;
    game().timer().killTimer(std::exchange(_countdown, 0));
    fireGlobalEvent(Event::GuideAutoDo{});
    onClick();
}

void GuideArrowView::setAside(bool aside) {
    const auto drawn = _mask ? _mask.get() : _group.get();
    if (!drawn) return;
    drawn->setVisible(!aside);
    const auto copy = _copy.get();
    const auto target = _target.get();
    if (aside || !copy || !target) return;
    // The target's window may have been laid out anew meanwhile.
    placeOver(*copy, target->getDerivedRect());
}

void GuideArrowView::onClick() {
    const auto callback = _options.callback;
    clearGuide();
    if (callback) callback();
}

void GuideArrowView::clearGuide() {
    _isCleared = true;
    if (_countdown) game().timer().killTimer(std::exchange(_countdown, 0));
    if (const auto group = _group.get()) group->destroy();
    if (const auto copy = _copy.get()) copy->destroy();
    if (const auto mask = _mask.get()) mask->destroy();
    if (const auto target = _target.get()) {
        target->setVisible(true);
        if (std::exchange(_isTargetHidden, false)) target->editBox().keepsSpace = _targetKeptSpace;
    }
    _group = nullptr;
    _copy = nullptr;
    _mask = nullptr;
    _target = nullptr;
}

void GuideArrowView::changeParent(Ptr<zel::Widget> parent) {
    const auto group = _group.get();
    if (!group || !group->getParent() || !parent) return;
    const engine::Vec2 local = group->getPosition();
    const Shared<zel::Widget> moved = group->detach();
    parent->addChild(moved);
    moved->setPosition(local);
}
