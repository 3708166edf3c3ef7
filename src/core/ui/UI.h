// The view manager: it opens, orders, masks, caches and closes the game's windows.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameMode.h"
#include "core/base/TypeId.h"
#include "core/ui/ViewArgs.h"
#include "platform/base/Owner.h"

class BaseView;
struct ViewClass;
struct ViewListEntry;

/// A window's name is its class's. Asking after a window or closing it only needs that class to be declared.
template <class V>
std::string_view viewName() {
    return TYPE_ID<V>->name();
}

class UI : public Owner {
public:
    static constexpr int CACHE_LIMIT = 40;

    explicit UI(const std::vector<ViewClass>& viewList);
    ~UI();

    /// The arguments go to the window's `active`. When that throws, the window is closed again.
    template <class V, class... Args>
    Ptr<V> open(Args&&... args) {
        return openChild<V>(nullptr, std::forward<Args>(args)...);
    }
    /// Opens a window inside another, with which it is shown, hidden and closed.
    template <class V, class... Args>
    Ptr<V> openChild(Ptr<BaseView> parent, Args&&... args) {
        Opening opening(*this, viewName<V>(), parent);
        V* const view = static_cast<V*>(opening.view.get());
        if (view) view->active(std::forward<Args>(args)...);
        opening.finish();
        return view;
    }
    /// For a name that comes from data. Empty, and logged, when there is no such window.
    Ptr<BaseView> open(std::string_view name, Ptr<BaseView> parent = {}, const ViewArgs& args = {});
    /// Opens a moment later. A second request within that moment takes the first one's place.
    void reOpen(std::string_view name, Ptr<BaseView> parent = {}, ViewArgs args = {});

    /// These three do nothing for a window that is not open. A hidden window is still open.
    void close(std::string_view name);
    void show(std::string_view name);
    void hide(std::string_view name);
    template <class V>
    void close() {
        close(viewName<V>());
    }

    /// From the last opened to the first.
    void closeAllTopUI();
    void closeAllTopUIWithoutAllwayAlivie();
    /// Closes every window and empties the cache.
    void clearAllUI();

    /// The window while it shows.
    Ptr<BaseView> getOpenedUI(std::string_view name) const;
    template <class V>
    Ptr<V> getOpenedUI() const {
        return static_cast<V*>(getOpenedUI(viewName<V>()).get());
    }
    bool isOpened(std::string_view name) const { return static_cast<bool>(getOpenedUI(name)); }
    template <class V>
    bool isOpened() const {
        return isOpened(viewName<V>());
    }
    /// The window while it is open, shown or hidden: what a controller refreshes when a packet comes.
    Ptr<BaseView> findView(std::string_view name) const;
    template <class V>
    Ptr<V> findView() const {
        return static_cast<V*>(findView(viewName<V>()).get());
    }
    bool isCached(std::string_view name) const;

    /// Those that show, from the first opened to the last.
    std::vector<Ptr<BaseView>> getOpenedUIs() const;
    bool isFullScreenOpened() const;
    bool isBigDialogOpened() const { return false; }
    /// Whether a modal or a full-screen window shows.
    bool getHasUIOpening() const;
    /// Whether the view is the modal window that takes the mask, above every other modal one.
    bool isTopModal(const BaseView& view) const;
    /// Whether a modal card, result or confirmation shows (a modal window of the tips' order or above, or one that
    /// says it awaits an answer): something that waits for the player, which an announcement must not cover.
    bool isAnswerAwaited() const;
    int getOpenUICount() const;
    int getHideHudOpenUICount() const;

    /// Every window of the game, in alphabetical order.
    std::vector<std::string> getViewNames() const;
    bool hasView(std::string_view name) const { return _slots.contains(name); }
    /// Lists a window for the rest of the run, for windows that only some callers make known. A name that is
    /// listed already keeps its entry.
    void addView(const ViewClass& viewClass);
    /// A change counts from the window's next opening or closing. Throws for an unknown name.
    ViewListEntry& getEntry(std::string_view name);
    /// The name's place in the cache list, from 1 for the one opened last; 0 when it is not there.
    int getCacheUINameIndex(std::string_view name) const;

    /// Set for a moment after an opening sound, so that the click that caused it stays silent.
    void setOpenState(bool isOpening) { _openUI = isOpening; }
    bool isOpenUI() const { return _openUI; }

    /// While armed, the close of the turn window shows the last hidden one again.
    void setHideLastUI(bool isArmed) { _isHideLastUI = isArmed; }
    void setLastHideUIName(std::string_view name) { _lastHideUIName = name; }
    void setTurnUIName(std::string_view name) { _currTurnUIName = name; }

    /// Hides the title ribbons and close buttons of what lies under the top popup that dims it, and shows the others,
    /// so that one ribbon and one close button show. For each change of what shows or of a window's lifted panels.
    void refreshCoveredChrome();

    /// Frees the windows that have been destroyed. For the end of a frame, when none of their code runs.
    void freeDestroyed();
    /// Destroys every window without closing it. For the end of the run.
    void destroyAll();

private:
    struct Slot;

    /// One opening, in two halves around the call of `active`.
    class Opening {
    public:
        Opening(UI& ui, std::string_view name, Ptr<BaseView> parent);
        ~Opening();
        void finish();

        Ptr<BaseView> view;

    private:
        UI& _ui;
        Ptr<Slot> _slot;
        /// Whether the window still has to be shown.
        bool _isPending = false;
    };

    struct OrderBand {
        int handedOut = 0;
        std::set<const Slot*> holders;
    };

    struct OpenRequest {
        std::string name;
        Weak<BaseView> parent;
        ViewArgs args;
    };

    Ptr<Slot> findSlot(std::string_view name) const;
    Slot& getSlot(std::string_view name) const;
    void prepareView(Slot& slot, Ptr<BaseView> parent);
    void makeView(Slot& slot, Ptr<BaseView> parent);
    void announceOpened(Slot& slot);
    void closeOtherFullScreen(const BaseView& opened);
    void closeTopViews(bool sparesAllwayAlive);
    void putAway(Slot& slot);
    void destroyView(Slot& slot);
    void limitCacheByLRU(Slot& slot);
    int takeOrder(Slot& slot);
    void releaseOrder(const Slot& slot);
    void removeFromModals(BaseView& view);
    /// After a window is brought to the front, which may change what is drawn over what.
    void sortModals();

    std::map<std::string, std::unique_ptr<Slot>, std::less<>> _slots;
    /// From the first opened to the last.
    std::vector<Slot*> _openSlots;
    /// The one opened last comes first.
    std::vector<Slot*> _cachedSlots;
    /// Only the last has the mask.
    std::vector<BaseView*> _modalViews;
    std::vector<std::unique_ptr<BaseView>> _destroyed;
    std::map<int, OrderBand> _orderBands;
    OpenRequest _reOpenRequest;
    std::string _lastHideUIName;
    std::string _currTurnUIName;
    bool _isHideLastUI = false;
    bool _openLock = false;
    bool _openUI = false;
};
