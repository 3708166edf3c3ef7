#include "zelgame/pet/model/nature/BookHold.h"

namespace {

constexpr double TOUCH_GAP = 0.2;
constexpr double USE_GAP = 0.5;
/// Seconds at a speed before the next, and the tick interval of each speed.
constexpr double FIRST_SPEED_SECONDS = 1;
constexpr double SECOND_SPEED_SECONDS = 2;
constexpr double INTERVALS[] = {0.2, 0.1, 0.05};
constexpr int TOP_SPEED = 3;

}  // namespace

void BookHold::reset(double now) {
    *this = {};
    _lastUse = now;
}

std::optional<BookHold::Use> BookHold::touch(int book, double now) {
    std::optional<Use> use;
    if (now - _lastUse > TOUCH_GAP) {
        _lastUse = now;
        _book = book;
        use = Use{book, 1};
    } else if (!_book) {
        // Too soon to use it, but the hold that follows needs a book.
        _book = book;
    }
    return use;
}

void BookHold::start() {
    _isHolding = true;
    _ticks = 0;
    _counted = 0;
    _speed = 1;
}

std::optional<BookHold::Use> BookHold::tick(double now, double elapsed) {
    if (!_isHolding || !_book) return std::nullopt;
    _counted += elapsed;
    if (_speed == 1 && _counted > FIRST_SPEED_SECONDS) {
        _speed = 2;
        _counted = 0;
    } else if (_speed == 2 && _counted > SECOND_SPEED_SECONDS) {
        _speed = TOP_SPEED;
        _counted = 0;
    }
    ++_ticks;
    if (now - _lastUse <= USE_GAP) return std::nullopt;
    _lastUse = now;
    return Use{*_book, std::exchange(_ticks, 0)};
}

void BookHold::release() {
    _isHolding = false;
    _counted = 0;
}

double BookHold::interval() const {
    return INTERVALS[_speed - 1];
}
