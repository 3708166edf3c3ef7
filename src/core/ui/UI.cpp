#include "core/ui/UI.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/Audio.h"
#include "core/CoreEvents.h"
#include "core/ProfileScope.h"
#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "core/ui/ViewClass.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/TextureStore.h"

struct UI::Slot {
    const std::string& name() const { return viewClass.name; }
    const ViewListEntry& entry() const { return viewClass.entry; }
    bool isCacheable() const { return UIDefine::UI_CACHE_ENABLED && !entry().disableCache; }
    bool isPermanent() const { return entry().allwayAlive || entry().preservedForCachelimit; }
    bool shows() const { return isOpen && view->isShow(); }
    bool hasSound() const {
        return entry().audio || entry().style == UIDefine::FULLSCREEN || entry().style == UIDefine::MODAL;
    }

    /// Through the window's own close, and the manager's when that one has left it open: a window's own close may
    /// only go back a step inside it, as the chooser of gifts within gifts does.
    void closeWholly(UI& ui) {
        if (!isOpen) return;
        const int opened = timesOpened;
        guarded([&] { view->close(); });
        if (isOpen && timesOpened == opened) guarded([&] { ui.close(name()); });
    }

    ViewClass viewClass;
    /// Open or cached.
    std::unique_ptr<BaseView> view{};
    bool isOpen = false;
    bool isClosing = false;
    int timesOpened = 0;
};

UI::UI(const std::vector<ViewClass>& viewList) {
    for (const ViewClass& viewClass : viewList) {
        if (hasView(viewClass.name)) fail(fmt::format("the window {} is listed twice", viewClass.name));
        _slots[viewClass.name] = std::make_unique<Slot>(Slot{viewClass});
    }
}

UI::~UI() = default;

void UI::addView(const ViewClass& viewClass) {
    if (!hasView(viewClass.name)) _slots[viewClass.name] = std::make_unique<Slot>(Slot{viewClass});
}

Ptr<UI::Slot> UI::findSlot(std::string_view name) const {
    const auto slot = findIn(_slots, name);
    return slot ? slot->get() : nullptr;
}

UI::Slot& UI::getSlot(std::string_view name) const {
    const auto slot = findSlot(name);
    if (!slot) fail(fmt::format("ui is not exists : {}", name));
    return *slot;
}

namespace {

/// The top modal window lays its mask over what lies under it, which takes the taps outside the window.
void layMask(BaseView& view) {
    view.setMaskColor(UIDefine::UI_MASK_COLOR, true);
}

void liftMask(BaseView& view) {
    view.setMaskColor(engine::Color::clear(), false);
}

/// One step of where a window is drawn: its order, and then its place among what its holder draws, which tells two
/// windows of one order apart (the one that came or was brought to the front last is drawn over the other).
struct DrawingStep {
    int order = 0;
    std::ptrdiff_t drawn = 0;
    auto operator<=>(const DrawingStep&) const = default;
};

/// Where a window's root is drawn, as the steps from the window of the screen that holds it down to its own: a window
/// is drawn over those whose place is less, as what it holds is over itself.
using DrawingPlace = std::vector<DrawingStep>;

std::ptrdiff_t drawnAmongSiblings(const engine::Node& node) {
    const auto holder = node.getParent();
    if (!holder) return 0;
    const auto& siblings = holder->getChildren();
    return std::ranges::find_if(siblings, [&node](const auto& sibling) { return sibling.get() == &node; }) -
           siblings.begin();
}

DrawingPlace drawingPlaceOf(const BaseView& view) {
    DrawingPlace place;
    for (const BaseView* at = &view; at; at = at->getParent().get()) {
        place.insert(place.begin(), {.order = at->getOrder(), .drawn = drawnAmongSiblings(*at->getRootWidget())});
    }
    return place;
}

/// Puts the window into the list of modal ones before the first that is drawn over it; true when it goes last.
bool insertByDrawingPlace(std::vector<BaseView*>& modals, BaseView& view) {
    const DrawingPlace place = drawingPlaceOf(view);
    const auto above =
        std::ranges::find_if(modals, [&place](const BaseView* other) { return drawingPlaceOf(*other) > place; });
    const bool isLast = above == modals.end();
    modals.insert(above, &view);
    return isLast;
}

/// Keeps the modal windows in the order they are drawn: the mask lies under the last, which a window opened later
/// under a popup is not.
void addToModals(std::vector<BaseView*>& modals, BaseView& view) {
    BaseView* const top = modals.empty() ? nullptr : modals.back();
    if (!insertByDrawingPlace(modals, view)) return liftMask(view);
    if (top) liftMask(*top);
    layMask(view);
}

}  // namespace

