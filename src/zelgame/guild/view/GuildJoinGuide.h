// The guild-opening tutorial inside the not-joined window: from the list to the quick apply, and the way out when the
// player lingers or leaves.
#pragma once

#include "core/Timer.h"
#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"

class BaseView;
namespace zel {
class Widget;
}

class GuildJoinGuide : public Owner {
public:
    /// After this long without a tap the arrow points at the way out.
    static constexpr int IDLE_SECONDS = 30;

    struct Targets {
        Ptr<zel::Widget> hint;
        Ptr<zel::Widget> quickJoin;
        Ptr<zel::Widget> close;
    };

    /// Looks at the step the tutorial stands at and moves it on as the list allows.
    void check(BaseView& view, const Targets& targets, bool hasGuilds);
    /// A tap anywhere: the player is not idle.
    void onClick() { _idleSeconds = 0; }
    /// The window goes: the watch ends, and a tutorial waiting here is ended with it.
    void onLeave(bool hasGuilds);
    /// Marks the start of an opening, whose first list runs the check.
    void restart() { _isChecked = false; }
    bool isChecked() const { return _isChecked; }

private:
    bool waitsHere(bool hasGuilds) const;
    void startIdleWatch(BaseView& view, Ptr<zel::Widget> close);
    void stopIdleWatch();

    bool _isChecked = false;
    Ptr<zel::Widget> _placed;
    int _idleSeconds = 0;
    TimerId _watch{};
};
