// The number pad's rules: what each key makes of the text, and which bound it meets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class NumPadInput {
public:
    enum class Bound { Minimum, Maximum };

    struct Outcome {
        /// Whether the text is to be shown and reported anew.
        bool isEdited = true;
        std::vector<Bound> boundsMet{};
    };

    /// They bound the value, or for a password its length.
    void setBounds(std::int64_t min, std::int64_t max, bool isPassword);
    void setText(std::string text) { _text = std::move(text); }
    const std::string& getText() const { return _text; }
    void replaceOnNextDigit() { _replacesText = true; }

    Outcome typeDigit(int digit);
    Outcome erase();
    bool canConfirm() const;

private:
    double getValue() const;

    std::string _text;
    std::int64_t _min = 0;
    std::int64_t _max = 0;
    bool _isPassword = false;
    bool _replacesText = false;
};
