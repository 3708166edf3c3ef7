// What a HUD button does besides showing: its red dot, its tap, and the events that refresh it.
#pragma once

#include <optional>

#include "core/base/EventBus.h"

namespace FuncOpenDefine {

/// What an event refreshes of the button whose row names it.
enum class BtnRefresh {
    /// Its red dot; a son's, a merged button's and a folder's is the folder's.
    RedDot,
    /// Whether the folder shows, and with which face.
    Folder,
    /// The line the button stands in.
    Line,
    /// All three lines.
    Layout,
};

/// Where a row's events are heard: the panel that shows the button, one of these a button.
class BtnEvents {
public:
    /// `events.on<Event::WelfareEnterIconRed>(BtnRefresh::RedDot)`: an event that carries `isRed` tells it.
    template <class... Events>
    void on(BtnRefresh what) {
        (listen<Events>(what), ...);
    }

protected:
    BtnEvents() = default;
    BtnEvents(const BtnEvents&) = delete;
    BtnEvents& operator=(const BtnEvents&) = delete;
    ~BtnEvents() = default;

    virtual Owner& owner() = 0;
    /// `isRed` is the event's answer when it gives one.
    virtual void refresh(BtnRefresh what, std::optional<bool> isRed) = 0;

private:
    template <class E>
    void listen(BtnRefresh what) {
        EventBus::get().addEventListener<E>(&owner(), [this, what](const E& event) {
            if constexpr (requires { event.isRed; }) {
                refresh(what, std::optional<bool>(event.isRed));
            } else {
                refresh(what, std::nullopt);
            }
        });
    }
};

/// The part of a button's row beyond its open test and pictures.
struct BtnActs {
    /// Without one the button has no red dot.
    bool (*isRed)() = nullptr;
    void (*click)() = nullptr;
    void (*refreshOn)(BtnEvents&) = nullptr;
    /// A second-line button that a long line folds into the merge button.
    bool isMergeable = false;
    /// While it answers false, the button's events change nothing.
    bool (*isHeard)() = nullptr;
};

}  // namespace FuncOpenDefine
