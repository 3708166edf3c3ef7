// One story group: its triggers and its commands between the entering and the leaving step, and its run.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/Async.h"
#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "zelgame/drama/model/constData/DramaConst.h"

struct DramaRow;
struct DramaTrigger;
struct DramaCommand;

namespace ShowUIMode {
enum : int { Hide = 0, NotHide = 1, HideWithoutTask = 2 };
}

class DramaGroupVo : public Owner {
public:
    DramaGroupVo(int id, const DramaRow& row);

    int getID() const { return _id; }
    /// The entering step, the configured commands, the leaving step.
    const std::vector<Ptr<const DramaCommand>>& getCmds() const { return _cmds; }
    /// Those between the two steps.
    std::vector<Ptr<const DramaCommand>> getConfiguredCmds() const;
    const std::vector<Ptr<const DramaTrigger>>& getTriggers() const { return _triggers; }
    Ptr<const DramaTrigger> getActiveTrigger() const { return _activeTrigger; }
    void setActiveTrigger(Ptr<const DramaTrigger> trigger) { _activeTrigger = trigger; }
    bool hasActiveCondition(int condition) const;
    bool isNoSkip() const;
    int getShowUIMode() const;
    bool isRunning() const { return _task.isRunning(); }

    /// Runs the group from its entering step; an earlier run of it is dropped without its callback.
    void exec(std::function<void()> onComplete = {});
    /// Silently drops the callback; otherwise calls it.
    void stop(bool silent);
    void skip();
    /// What the group waits for will not come, as its dungeon's map when the player ends up elsewhere: once the wait
    /// is over the group ends as a skip ends it.
    void leaveBehind() { _isLeftBehind = true; }
    /// The commands that change lasting state, run at once, for when stories are off.
    void skipByDisable();

private:
    Coroutine run();
    void complete();

    int _id;
    Ptr<const DramaRow> _row;
    std::vector<Ptr<const DramaTrigger>> _triggers;
    std::vector<Ptr<const DramaCommand>> _cmds;
    Ptr<const DramaTrigger> _activeTrigger;
    AsyncTask _task;
    std::function<void()> _onComplete;
    bool _isLeftBehind = false;
};