// Opening.

UI::Opening::Opening(UI& ui, std::string_view name, Ptr<BaseView> parent) : _ui(ui), _slot(ui.findSlot(name)) {
    log_info("open UI : {}", name);
    if (ui._openLock) log_error("can not open ui at opening. name : {}", name);
    if (!_slot) {
        log_error("ui is not exists : {}", name);
        return;
    }
    if (_slot->shows()) {
        log_error("ui is opened : {}", name);
        _slot->view->bringToFront();
        ui.sortModals();
        ui.refreshCoveredChrome();
    } else {
        ui.prepareView(*_slot, parent);
        _isPending = true;
    }
    view = _slot->view;
}

UI::Opening::~Opening() {
    if (_isPending) guarded([this] { _ui.close(_slot->name()); });
}

void UI::Opening::finish() {
    // `active` may have closed the window again.
    if (std::exchange(_isPending, false) && _slot->isOpen) _ui.announceOpened(*_slot);
}

Ptr<BaseView> UI::open(std::string_view name, Ptr<BaseView> parent, const ViewArgs& args) {
    // The window is drawn in the coming frame, which would otherwise decode its pictures one by one.
    const engine::TextureStore::DecodingAhead decodingAhead(engine::Director::get().textures());
    Opening opening(*this, name, parent);
    if (opening.view) getSlot(name).viewClass.activate(*opening.view, args);
    opening.finish();
    return opening.view;
}

void UI::reOpen(std::string_view name, Ptr<BaseView> parent, ViewArgs args) {
    constexpr double DELAY = 0.01;
    _reOpenRequest = {std::string(name), parent, std::move(args)};
    const auto openRequested = [this] {
        const OpenRequest request = _reOpenRequest;
        open(request.name, request.parent, request.args);
    };
    game().timer().delayCallback(DELAY, {this, openRequested});
}

void UI::prepareView(Slot& slot, Ptr<BaseView> parent) {
    limitCacheByLRU(slot);
    if (slot.view) {
        slot.view->attachToParent(parent);
        slot.view->leaveCache();
    } else {
        makeView(slot, parent);
    }
    slot.isOpen = true;
    ++slot.timesOpened;
    std::erase(_openSlots, &slot);
    _openSlots.push_back(&slot);
    slot.view->setOrder(takeOrder(slot));
}

void UI::makeView(Slot& slot, Ptr<BaseView> parent) {
    const bool wasLocked = std::exchange(_openLock, true);
    try {
        slot.view.reset(slot.viewClass.make({slot.viewClass, parent}));
        slot.view->finishCreating();
    } catch (...) {
        _openLock = wasLocked;
        destroyView(slot);
        throw;
    }
    _openLock = wasLocked;
}

void UI::announceOpened(Slot& slot) {
    constexpr double SILENT_CLICK_SECONDS = 0.2;
    const Ptr<BaseView> view = slot.view;
    show(slot.name());
    if (slot.hasSound()) {
        game().audio().playEffect("open");
        _openUI = true;
        game().timer().delayCallback(SILENT_CLICK_SECONDS, {this, [this] { _openUI = false; }});
    }
    if (slot.entry().style == UIDefine::FULLSCREEN && !slot.entry().noCloseOther) closeOtherFullScreen(*view);
    if (!slot.isOpen) return;
    const ProfileScope scope("GlobalEvent : UIOpen ", slot.name());
    EventBus::get().dispatchWithoutProfiling(Event::UIOpen{view});
}

void UI::closeOtherFullScreen(const BaseView& opened) {
    for (const auto other : getOpenedUIs()) {
        if (other->isFullScreen() && !opened.isWithin(*other)) return close(other->getName());
    }
}

// Showing and hiding.

void UI::show(std::string_view name) {
    const auto view = findView(name);
    if (!view) return;
    log_info("show UI : {}", name);
    if (getSlot(name).entry().style == UIDefine::MODAL) {
        removeFromModals(*view);
        addToModals(_modalViews, *view);
    }
    view->notifyShow();
    refreshCoveredChrome();
    fireGlobalEvent(Event::UIShow{view});
}

