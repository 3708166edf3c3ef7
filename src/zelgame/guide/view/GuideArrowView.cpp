#include "zelgame/guide/view/GuideArrowView.h"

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
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/UI.h"
#include "platform/ui/WidgetManager.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/view/GuideArrowSurroundings.h"
#include "zelgame/guide/view/GuideBubbleChooser.h"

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
constexpr int HOLE_DIM_OPACITY = 38;
constexpr int HOLE_ORDER = 8;
constexpr engine::Color LABEL_COLOR = engine::Color::hex(0xeacfaf);

const std::string BUBBLE_PICTURE = "scale9_guide.png";
const std::string ARROW_PICTURE = "img_guidenew.png";
const std::string HEAD_PICTURE = "img_guidenpc.png";
const std::string CLOUD_PICTURE = "img_guidecloud.png";
const std::string HOLE_PICTURE = "icons/guide/scale9_listbg01.png";

/// The windows that open with the bubble's own, such as the currency bar over it, open within this time.
constexpr double WINDOWS_COME_IN_SECONDS = 0.5;

/// A timer's interval that calls it every frame.
constexpr double EVERY_FRAME = 0;

bool isSamePlace(const engine::Rect& one, const engine::Rect& other) {
    return one.x == other.x && one.y == other.y && one.width == other.width && one.height == other.height;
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
      _asked{.side = {_options.Dir, _options.arrowPos},
             .shape = {.showsHead = _options.isShowHead, .height = _options.height, .width = _options.width}},
      _place(_asked),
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
    // What came in with it, such as a menu that unfolds round the target, stands where it rests by then.
    game().timer().delayCallback(WINDOWS_COME_IN_SECONDS, {*this, [this] {
                                                               EventBus::get().removeEventListener<Event::UIOpen>(this);
                                                               chooseAgain();
                                                           }});
}

void GuideArrowView::chooseAgain() {
    const auto group = _group.get();
    if (!group || !_target) return;
    const GuideBubblePlace chosen = _place;
    const engine::Vec2 bobbingAt = group->getPosition();
    GuideBubbleChooser chooser{*group, _copy ? *_copy : *_target, labelText()};
    chooseSide(chooser);
    if (_place != chosen) return updateLayout();
    // The same place: the bob goes on where it was.
    chooser.arrange(chosen);
    group->setPosition(bobbingAt);
}

std::string GuideArrowView::labelText() const {
    return _options.isAuto ? fmt::format("{}({})", _options.content, _secondsLeft) : _options.content;
}

void GuideArrowView::updateLayout() {
    GuideBubbleChooser chooser{*_group, _copy ? *_copy : *_target, labelText()};
    if (!_isSideChosen) chooseSide(chooser);
    const GuideArrowLayout layout = chooser.placeAt(_place);
    if (!layout.bobs) return;
    using namespace engine::action;
    _group->runAction(repeatForever(sequence(
        {moveTo(GuideDefine::GUIDE_ARROWS_TIME1, layout.far), moveTo(GuideDefine::GUIDE_ARROWS_TIME2, layout.rest)})));
}

void GuideArrowView::chooseSide(GuideBubbleChooser& chooser) {
    _isSideChosen = true;
    _measuredPlace = _group->getParentWidget()->getDerivedRect();
    _place = chooser.choose(_asked, GuideArrowSurroundings::surroundingsOf(*_target, *_group, isOverAll()));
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

bool GuideArrowView::isOverAll() const {
    const auto mask = _mask.get();
    return _copy && mask && mask->getParentWidget() == zel::WidgetManager::get().getRootWidget();
}

void GuideArrowView::refreshCD() {
    --_secondsLeft;
    if (const auto group = _group.get()) {
        GuideBubbleChooser::showText(*group->getChild<zel::Label>("content"), labelText(), _place.shape.twoLines);
    }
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
    // While its copy is away the target stands in its own place, under whatever lies over it.
    if (target && _isTargetHidden) target->setVisible(aside);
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
