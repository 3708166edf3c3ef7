/*
 * Steers the guild tutorial by the step GuideController reports and by whether the list holds
 * guilds. The check method advances the step, points at the quick join button, or starts a
 * one-second watch that points at the close button once the player has been idle long enough.
 * Leaving ends the watch and moves a waiting tutorial to the way out.
 */
#include "zelgame/guild/view/GuildJoinGuide.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"

namespace {

constexpr int GUIDE = GuideDefine::GUIDE_ID::GUILD_OPEN_GUIDE;
enum Step { OPEN = 1, IN_LIST = 2, QUICK_JOIN = 3, WAY_OUT = 4 };

bool isAt(int step) {
    return GuideController::get().checkGuideById(GUIDE, step);
}

}  // namespace

bool GuildJoinGuide::waitsHere(bool hasGuilds) const {
    return (isAt(OPEN) && !hasGuilds) || (isAt(QUICK_JOIN) && hasGuilds);
}

void GuildJoinGuide::check(BaseView& view, const Targets& targets, bool hasGuilds) {
    _isChecked = true;
    GuideController& guide = GuideController::get();
    // The arrow of an earlier check goes first, so repeated checks do not pile up arrows.
    if (_placed) guide.removeGuideArrowOf(_placed);
    _placed = nullptr;
    if (isAt(OPEN) && hasGuilds) {
        targets.hint->setVisible(false);
        // Its step moves on by itself and comes back here.
        guide.doGuide(nullptr, GUIDE, IN_LIST);
        return;
    }
    if (isAt(IN_LIST) && hasGuilds) {
        _placed = guide.doGuide(targets.quickJoin, GUIDE, QUICK_JOIN, false, {}, &view);
        return;
    }
    if (waitsHere(hasGuilds)) startIdleWatch(view, targets.close);
}

void GuildJoinGuide::startIdleWatch(BaseView& view, Ptr<zel::Widget> close) {
    // A running watch is kept, so another check neither restarts the idle count nor adds a second
    // timer.
    if (_watch) return;
    _idleSeconds = 0;
    _watch = game().timer().setTimer(1, {*this, [this, &view, close] {
                                             // Each tick adds one second and onClick sets the
                                             // count back to 0, so the arrow comes on the 30th
                                             // tick without a tap.
                                             if (++_idleSeconds < IDLE_SECONDS) return;
                                             stopIdleWatch();
                                             _placed =
                                                 GuideController::get().doGuide(close, GUIDE, WAY_OUT, true, {}, &view);
                                         }});
}

void GuildJoinGuide::stopIdleWatch() {
    if (_watch) game().timer().killTimer(_watch);
    _watch = {};
}

void GuildJoinGuide::onLeave(bool hasGuilds) {
    stopIdleWatch();
    if (waitsHere(hasGuilds)) GuideController::get().doGuide(nullptr, GUIDE, WAY_OUT);
}