void UI::hide(std::string_view name) {
    const auto view = findView(name);
    if (!view) return;
    log_info("hide UI : {}", name);
    removeFromModals(*view);
    view->notifyHide();
    refreshCoveredChrome();
    fireGlobalEvent(Event::UIHide{view});
}

void UI::removeFromModals(BaseView& view) {
    const bool wasTop = !_modalViews.empty() && _modalViews.back() == &view;
    std::erase(_modalViews, &view);
    if (!wasTop) return;
    liftMask(view);
    if (!_modalViews.empty()) layMask(*_modalViews.back());
}

void UI::sortModals() {
    if (_modalViews.empty()) return;
    BaseView* const top = _modalViews.back();
    std::vector<BaseView*> sorted;
    for (BaseView* view : _modalViews) insertByDrawingPlace(sorted, *view);
    _modalViews = std::move(sorted);
    if (_modalViews.back() == top) return;
    liftMask(*top);
    layMask(*_modalViews.back());
}

void UI::refreshCoveredChrome() {
    // The top mask: a window's own, or that of a panel that a window has lifted over all it holds.
    std::optional<DrawingPlace> cover;
    for (const Slot* slot : _openSlots) {
        if (!slot->shows()) continue;
        DrawingPlace place = drawingPlaceOf(*slot->view);
        if (slot->view->dimsWhatLiesUnder() && (!cover || place > *cover)) cover = place;
        place.push_back({.order = UIDefine::UI_ORDER_MAX});
        if (slot->view->hasDimmingPropPanel() && (!cover || place > *cover)) cover = place;
    }
    for (const Slot* slot : _openSlots) {
        // The HUD's parts are no windows: they keep their buttons under a mask.
        const bool isCoverable = cover && slot->shows() && slot->view->getOriginalOrder() >= UIDefine::UI_ORDER_WINDOW;
        DrawingPlace place = drawingPlaceOf(*slot->view);
        const bool isWindowCovered = isCoverable && place < *cover;
        place.push_back({.order = UIDefine::UI_ORDER_MAX});
        slot->view->concealChrome(isWindowCovered, isCoverable && place < *cover);
    }
}

// Closing.

void UI::close(std::string_view name) {
    log_info("close UI : {}", name);
    Slot& slot = getSlot(name);
    if (!slot.isOpen || slot.isClosing) return;
    const Ptr<BaseView> view = slot.view;
    const int timesOpened = slot.timesOpened;
    // A listener may open the window again, or the run's windows may all be cleared, while it closes.
    const auto isOpenedAgainOrGone = [&] { return !slot.isOpen || slot.timesOpened != timesOpened; };

    // Each step is guarded: a window that fails to close would block the screen for good.
    slot.isClosing = true;
    // Also when the close does not come from the window itself: a packet's handler or another full-screen window.
    guarded([&] { view->showFrontView(); });
    releaseOrder(slot);
    for (const auto child : view->getChildViews()) getSlot(child->getName()).closeWholly(*this);
    guarded([&] { hide(slot.name()); });
    guarded([&] { fireGlobalEvent(Event::UIClose{view}); });
    // Opened again, it has been activated anew and stays as it is.
    if (!isOpenedAgainOrGone()) guarded([&] { view->deactive(); });
    slot.isClosing = false;
    if (isOpenedAgainOrGone()) return;
    putAway(slot);

    if (slot.hasSound()) game().audio().playEffect("close");
    if (_isHideLastUI && slot.name() == _currTurnUIName) {
        _isHideLastUI = false;
        show(_lastHideUIName);
    }
}

void UI::putAway(Slot& slot) {
    if (!slot.isCacheable()) return destroyView(slot);
    slot.isOpen = false;
    std::erase(_openSlots, &slot);
    slot.view->enterCache();
    slot.view->detachFromParent();
}

void UI::destroyView(Slot& slot) {
    std::erase(_cachedSlots, &slot);
    if (!slot.view) return;
    slot.isOpen = false;
    std::erase(_openSlots, &slot);
    releaseOrder(slot);
    BaseView& view = *_destroyed.emplace_back(std::move(slot.view));
    removeFromModals(view);
    for (const auto child : view.getChildViews()) destroyView(getSlot(child->getName()));
    view.destroy();
    refreshCoveredChrome();
}

void UI::closeAllTopUI() {
    closeTopViews(false);
}

void UI::closeAllTopUIWithoutAllwayAlivie() {
    closeTopViews(true);
}

