#include "core/mvc/BaseView.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/Config.h"
#include "core/Profiler.h"
#include "core/managers/TimerManager.h"
#include "core/mvc/BaseController.h"
#include "core/mvc/ModuleManager.h"
#include "core/sdk/Sdk.h"
#include "core/ui/ViewClass.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/format/Attributes.h"

namespace {

constexpr int FADE_ACTION_TAG = 55;
/// Below this many bindings a window does not look for those of widgets that are gone.
constexpr std::size_t LEAST_BINDINGS_TO_SWEEP = 64;

void startFade(zel::Widget& widget, float alpha, engine::Action fade) {
    widget.stopActionByTag(FADE_ACTION_TAG);
    widget.setAlpha(alpha);
    widget.runAction(std::move(fade), FADE_ACTION_TAG);
}

/// How far something at the left, or at the right, moves to keep clear of the notch.
zel::Vec2 notchShift(bool left) {
    const bool takesLeftWidth = left != Sdk::get().isIphoneXRotated();
    const float width = takesLeftWidth ? Sdk::iphoneXSafeRegionLeft : Sdk::iphoneXSafeRegionRight;
    return {left ? width : -width, 0};
}

/// Where a popup covers a window: the window's own widgets, and those on its lifted panels.
struct ChromeCover {
    std::vector<const zel::Widget*> innerWindows;
    std::vector<Ptr<zel::Widget>> panels;
    bool onThePanels = false;
};

/// A widget of the frame, or one that is of it where it stands beside the frame (a help button level with the title
/// ribbon), and whether the cover hides it.
struct FramePart {
    Ptr<zel::Widget> widget;
    bool covered = false;
};

struct FrameParts {
    std::vector<FramePart> chrome;
    std::vector<FramePart> besideChrome;
};

void findFrameParts(zel::Widget& widget, const ChromeCover& cover, bool concealed, FrameParts& parts) {
    for (const auto child : widget.getWidgets()) {
        // The windows inside this one have frames of their own, which whatever covers them decides.
        if (std::ranges::count(cover.innerWindows, child.get()) > 0) continue;
        const bool isPanel = std::ranges::count(cover.panels, child) > 0;
        const bool concealsChild = isPanel ? cover.onThePanels : concealed;
        const auto& attributes = child->getAttributes();
        if (attributes.flag("chrome")) parts.chrome.push_back({child, concealsChild});
        if (attributes.flag("besideChrome")) parts.besideChrome.push_back({child, concealsChild});
        findFrameParts(*child, cover, concealsChild, parts);
    }
}

/// Level with a part of the frame that shows: its middle within the height of the title ribbon or the close button.
bool standsBesideTheFrame(zel::Widget& widget, const std::vector<zel::Rect>& frame) {
    const float middle = widget.getDerivedRect().center().y;
    return std::ranges::any_of(frame, [&](const zel::Rect& part) { return middle >= part.y && middle <= part.top(); });
}

void concealChromeBelow(zel::Widget& root, const ChromeCover& cover, bool concealed) {
    FrameParts parts;
    findFrameParts(root, cover, concealed, parts);
    // Measured only where a part beside the frame is to be judged, and before anything hides, since a row closes up
    // over what it hides.
    std::optional<std::vector<zel::Rect>> frame;
    const auto measuredFrame = [&]() -> const std::vector<zel::Rect>& {
        if (frame) return *frame;
        frame.emplace();
        for (const auto& part : parts.chrome) {
            if (part.widget->isVisible() || part.widget->isConcealed()) frame->push_back(part.widget->getDerivedRect());
        }
        return *frame;
    };
    for (const auto& part : parts.besideChrome) {
        // Once hidden, it stays so while the cover stands, wherever the frame's hidden parts leave it.
        if (!part.covered || part.widget->isConcealed()) {
            part.widget->setConcealed(part.covered);
        } else {
            part.widget->setConcealed(standsBesideTheFrame(*part.widget, measuredFrame()));
        }
    }
    for (const auto& part : parts.chrome) part.widget->setConcealed(part.covered);
}

}  // namespace

BaseView::BaseView(const ViewContext& context, std::string_view layoutFile)
    : _class(context.viewClass), _root(zel::Widget::create(zel::UI::TYPE).as<zel::UI>()) {
    _root->setName(std::string(layoutFile));
    if (getUIDefine().disableMasterUI) _root->setMasterUIEnabled(false);
    _root->load(layoutFile);
    _root->adapScreenSize();
    _root->setTouchEnabled(getUIDefine().style != UIDefine::NONE);
    _root->subscribeEvent(zel::Clicked, {this, [this] {
                                             if (isProp() || isTouchClose()) doPropClose();
                                         }});
    attachToParent(context.parent);
}

BaseView::~BaseView() {
    // Still needed when a derived constructor has thrown.
    if (!isRetired()) release();
    // Only now, after the members of the window: a helper that it held (a count-down, a delayed step) may have shown
    // on its widgets between its destruction and the end of that frame.
    _root->destroy();
}

