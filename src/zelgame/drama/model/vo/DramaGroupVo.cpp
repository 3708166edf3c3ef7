/*
 * Plays a story group as one coroutine that hands its commands in turn to DramaAPI, between a
 * fixed entering and a fixed leaving step. exec() starts a run, and run() awaits what a command
 * asks to wait for before it takes the next. A run that finishes, fails or is left behind reports
 * through complete(), while stop() and skip() end it from outside.
 */
#include "zelgame/drama/model/vo/DramaGroupVo.h"

#include <exception>
#include <utility>

#include "core/GameMode.h"
#include "platform/base/Log.h"
#include "schema/drama.h"
#include "zelgame/drama/DramaAPI.h"

namespace {

const DramaCommand& enterCmd() {
    static const DramaCommand command{.act = "enterDrama"};
    return command;
}

const DramaCommand& leaveCmd() {
    static const DramaCommand command{.act = "leaveDrama"};
    return command;
}

}  // namespace

// The lists hold addresses inside the row, so the row and its own lists must stay in place for as
// long as the group lives.
DramaGroupVo::DramaGroupVo(int id, const DramaRow& row) : _id(id), _row(&row) {
    for (const DramaTrigger& trigger : row.triggers) _triggers.push_back(&trigger);
    _cmds.push_back(&enterCmd());
    for (const DramaCommand& cmd : row.cmds) _cmds.push_back(&cmd);
    _cmds.push_back(&leaveCmd());
}

std::vector<Ptr<const DramaCommand>> DramaGroupVo::getConfiguredCmds() const {
    // The constructor adds both end steps, so the range is valid even for a row without commands.
    return {_cmds.begin() + 1, _cmds.end() - 1};
}

bool DramaGroupVo::hasActiveCondition(int condition) const {
    return _activeTrigger && _activeTrigger->condition == condition;
}

bool DramaGroupVo::isNoSkip() const {
    return _row->no_skip != 0;
}

int DramaGroupVo::getShowUIMode() const {
    return _row->show_ui;
}

void DramaGroupVo::exec(std::function<void()> onComplete) {
    // Has to come before the new callback is stored, because it empties that field.
    stop(true);
    _isLeftBehind = false;
    _onComplete = std::move(onComplete);
    _task = game().async().run({*this, [this] { return run(); }});
}

Coroutine DramaGroupVo::run() {
    for (std::size_t i = 0; i < _cmds.size(); ++i) {
        DramaCall call{.cmd = *_cmds[i],
                       .previous = i > 0 ? _cmds[i - 1] : nullptr,
                       .next = i + 1 < _cmds.size() ? _cmds[i + 1] : nullptr,
                       .group = *this};
        std::exception_ptr failure;
        try {
            DramaAPI::exec(call);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure && call.wait) {
            try {
                co_await std::move(*call.wait);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        if (!failure && std::exchange(_isLeftBehind, false)) {
            DramaAPI::skip(*this);
            break;
        }
        if (!failure) continue;
        // A failed command would leave the player without the HUD or touch: the group ends as a skip ends it.
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            log_error("drama {} command {} failed: {}", _id, call.cmd.act, error.what());
        } catch (...) {
            log_error("drama {} command {} failed", _id, call.cmd.act);
        }
        // The last entry is the leaving step itself, so its failure is logged without a skip.
        if (i + 1 < _cmds.size()) DramaAPI::skip(*this);
        break;
    }
    // Reached after a skip or a failure as well, so the starter's callback runs in those cases
    // too.
    complete();
}

void DramaGroupVo::complete() {
    if (auto callback = std::exchange(_onComplete, nullptr)) callback();
}

void DramaGroupVo::stop(bool silent) {
    _task.stop();
    _task = {};
    // Taken out of the field before it is called, so a callback that starts the group again can
    // store a new one.
    auto callback = std::exchange(_onComplete, nullptr);
    if (!silent && callback) callback();
}

void DramaGroupVo::skip() {
    DramaAPI::skip(*this);
    stop(false);
}

void DramaGroupVo::skipByDisable() {
    DramaAPI::skipByDisable(*this);
}
