/*
 * Keeps, for each window, the guide steps it takes part in, on one object attached to the window's
 * root widget. The public functions register entries there or ask for a check. A check also runs
 * when the window shows and when a guide moves on while it is shown. It takes down the arrow this
 * window put up, shows the first follower whose step is current, then starts or stops the idle
 * counts that lead to a closing step.
 */
#include "zelgame/guide/GuideSteps.h"

#include <algorithm>
#include <list>

#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/mvc/BaseView.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"

namespace {

/// Idle seconds before the closing step's arrow.
constexpr int IDLE_TICKS = 30;

struct Follower {
    Ptr<zel::Widget> widget;
    GuideStepRef after;
    FollowGuideOptions options;
};

// `timer` is 0 while no count runs; `ticks` counts the seconds since the last tap, check or hold.
struct IdleCloser {
    Ptr<zel::Widget> closeButton;
    GuideStepRef closing;
    std::vector<GuideStepRef> waitsAfter;
    IdleCloseOptions options;
    TimerId timer = 0;
    int ticks = 0;
};

bool isCurrent(GuideStepRef step) {
    return GuideController::get().checkGuideById(step.guideId, step.step);
}

/// Hangs on the window's root widget and dies with it; it hears the window's showing and closing on the bus.
class GuideParticipation : public Owner {
public:
    explicit GuideParticipation(BaseView& view) : _view(view) {
        EventBus& bus = EventBus::get();
        bus.addEventListener<Event::UIShow>(this, [this](const Event::UIShow& event) {
            if (event.view == &_view) check();
        });
        bus.addEventListener<Event::GuideNextStep>(this, [this] {
            if (_view.isShow()) check();
        });
        bus.addEventListener<Event::UIClose>(this, [this](const Event::UIClose& event) {
            if (event.view == &_view) onClose();
        });
        bus.addEventListener<Event::ClickWidget>(this, [this] {
            for (IdleCloser& closer : _closers) closer.ticks = 0;
        });
    }
    // The timers' callbacks refer into `_closers`, so they stop before the list is destroyed.
    ~GuideParticipation() {
        for (IdleCloser& closer : _closers) stopCounting(closer);
    }

    void add(Follower follower) { _followers.push_back(std::move(follower)); }
    void add(IdleCloser closer) { _closers.push_back(std::move(closer)); }

    // The window's old arrow goes first, so a step that has passed leaves none behind. Followers
    // are tried in the order they were added and at most one is shown: of two with the same step,
    // the first whose `when` holds wins.
    void check() {
        removeOwnArrow();
        for (const Follower& follower : _followers) {
            if (!isCurrent(follower.after)) continue;
            if (follower.options.when && !follower.options.when()) continue;
            show(follower);
            break;
        }
        for (IdleCloser& closer : _closers) {
            if (isWaiting(closer))
                startCounting(closer);
            else
                stopCounting(closer);
        }
    }

private:
    void show(const Follower& follower) {
        const auto widget = follower.options.widget ? follower.options.widget() : follower.widget;
        if (widget) _arrowTarget = widget;
        GuideController::get().doGuide(widget, follower.after.guideId, follower.after.step + 1,
                                       follower.options.isShowAni, follower.options.hole, &_view,
                                       follower.options.text);
    }

    // Only the widget this window last pointed at is named, so another window's arrow is not asked
    // to go.
    void removeOwnArrow() {
        const auto target = _arrowTarget.get();
        _arrowTarget = nullptr;
        if (target) GuideController::get().removeGuideArrowOf(target);
    }

    static bool isWaiting(const IdleCloser& closer) { return std::ranges::any_of(closer.waitsAfter, isCurrent); }

    // A closer that is already counting keeps its timer and starts again from 0, so repeated
    // checks never give it two timers.
    void startCounting(IdleCloser& closer) {
        closer.ticks = 0;
        if (closer.timer) return;
        closer.timer = game().timer().setTimer(1, {*this, [this, &closer] { tick(closer); }});
    }

    static void stopCounting(IdleCloser& closer) {
        if (closer.timer) game().timer().killTimer(std::exchange(closer.timer, 0));
        closer.ticks = 0;
    }

    void tick(IdleCloser& closer) {
        // A newer guide that took over without passing through this window leaves it nothing to close.
        if (!isWaiting(closer)) return stopCounting(closer);
        if (closer.options.holdWhile && closer.options.holdWhile()) {
            closer.ticks = 0;
            return;
        }
        // The 30th tick in a row without a reset gets past this line; the 29th does not.
        if (++closer.ticks < IDLE_TICKS) return;
        stopCounting(closer);
        _arrowTarget = closer.closeButton;
        // The closing step is passed as it is, while a follower adds 1: `{MOUNT_GUIDE1, 5}` shows
        // step 5 here.
        GuideController::get().doGuide(closer.closeButton, closer.closing.guideId, closer.closing.step, true, {},
                                       closer.options.wholeScreen ? nullptr : &_view);
    }

    // The guide's current step decides whether the closing step runs, however far the count had
    // got.
    void onClose() {
        for (IdleCloser& closer : _closers) {
            stopCounting(closer);
            if (isWaiting(closer)) GuideController::get().doGuide(nullptr, closer.closing.guideId, closer.closing.step);
        }
    }

    BaseView& _view;
    std::vector<Follower> _followers;
    // Their timers refer to them, so they never move.
    std::list<IdleCloser> _closers;
    Weak<zel::Widget> _arrowTarget;
};

GuideParticipation& participationOf(BaseView& view) {
    const auto root = view.getRootWidget();
    if (const auto found = root->getAttachment<GuideParticipation>()) return *found;
    return root->attach<GuideParticipation>(view);
}

}  // namespace

// This only registers: the step waits for the next check, and a second identical call adds a
// second entry.
void followGuide(BaseView& view, Ptr<zel::Widget> widget, GuideStepRef after, FollowGuideOptions options) {
    participationOf(view).add(Follower{widget, after, std::move(options)});
}

void checkFollowedGuides(BaseView& view) {
    if (view.isShow()) participationOf(view).check();
}

void closeGuideWhenIdle(BaseView& view, Ptr<zel::Widget> closeButton, GuideStepRef closing,
                        std::vector<GuideStepRef> waitsAfter, IdleCloseOptions options) {
    participationOf(view).add(IdleCloser{closeButton, closing, std::move(waitsAfter), std::move(options)});
}