void BaseView::finishCreating() {
    bindAllEvents();
    addAllGlobalEventHandler();
    refreshScreenBorders();
    onCreate();
}

const std::string& BaseView::getName() const {
    return _class.name;
}

BaseController& BaseView::getController() const {
    return game().modules().getController(_class.ctrl);
}

const ViewListEntry& BaseView::getUIDefine() const {
    return _class.entry;
}

// Showing and closing.

void BaseView::close() {
    // A window that was destroyed may have a successor under its name.
    if (!isRetired()) game().ui().close(getName());
}

void BaseView::show() {
    game().ui().show(getName());
}

void BaseView::hide() {
    game().ui().hide(getName());
}

void BaseView::showFrontView() {
    if (!_frontView.empty()) game().ui().show(std::exchange(_frontView, {}));
}

void BaseView::setFrontView(std::string_view name) {
    if (name.empty()) return;
    _frontView = name;
    game().ui().hide(name);
}

void BaseView::onShow() {
    _isShow = true;
    log_info("BaseView-------->onShow{}", getName());
    _root->setAlpha(1);
    _root->setVisible(true);
    const auto wanted = std::exchange(cacheVisibleChild, std::nullopt);
    for (const auto child : getChildViews()) {
        if (!wanted || std::ranges::count(*wanted, child->getName()) > 0) child->onShow();
    }
}

void BaseView::onHide() {
    log_info("BaseView-------->onHide{}", getName());
    _isShow = false;
    _root->setVisible(false);
    for (const auto child : getChildViews()) child->onHide();
}

void BaseView::setMaskColor(const zel::ColourValue& color, bool enabled) {
    // A mask colour that the layout gives the window stays its own.
    zel::ColourValue shown = color;
    if (enabled) _root->getAttributes().readColor("mask", shown);
    _root->setMaskColor(shown);
    _root->setMaskEnabled(enabled);
}

bool BaseView::dimsWhatLiesUnder() const {
    return _root->isMaskEnabled() && _root->getMaskColor().a > 0;
}

void BaseView::concealChrome(bool ofTheWindow, bool onThePanels) {
    ChromeCover cover{.panels = _propPanels.getDimmingPanels(), .onThePanels = onThePanels};
    for (const auto child : getChildViews()) cover.innerWindows.push_back(child->getRootWidget().get());
    concealChromeBelow(*_root, cover, ofTheWindow);
}

// Parent and children.

bool BaseView::isWithin(const BaseView& other) const {
    return this == &other || (_parent && _parent->isWithin(other));
}

void BaseView::layJustAbove(const BaseView& other) {
    const BaseView* onScreen = &other;
    while (onScreen->_parent) onScreen = onScreen->_parent.get();
    // Windows of one order are drawn in the order they came, so the last to come goes on top.
    setOrder(onScreen->getOrder());
    _root->bringToFront();
}

void BaseView::attachToParent(Ptr<BaseView> parent) {
    ensure(!parent || !parent->isWithin(*this), "a window cannot lie inside itself");
    const auto holder = parent ? parent->getChildHolder(*this) : zel::WidgetManager::get().getRootWidget();
    holder->addChild(_root);
    detachFromParent();
    _parent = parent;
    if (parent) parent->_children.emplace_back(this);
}

void BaseView::detachFromParent() {
    if (const auto parent = std::exchange(_parent, nullptr)) std::erase(parent->_children, Ptr(this));
}

// The cache.

void BaseView::enterCache() {
    for (const auto child : getChildViews()) child->enterCache();
    if (std::exchange(_cached, true)) return;
    log_info("enterCache : {}", getName());
    // Hidden already, unless an override of `onHide` has failed.
    _isShow = false;
    setVisible(false);
    // Opened again, the window shows itself, not what it lifted over itself before.
    _propPanels.putBackAll();
    removeAllGlobalEventHandler();
    refreshUpdateEntry();
    pauseAllTimer();
    clearAsync();
    _openOwner.dropCallbacks();
    const auto takeOutOfTree = [this] {
        if (!_cached) return;
        _root->removeFromParent(false);
        recordWidgetCount("enterCache");
    };
    game().timerManager().delayToNextFrame({this, takeOutOfTree});
}

void BaseView::leaveCache() {
    for (const auto child : getChildViews()) child->leaveCache();
    if (!std::exchange(_cached, false)) return;
    log_info("leaveCache : {}", getName());
    recordWidgetCount("leaveCache");
    addAllGlobalEventHandler();
    refreshUpdateEntry();
    resumeAllTimer();
}

void BaseView::recordWidgetCount(std::string_view moment) const {
    if (!game().config().Debug || !game().config().WidgetRecordEnabled) return;
    log_info("{} : {}, widgets : {}", moment, getName(), zel::WidgetManager::get().getWidgetCount());
}

void BaseView::destroy() {
    guarded([this] { onDestroy(); });
    release();
}

