// Asks for the next page of a paged list, or draws its next batch, once less than one visible height is left below
// what shows.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Owner.h"
#include "platform/base/Signal.h"
#include "platform/ui/Events.h"
#include "platform/ui/scroll/ScrollView.h"

class NextPageTrigger : public Owner {
public:
    /// A list that asks the server waits this long between requests.
    static constexpr double REQUEST_INTERVAL = 2;

    struct Options {
        /// The scroll events after which the remaining length is measured.
        std::vector<zel::EventType<zel::WidgetEvent>> nearEnd{zel::Scrolling};
        /// Fires on reaching the bottom, whatever is left.
        bool onBottom = false;
        /// For the lists that ask the server: at most one request every two seconds.
        bool throttled = false;
        /// Asked before firing; empty means there is always more.
        std::function<bool()> hasNextPage{};
    };

    /// Follows the list until this is destroyed or bound again.
    void bind(zel::ScrollView& list, Callback<> next, Options options);
    /// Lets the next request go at once, as at a window's opening.
    void unblock();

private:
    void onScrolled(zel::ScrollView& list, bool atBottom);
    void fire();

    Callback<> _next;
    Options _options;
    std::vector<Connection> _connections;
    bool _isBlocked = false;
    Owner _blocking;
};
