// The base of every window. It owns its widgets, their bindings, its listeners, its timers and its coroutines.
#pragma once

#include <cstdint>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Async.h"
#include "core/ProfileScope.h"
#include "core/base/EventBus.h"
#include "core/mvc/PropPanels.h"
#include "core/mvc/ViewTimers.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "platform/ui/UI.h"

class BaseController;

/// What the view manager makes a window from.
struct ViewContext {
    const ViewClass& viewClass;
    Ptr<BaseView> parent;
};

/// Made once: the constructor, `bindAllEvents`, `addAllGlobalEventHandler`, `onCreate`. Then for each opening `active`
/// and `onShow`, and for each closing `onHide` and `deactive`. A closed window waits in the cache with its widgets and
/// members as they were, deaf to the bus and with its timers paused.
///
/// A handler is a method, `&BagView::onTidy`, or a function; it may leave out the argument.
class BaseView : public GlobalEventListener {
public:
    using Place = std::source_location;

    BaseView(const ViewContext& context, std::string_view layoutFile);
    ~BaseView() override;

    /// A window declares its own, once, with the parameters that it is opened with.
    void active() {}
    virtual void deactive() {}

    virtual void close();
    void show();
    void hide();
    bool isShow() const { return _isShow; }
    /// Hides another window until this one closes, however it is closed.
    void setFrontView(std::string_view name);

    const std::string& getName() const;
    BaseController& getController() const;
    const ViewListEntry& getUIDefine() const;
    bool isFullScreen() const { return getUIDefine().style == UIDefine::FULLSCREEN; }
    bool isModal() const { return getUIDefine().style == UIDefine::MODAL; }
    bool isProp() const { return getUIDefine().style == UIDefine::PROP; }
    bool isTouchClose() const { return getUIDefine().touchClose; }
    bool isAllwayAlive() const { return getUIDefine().allwayAlive; }

    Ptr<BaseView> getParent() const { return _parent; }
    std::vector<Ptr<BaseView>> getChildViews() const { return _children; }
    /// Whether it is that window or lies inside it.
    bool isWithin(const BaseView& other) const;
    /// Moves the window into another, or with none to the screen.
    void attachToParent(Ptr<BaseView> parent);
    /// The widgets stay where they are.
    void detachFromParent();

    Ptr<zel::UI> getRootWidget() const { return _root; }
    /// By a path that comes from data; empty when there is none.
    Ptr<zel::Widget> getChildByPath(std::string_view path) const { return _root->getChildByPath(path); }
    void setVisible(bool visible) { _root->setVisible(visible); }
    void setOrder(int order) { _root->setOrder(order); }
    int getOrder() const { return _root->getOrder(); }
    /// Draws it right above another window of the screen, or above the one that holds it, and under every window
    /// opened after that one.
    void layJustAbove(const BaseView& other);
    /// The base order that it was opened at.
    int getOriginalOrder() const { return _originalOrder; }
    virtual void setMaskColor(const zel::ColourValue& color, bool enabled);
    /// Whether it dims what is drawn under it: as the top modal window does, or one whose layout gives it a mask.
    bool dimsWhatLiesUnder() const;
    /// Whether a widget that it has lifted stands on a panel that dims the rest of the window.
    bool hasDimmingPropPanel() const { return !_propPanels.getDimmingPanels().empty(); }

    /// These fade the widget, or the whole window, and with it the child windows that show.
    void fadeIn(double seconds, Ptr<zel::Widget> widget = {});
    void fadeOut(double seconds, Ptr<zel::Widget> widget = {});
    bool isFade() const;

    /// Greys a disabled widget too.
    static void setWidgetEnabled(Ptr<zel::Widget> widget, bool enabled);

    /// Lifts a hidden widget of the layout above the rest of the window, with a mask behind it.
    void showPropPanel(Ptr<zel::Widget> widget, PropPanelOptions options = {});
    /// Without a widget, the one lifted last.
    virtual void hidePropPanel(Ptr<zel::Widget> widget = {});

    /// For a parent window or a controller that wants it redrawn without knowing its type.
    virtual void onRefreshCallback() {}

    /// When set, the next `onShow` shows only the child windows of these names.
    std::optional<std::vector<std::string>> cacheVisibleChild;

protected:
    /// Hides its frame's title ribbons and close buttons while a popup stands over them, and shows them again after:
    /// those of the window itself, and those on the panels it has lifted. A window that goes with another may dim
    /// itself with it.
    virtual void concealChrome(bool ofTheWindow, bool onThePanels);
    virtual void bindAllEvents() {}
    /// Set-up that needs the bindings in place.
    virtual void onCreate() {}
    /// An override calls the base first.
    virtual void onShow();
    virtual void onHide();
    /// The last moment at which the window uses its widgets. They leave the screen now and are destroyed at the end of
    /// the frame, after the window's members.
    virtual void onDestroy() {}
    virtual void onUpdate(double /*seconds*/) {}
    /// The background of a PROP or touch-close window was clicked.
    virtual void doPropClose() { close(); }
    /// The widget that a child window's root goes into, and fills.
    virtual Ptr<zel::Widget> getChildHolder(const BaseView& /*child*/) const { return _root; }