void BaseView::release() {
    _isShow = false;
    detachFromParent();
    _root->removeFromParent();
    _openOwner.retire();
    _taskOwner.retire();
    // With this end its bindings, listeners, timers and update.
    retire();
}

// Bindings, the update and tasks.

std::size_t BaseView::BindingKeyHash::operator()(const BindingKey& key) const {
    // A widget is seldom bound from two places of one line: the event and the file only settle such a tie.
    return std::hash<const zel::Widget*>{}(key.widget) ^ (std::hash<std::uint_least32_t>{}(key.line) << 1);
}

Connection& BaseView::addBinding(Ptr<zel::Widget> widget, std::string_view event, Place place) {
    ensure(static_cast<bool>(widget), "the widget is nil!");
    sweepBindings();
    Connection& connection = _bindings[BindingKey{widget.get(), event, place.file_name(), place.line()}];
    connection.disconnect();
    return connection;
}

void BaseView::sweepBindings() {
    if (_bindings.size() < std::max(LEAST_BINDINGS_TO_SWEEP, 2 * _bindingsAfterSweep)) return;
    std::erase_if(_bindings, [](const auto& binding) { return !binding.second.isConnected(); });
    _bindingsAfterSweep = _bindings.size();
}

void BaseView::unbind(Ptr<zel::Widget> widget, std::string_view event) {
    for (auto& [key, connection] : _bindings) {
        if (key.widget == widget.get() && key.event == event) connection.disconnect();
    }
}

void BaseView::unbindAllEvents() {
    for (auto& binding : std::exchange(_bindings, {})) binding.second.disconnect();
    _bindingsAfterSweep = 0;
}

ProfileScope BaseView::profileEvent(const zel::WidgetEvent& data, std::string_view event) {
    return {game().profiler().isMeasuring() ? data.sender->getName() + " " : std::string(), event};
}

void BaseView::enableUpdate(bool enabled) {
    _updateEnabled = enabled;
    refreshUpdateEntry();
}

void BaseView::refreshUpdateEntry() {
    if (!_updateEnabled || _cached) {
        game().timer().killTimer(std::exchange(_updateEntry, 0));
    } else if (!_updateEntry) {
        _updateEntry = game().timer().setTimer(0, {this, &BaseView::onUpdate});
    }
}

AsyncTask BaseView::startTask(Callback<Coroutine()> body) {
    return game().async().run({_taskOwner, [body = std::move(body)] { return body(); }});
}

// Looks.

void BaseView::fadeIn(double seconds, Ptr<zel::Widget> widget) {
    if (!widget) widget = _root;
    widget->setVisible(true);
    startFade(*widget, 0, engine::action::fadeIn(seconds));
    for (const auto child : _children) {
        if (child->isShow()) child->fadeIn(seconds);
    }
}

void BaseView::fadeOut(double seconds, Ptr<zel::Widget> widget) {
    if (!widget) widget = _root;
    startFade(*widget, 1, engine::action::sequence({engine::action::fadeOut(seconds), engine::action::hide()}));
    for (const auto child : _children) {
        if (child->isShow()) child->fadeOut(seconds);
    }
}

bool BaseView::isFade() const {
    constexpr float FADED_ALPHA = 0.2F;
    return _root->getAlpha() < FADED_ALPHA;
}

void BaseView::setWidgetEnabled(Ptr<zel::Widget> widget, bool enabled) {
    widget->setEnabled(enabled);
    widget->setGrayEnabled(!enabled);
}

void BaseView::showPropPanel(Ptr<zel::Widget> widget, PropPanelOptions options) {
    const auto panel = _propPanels.lift(*_root, *widget, options);
    game().ui().refreshCoveredChrome();
    if (options.keep) return;
    const auto dismiss = [this, lifted = Weak(widget.get()), onClose = std::move(options.onClose)] {
        hidePropPanel(lifted);
        onClose();
    };
    panel->subscribeEvent(zel::Clicked, {this, dismiss});
}

void BaseView::hidePropPanel(Ptr<zel::Widget> widget) {
    _propPanels.putBack(widget);
    game().ui().refreshCoveredChrome();
}

void BaseView::refreshScreenBorders() {
    if (!Sdk::get().isIphoneX()) return;
    switch (getUIDefine().fixScreenBorder) {
        case UIDefine::SCREEN_BORDER_FIX_LEFT: return fixScreenBorder(true);
        case UIDefine::SCREEN_BORDER_FIX_RIGHT: return fixScreenBorder(false);
        case UIDefine::SCREEN_BORDER_FIX_FRAME: return fixFullScreenFrameBorder();
        case UIDefine::SCREEN_BORDER_FIX_NONE: return;
    }
}

void BaseView::fixScreenBorder(bool left) {
    _root->editBox().offset += notchShift(left);
}

void BaseView::fixFullScreenFrameBorder() {
    for (const auto child : _root->getWidgets()) {
        const auto side = zel::horizontalOf(child->getAlignment().value_or(zel::Anchor::Center));
        if (side != zel::HAlign::Center) child->editBox().offset += notchShift(side == zel::HAlign::Left);
    }
}
