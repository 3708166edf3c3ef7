/*
 * Keeps a record for each timer under an id of its own, while the entry in the game's timer
 * service comes and goes with `pause` and `resume`.
 */
#include "core/mvc/ViewTimers.h"

#include <algorithm>

#include "core/GameMode.h"

void ViewTimers::start(Record& record) {
    // A running timer is left alone, so a second `resume` does not register it twice.
    if (!record.entry) record.entry = game().timer().setTimer(record.interval, record.callback);
}

void ViewTimers::stop(Record& record) {
    game().timer().killTimer(std::exchange(record.entry, 0));
}

TimerId ViewTimers::set(double interval, Timer::Call callback) {
    Record& record = _records.emplace_back(Record{++_lastId, interval, std::move(callback)});
    // While paused, the timer only gets its id; `resume` starts it.
    if (!_isPaused) start(record);
    return record.id;
}

void ViewTimers::kill(TimerId id) {
    const auto found = std::ranges::find(_records, id, &Record::id);
    if (found == _records.end()) return;
    stop(*found);
    _records.erase(found);
}

void ViewTimers::clear() {
    std::ranges::for_each(_records, stop);
    _records.clear();
}

void ViewTimers::pause() {
    _isPaused = true;
    std::ranges::for_each(_records, stop);
}

void ViewTimers::resume() {
    _isPaused = false;
    std::ranges::for_each(_records, start);
}