    /// Binding a widget again from the same line of code replaces the earlier binding, so a row may be bound each time
    /// it is filled.
    template <class Payload, class Handler>
    void bindEvent(Ptr<zel::Widget> widget, zel::EventType<Payload> event, Handler handler,
                   Place place = Place::current()) {
        bindCallback(widget, event, own<void(const Payload&)>(std::move(handler)), place);
    }
    /// For a click.
    template <class Handler>
    void bindEvent(Ptr<zel::Widget> widget, Handler handler, Place place = Place::current()) {
        bindEvent(widget, zel::Clicked, std::move(handler), place);
    }
    template <class Payload = zel::TouchEvent>
    void unbindEvent(Ptr<zel::Widget> widget, zel::EventType<Payload> event = zel::Clicked) {
        unbind(widget, event.name);
    }
    void unbindAllEvents();

    /// Repeats until killed. It pauses while the window is closed, and its id stays valid.
    template <class Handler>
    TimerId setTimer(double interval, Handler handler) {
        return _timers.set(interval, own<void(double)>(std::move(handler)));
    }
    void killTimer(TimerId id) { _timers.kill(id); }
    void clearTimer() { _timers.clear(); }
    void pauseAllTimer() { _timers.pause(); }
    void resumeAllTimer() { _timers.resume(); }
    /// Has `onUpdate` called every frame while the window is open.
    void enableUpdate(bool enabled);

    /// The task ends when the window closes.
    template <class Handler>
    AsyncTask runAsync(Handler body) {
        return startTask(own<Coroutine()>(std::move(body)));
    }
    void clearAsync() { _taskOwner.dropCallbacks(); }

    /// An owner whose callbacks end when the window closes; those owned by `this` last while it is cached too.
    Owner& whileOpen() { return _openOwner; }

    /// Keeps the window clear of a screen notch, as its entry says.
    void refreshScreenBorders();

private:
    friend class ::UI;

    /// A widget's event as bound from one line of code.
    struct BindingKey {
        const zel::Widget* widget;
        std::string_view event;
        std::string_view file;
        std::uint_least32_t line;

        bool operator==(const BindingKey&) const = default;
    };
    struct BindingKeyHash {
        std::size_t operator()(const BindingKey& key) const;
    };

    template <class Signature, class Class, class Member>
    Callback<Signature> own(Member Class::* method) {
        return {static_cast<Class*>(this), method};
    }
    template <class Signature, class Function>
    Callback<Signature> own(Function function) {
        return {*this, std::move(function)};
    }

    template <class Payload>
    void bindCallback(Ptr<zel::Widget> widget, zel::EventType<Payload> event, zel::EventHandler<Payload> handler,
                      Place place) {
        Connection& connection = addBinding(widget, event.name, place);
        connection = widget->subscribeEvent(event, {*this, [handler = std::move(handler), event](const Payload& data) {
                                                        const ProfileScope scope = profileEvent(data, event.name);
                                                        handler(data);
                                                    }});
    }
    Connection& addBinding(Ptr<zel::Widget> widget, std::string_view event, Place place);
    void unbind(Ptr<zel::Widget> widget, std::string_view event);
    /// Drops the bindings of widgets that are gone, once there are twice as many as after the last sweep, so that a
    /// window whose rows are made again and again neither grows nor pays for all its bindings at each one.
    void sweepBindings();
    static ProfileScope profileEvent(const zel::WidgetEvent& data, std::string_view event);
    AsyncTask startTask(Callback<Coroutine()> body);

    void finishCreating();
    void setOriginalOrder(int order) { _originalOrder = order; }
    void showFrontView();
    void bringToFront() { _root->bringToFront(); }
    void notifyShow() { onShow(); }
    void notifyHide() { onHide(); }
    void enterCache();
    void leaveCache();
    void destroy();
    void release();
    void refreshUpdateEntry();
    void recordWidgetCount(std::string_view moment) const;
    void fixScreenBorder(bool left);
    void fixFullScreenFrameBorder();

    const ViewClass& _class;
    Shared<zel::UI> _root;
    Ptr<BaseView> _parent;
    std::vector<Ptr<BaseView>> _children;
    std::unordered_map<BindingKey, Connection, BindingKeyHash> _bindings;
    std::size_t _bindingsAfterSweep = 0;
    ViewTimers _timers;
    PropPanels _propPanels;
    Owner _openOwner;
    Owner _taskOwner;
    std::string _frontView;
    TimerId _updateEntry = 0;
    int _originalOrder = 0;
    bool _updateEnabled = false;
    bool _cached = false;
    bool _isShow = false;
};

/// `class BagView : public View<layout::Bag> { public: using View::View; ... }`; `_ui` holds the layout's widgets.
template <class Layout>
class View : public BaseView {
public:
    explicit View(const ViewContext& context) : BaseView(context, Layout::FILENAME) {}

protected:
    const Layout _ui{getRootWidget()};
};
