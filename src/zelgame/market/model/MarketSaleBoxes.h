// The rules of the sale window's count and total boxes and of their step buttons, apart from any window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class MarketSaleBoxes {
public:
    /// What a rule asks of the window: text to write into the box, and a message to show.
    struct Outcome {
        std::optional<std::string> write{};
        std::optional<int> message{};

        bool operator==(const Outcome&) const = default;
    };

    /// `maxCount` is M: the unbound count held of the template, at most a listing's maximum.
    explicit MarketSaleBoxes(std::int64_t maxCount);

    std::int64_t maxCount() const { return _maxCount; }
    /// After the count box's text changed.
    Outcome onCountText(std::string_view text) const;
    Outcome onTotalText(std::string_view text) const;
    /// A step of the count or the total, up or down by one.
    Outcome stepCount(std::string_view text, int direction) const;
    Outcome stepTotal(std::string_view text, int direction) const;
    Outcome onMax(std::string_view countText) const;
    /// The unit price shown for the boxes' texts: a count without a number counts as 1, a total as 0.
    static std::string unitPrice(std::string_view countText, std::string_view totalText);
    /// Both boxes hold numbers.
    static bool canList(std::string_view countText, std::string_view totalText);
    /// The whole part of a box's number.
    static std::optional<std::int64_t> numberIn(std::string_view text);

private:
    std::int64_t _maxCount;
};
