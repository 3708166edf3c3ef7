// Where the parts of a guide arrow go: a pure function of the arrow's options and the sizes of its pictures.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/math/Geometry.h"

/// All positions of the parts are from the bubble's centre; those of the group are in the target's space, from its
/// bottom-left corner.
struct GuideArrowLayoutInput {
    int dir = 0;
    /// With TOP and BOTTOM: the end of the bubble that carries the arrow; 0 for none.
    int arrowPos = 0;
    /// With TOP and BOTTOM and an end for the arrow: the bubble stands off the target's corner on the other hand of
    /// that end, its arrow aslant at the bubble's corner and pointing at the target's corner.
    bool corner = false;
    engine::Size target;
    float textWidth = 0;
    /// The text's height, one line or more: a low bubble or one of two lines keeps its text clear of the cloud.
    float textHeight = 0;
    engine::Size head;
    engine::Size cloud;
    /// The arrow picture, which points down unrotated.
    engine::Size arrow;
    float height = 0;
    /// The bubble's width when the head is hidden; 0 works it out.
    float width = 0;
    bool isShowHead = true;
};

struct GuideArrowLayout {
    engine::Size bubble;
    bool headVisible = true;
    float arrowRotation = 0;
    engine::Vec2 arrow;
    /// The group bobs from the first point to the second and back, for ever, when it moves at all.
    engine::Vec2 rest;
    engine::Vec2 far;
    bool bobs = false;
    engine::Vec2 head;
    engine::Vec2 label;
    engine::Vec2 cloud;
    bool cloudMirrored = false;
};

GuideArrowLayout layoutGuideArrow(const GuideArrowLayoutInput& input);

struct TwoLines {
    std::string first;
    std::string second;
};

/// The text on two lines of about one width, broken after a pause (a comma, a stop, a space, or a soft break, the zero
/// width space that marks where a text without a pause may break) near the middle, each line keeping a few characters.
/// None for a text without such a pause, or on lines already.
std::optional<TwoLines> brokenInTwo(std::string_view text);
/// The text on one line, its soft breaks left out.
std::string onOneLine(std::string_view text);
