/*
 * Holds the question on show and a queue of displaced ones, which come back latest first.
 */
#include "zelgame/tip/topics/WaitingQuestions.h"

#include <cmath>
#include <utility>

std::optional<int> WaitingQuestions::Question::secondsLeft(double now) const {
    if (!endsAt) return std::nullopt;
    // Rounds up, so 0.2 seconds left still counts as 1; once the time has passed the result is
    // zero or negative.
    return static_cast<int>(std::ceil(*endsAt - now));
}

void WaitingQuestions::Question::answerAsAtZero() const {
    // A copy, which outlives this question if the callback drops it.
    const Callback<> action = options.cancelAtZero ? cancel : sure;
    action();
}

void WaitingQuestions::displace() {
    if (_shown) _waiting.push_front(*std::exchange(_shown, std::nullopt));
}

std::optional<WaitingQuestions::Question> WaitingQuestions::takeFirst() {
    if (_waiting.empty()) return std::nullopt;
    Question first = std::move(_waiting.front());
    _waiting.pop_front();
    return first;
}

void WaitingQuestions::clear() {
    _shown.reset();
    _waiting.clear();
}
