/*
 * Edits the pad's text key by key, keeping a number within its bounds at once but checking a
 * password's minimum length only on confirmation.
 */
#include "zelgame/tip/model/NumPadInput.h"

#include <utility>

#include "platform/base/Numbers.h"

void NumPadInput::setBounds(std::int64_t min, std::int64_t max, bool isPassword) {
    _min = min;
    _max = max;
    _isPassword = isPassword;
}

double NumPadInput::getValue() const {
    return parseNumber(_text).value_or(0);
}

NumPadInput::Outcome NumPadInput::typeDigit(int digit) {
    if (std::exchange(_replacesText, false)) _text.clear();
    // For a password the maximum is a length, so a full text refuses the digit.
    if (_isPassword && std::ssize(_text) >= _max) return {.boundsMet = {Bound::Maximum}};
    _text += std::to_string(digit);
    Outcome outcome;
    if (_isPassword) return outcome;

    if (getValue() < static_cast<double>(_min)) {
        _text = std::to_string(_min);
        outcome.boundsMet.push_back(Bound::Minimum);
    }
    if (getValue() > static_cast<double>(_max)) {
        // With a maximum of 99, typing 0 after 12 makes 120, which becomes 99.
        _text = std::to_string(_max);
        outcome.boundsMet.push_back(Bound::Maximum);
    }
    return outcome;
}

NumPadInput::Outcome NumPadInput::erase() {
    const std::string floor = _isPassword ? "" : std::to_string(_min);
    if (_text == floor) return {.isEdited = false, .boundsMet = {Bound::Minimum}};
    if (!_text.empty()) _text.pop_back();
    if (_isPassword || !_text.empty()) return {};

    _text = floor;
    // With a minimum of 1, erasing 7 leaves 1; a following 5 then gives 5, not 15.
    _replacesText = true;
    return {.boundsMet = {Bound::Minimum}};
}

bool NumPadInput::canConfirm() const {
    return !_isPassword || (std::ssize(_text) >= _min && std::ssize(_text) <= _max);
}