void UI::closeTopViews(bool sparesAllwayAlive) {
    for (Slot* slot : std::vector<Slot*>(_openSlots.rbegin(), _openSlots.rend())) {
        if (!slot->isOpen || slot->view->getParent() || (sparesAllwayAlive && slot->entry().allwayAlive)) continue;
        slot->closeWholly(*this);
    }
}

void UI::clearAllUI() {
    closeAllTopUI();
    for (const auto& [name, slot] : _slots) destroyView(*slot);
    _openLock = false;
}

void UI::freeDestroyed() {
    while (!_destroyed.empty()) std::exchange(_destroyed, {}).clear();
}

void UI::destroyAll() {
    for (const auto& [name, slot] : _slots) destroyView(*slot);
    freeDestroyed();
}

// The cache list and the drawing orders.

void UI::limitCacheByLRU(Slot& slot) {
    if (slot.isPermanent() || !slot.isCacheable()) return;
    const bool wasListed = std::erase(_cachedSlots, &slot) > 0;
    if (slot.view && !wasListed) return;
    _cachedSlots.insert(_cachedSlots.begin(), &slot);
    if (std::ssize(_cachedSlots) <= CACHE_LIMIT) return;

    Slot& oldest = *_cachedSlots.back();
    _cachedSlots.pop_back();
    if (oldest.view && !oldest.isOpen) {
        log_debug("ui number is greater than limitCount,delete {}", oldest.name());
        destroyView(oldest);
    } else {
        log_debug("not find ui {} ", oldest.name());
    }
}

int UI::takeOrder(Slot& slot) {
    releaseOrder(slot);
    const int base = slot.entry().order;
    slot.view->setOriginalOrder(base);
    OrderBand& band = _orderBands[base];
    band.holders.insert(&slot);
    return base + ++band.handedOut;
}

void UI::releaseOrder(const Slot& slot) {
    OrderBand& band = _orderBands[slot.view->getOriginalOrder()];
    band.holders.erase(&slot);
    if (band.holders.empty()) band.handedOut = 0;
}

int UI::getCacheUINameIndex(std::string_view name) const {
    const auto found = std::ranges::find(_cachedSlots, findSlot(name).get());
    return found == _cachedSlots.end() ? 0 : static_cast<int>(found - _cachedSlots.begin()) + 1;
}

// Queries.

Ptr<BaseView> UI::findView(std::string_view name) const {
    const auto slot = findSlot(name);
    return slot && slot->isOpen ? slot->view.get() : nullptr;
}

Ptr<BaseView> UI::getOpenedUI(std::string_view name) const {
    const auto view = findView(name);
    return view && view->isShow() ? view : nullptr;
}

bool UI::isCached(std::string_view name) const {
    const auto slot = findSlot(name);
    return slot && slot->view && !slot->isOpen;
}

std::vector<Ptr<BaseView>> UI::getOpenedUIs() const {
    std::vector<Ptr<BaseView>> views;
    for (const Slot* slot : _openSlots) {
        if (slot->shows()) views.emplace_back(slot->view);
    }
    return views;
}

bool UI::isFullScreenOpened() const {
    return std::ranges::any_of(_openSlots,
                               [](const Slot* slot) { return slot->shows() && slot->view->isFullScreen(); });
}

bool UI::getHasUIOpening() const {
    return !_modalViews.empty() || isFullScreenOpened();
}

bool UI::isTopModal(const BaseView& view) const {
    return !_modalViews.empty() && _modalViews.back() == &view;
}

bool UI::isAnswerAwaited() const {
    return std::ranges::any_of(_modalViews, [this](const BaseView* view) {
        const ViewListEntry& entry = getSlot(view->getName()).entry();
        return entry.order >= UIDefine::UI_ORDER_TIP || entry.awaitsAnswer;
    });
}

int UI::getOpenUICount() const {
    const auto counts = [](const Slot* slot) { return slot->shows() && !slot->isPermanent(); };
    return static_cast<int>(std::ranges::count_if(_openSlots, counts));
}

int UI::getHideHudOpenUICount() const {
    const auto counts = [](const Slot* slot) { return slot->shows() && !slot->isPermanent() && slot->entry().hideHud; };
    return static_cast<int>(std::ranges::count_if(_openSlots, counts));
}

std::vector<std::string> UI::getViewNames() const {
    std::vector<std::string> names;
    for (const auto& [name, slot] : _slots) names.push_back(name);
    return names;
}

ViewListEntry& UI::getEntry(std::string_view name) {
    return getSlot(name).viewClass.entry;
}
