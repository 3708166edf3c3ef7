// The events that widgets raise, each a constant that carries its name and the type of its payload.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Guard.h"
#include "platform/base/Signal.h"
#include "platform/engine/math/Geometry.h"

namespace zel {

class Widget;

/// Both name the widget that raised the event; `raise` fills them in.
struct WidgetEvent {
    Ptr<Widget> sender{};
    Ptr<Widget> widget{};
};

/// The places are in the coordinates of the whole UI, like derived positions.
struct TouchEvent : WidgetEvent {
    engine::Vec2 location{};
    engine::Vec2 startLocation{};
    engine::Vec2 delta{};
};

struct ItemEvent : WidgetEvent {
    int index = 0;  ///< from 0
    Ptr<Widget> item{};
};

/// An area of a PagedLayout, in the space of its inner container.
struct AreaEvent : WidgetEvent {
    int id = 0;
    engine::Vec2 position{};
    engine::Size size{};
};

struct TextEvent : WidgetEvent {
    std::string text{};
};

struct ValueEvent : WidgetEvent {
    double value = 0;
};

struct SelectedEvent : WidgetEvent {
    bool selected = false;
};

/// A link of a rich label.
struct ElementEvent : WidgetEvent {
    std::string value{};
    engine::Vec2 location{};
};

template <class Payload>
struct EventType {
    std::string_view name;
};

/// The payload is not deduced from the handler, so that it can be written as `{this, &Class::method}`.
template <class Payload>
using EventHandler = std::type_identity_t<Callback<void(const Payload&)>>;

constexpr EventType<TouchEvent> Clicked{"Clicked"};
constexpr EventType<TouchEvent> DisabledClicked{"DisabledClicked"};
constexpr EventType<TouchEvent> TouchBegan{"TouchBegan"};
constexpr EventType<TouchEvent> TouchMoved{"TouchMoved"};
/// Released on the widget.
constexpr EventType<TouchEvent> TouchEnded{"TouchEnded"};
/// Released elsewhere, or taken over by a list that began to scroll.
constexpr EventType<TouchEvent> TouchLeaved{"TouchLeaved"};
constexpr EventType<ItemEvent> ItemAdd{"ItemAdd"};
constexpr EventType<ItemEvent> ItemRemove{"ItemRemove"};
constexpr EventType<AreaEvent> ItemEnter{"ItemEnter"};
constexpr EventType<AreaEvent> ItemLeave{"ItemLeave"};
constexpr EventType<WidgetEvent> Scrolling{"Scrolling"};
constexpr EventType<WidgetEvent> AutoScrollEnded{"AutoScrollEnded"};
constexpr EventType<WidgetEvent> ScrollToBottom{"ScrollToBottom"};
constexpr EventType<WidgetEvent> ContainerMoved{"ContainerMoved"};
constexpr EventType<TextEvent> TextChanged{"TextChanged"};
constexpr EventType<TextEvent> Submitted{"Submitted"};
constexpr EventType<ValueEvent> ValueChanged{"ValueChanged"};
constexpr EventType<WidgetEvent> AnimFinished{"AnimFinished"};
constexpr EventType<SelectedEvent> SelectedChanged{"SelectedChanged"};
constexpr EventType<ElementEvent> ElementClicked{"ElementClicked"};
constexpr EventType<WidgetEvent> AnimPlayOnce{"AnimPlayOnce"};
constexpr EventType<WidgetEvent> Destroy{"Destroy"};

/// Raised on the widget manager's `GlobalEventSet` for every widget, after the widget's own event.
namespace global {
constexpr EventType<TouchEvent> TouchBegan{"Widget/TouchBegan"};
constexpr EventType<TouchEvent> TouchEnded{"Widget/TouchEnded"};
constexpr EventType<TouchEvent> TouchLeaved{"Widget/TouchLeaved"};
constexpr EventType<TouchEvent> Clicked{"Widget/Clicked"};
}  // namespace global

/// Subscriptions by event. Handlers run under the error guard.
class EventSet {
public:
    template <class Payload>
    Connection subscribeEvent(EventType<Payload> type, EventHandler<Payload> handler) {
        if (!find(type.name)) _signals.push_back({type.name, std::make_shared<Signal<const Payload&>>()});
        return static_cast<Signal<const Payload&>*>(find(type.name))->connect(std::move(handler));
    }

    template <class Payload>
    void emit(EventType<Payload> type, const Payload& event) const {
        const auto* signal = static_cast<const Signal<const Payload&>*>(find(type.name));
        if (signal) guarded([&] { signal->emit(event); });
    }

    bool has(std::string_view name) const { return find(name) != nullptr; }
    void clear(std::string_view name);
    void clearAllBut(std::string_view name);
    void clear() { _signals.clear(); }

private:
    struct NamedSignal {
        std::string_view name;
        std::shared_ptr<void> signal;
    };

    void* find(std::string_view name) const;

    std::vector<NamedSignal> _signals;
};

}  // namespace zel
