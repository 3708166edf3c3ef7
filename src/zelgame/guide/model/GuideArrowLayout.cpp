#include "zelgame/guide/model/GuideArrowLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Utf8.h"
#include "zelgame/guide/model/constData/GuideDefine.h"

namespace {

namespace Dir = GuideDefine::GUIDE_ARROW_DIR;

/// The bubble's height that the vertical placement of TOP and BOTTOM arrows, and the head, are worked out for.
constexpr float STANDARD_HEIGHT = 104;
constexpr float HALF_STANDARD = STANDARD_HEIGHT / 2;
/// The arrow overlaps the bubble's edge by this much.
constexpr float ARROW_OVERLAP = 3;
constexpr float FOOT_MARGIN = 5;
constexpr float LABEL_INSET = 30;
/// Where the cloud stands as high as the text, the text keeps this far from it, and this far from the bubble's other
/// end at least.
constexpr float CLOUD_GAP = 4;
constexpr float LEAST_END_MARGIN = 20;
/// The tip of an arrow above or below its target stops this short of it at the nearest end of its bob, as the tip of
/// one beside it does at rest.
constexpr float ARROW_CLEARANCE = 3;

/// An arrow aslant at a bubble's corner lies over it by this share of its length, as a tail would.
constexpr float CORNER_OVERLAP_SHARE = 0.25F;

enum class HeadSide { None, Left, Right };

struct Placement {
    float rotation = 0;
    engine::Vec2 arrow;
    HeadSide side = HeadSide::None;
    bool bobs = true;
};

/// The group's point at a distance `length` of the bubble from the target. Above the target the arrow hangs from the
/// bubble's lower edge, so a bubble lower than the standard one stands lower with it, its arrow where it would be.
engine::Vec2 groupPoint(const GuideArrowLayoutInput& in, engine::Size bubble, float length) {
    const float w = bubble.width;
    const float h = bubble.height;
    const float aw = in.arrow.width;
    const float ah = in.arrow.height;
    const float sw = in.target.width;
    const float sh = in.target.height;
    const bool atLeftEnd = in.arrowPos == Dir::LEFT;
    switch (in.dir) {
        case Dir::LEFT: return {-w / 2 - length - ah, sh * 0.5F};
        case Dir::RIGHT: return {sw + w / 2 + length + ah, sh * 0.5F};
        case Dir::TOP:
            if (!in.arrowPos) return {};
            return {atLeftEnd ? sw * 0.5F + w / 2 - aw : sw * 0.5F - w / 2 + aw, h / 2 + HALF_STANDARD - length + ah};
        case Dir::BOTTOM:
            if (!in.arrowPos) return {};
            return {atLeftEnd ? sw * 0.5F + w / 2 - aw : sw * 0.5F - w / 2 + aw, -HALF_STANDARD - length};
        default: return {};
    }
}

Placement placeArrow(const GuideArrowLayoutInput& in, engine::Size bubble) {
    const float w = bubble.width;
    const float h = bubble.height;
    const float aw = in.arrow.width;
    const float ah = in.arrow.height;
    const bool atLeftEnd = in.arrowPos == Dir::LEFT;
    const float endX = atLeftEnd ? -w / 2 + aw : w / 2 - aw;
    const HeadSide farSide = atLeftEnd ? HeadSide::Right : HeadSide::Left;
    switch (in.dir) {
        case Dir::LEFT: return {270, {w / 2 + ah / 2 - ARROW_OVERLAP, 0}, HeadSide::Left};
        case Dir::RIGHT: return {90, {-w / 2 - ah / 2 + ARROW_OVERLAP, 0}, HeadSide::Right};
        case Dir::TOP:
            if (!in.arrowPos) return {0, {}, HeadSide::None, false};
            return {0, {endX, -h / 2 - ah / 2 + FOOT_MARGIN}, farSide};
        case Dir::BOTTOM:
            if (!in.arrowPos) return {180, {}, HeadSide::None, false};
            return {180, {endX, h / 2 + ah / 2 - ARROW_OVERLAP}, farSide};
        default: return {0, {}, HeadSide::None, false};
    }
}

/// How far the group moves away from the target so that an arrow above or below it does not reach into it. Those rows
/// stand at a height made for low targets, and an upward arrow reaches its own length above the bubble.
float standOff(const GuideArrowLayoutInput& in, const GuideArrowLayout& out) {
    const float halfArrow = in.arrow.height / 2;
    switch (in.dir) {
        case Dir::TOP: {
            const float lowestTip = std::min(out.rest.y, out.far.y) + out.arrow.y - halfArrow;
            return std::max(0.F, in.target.height + ARROW_CLEARANCE - lowestTip);
        }
        case Dir::BOTTOM: {
            const float highestTip = std::max(out.rest.y, out.far.y) + out.arrow.y + halfArrow;
            return std::max(0.F, highestTip + ARROW_CLEARANCE);
        }
        default: return 0;
    }
}

float heightOf(const GuideArrowLayoutInput& in) {
    return in.height > 0 ? in.height : STANDARD_HEIGHT;
}

/// The arrow's turn off the target's corner: it points down and to the right from a bubble above the target at its
/// left, and so on.
float cornerRotation(bool above, bool atLeft) {
    if (above) return atLeft ? 315 : 45;
    return atLeft ? 225 : 135;
}

/// Off the target's corner the bubble's corner stands at the arrow's back, the arrow's tip a little short of the
/// target's corner at a distance `length` further out, along the diagonal.
GuideArrowLayout layoutAtCorner(const GuideArrowLayoutInput& in, GuideArrowLayout out) {
    const bool above = in.dir == Dir::TOP;
    // The arrow at the bubble's right end leaves the bubble at the target's left.
    const bool atLeft = in.arrowPos == Dir::RIGHT;
    const engine::Vec2 toTarget{atLeft ? 1.F : -1.F, above ? -1.F : 1.F};
    const engine::Vec2 along = toTarget * (1 / std::sqrt(2.F));
    const engine::Vec2 corner{atLeft ? 0 : in.target.width, above ? in.target.height : 0};
    const float ah = in.arrow.height;
    const auto arrowAt = [&](float length) { return corner - along * (ARROW_CLEARANCE + length + ah / 2); };
    const auto centreAt = [&](float length) {
        const engine::Vec2 bubbleCorner = arrowAt(length) - along * (ah * (0.5F - CORNER_OVERLAP_SHARE));
        return engine::Vec2{bubbleCorner.x - toTarget.x * out.bubble.width / 2,
                            bubbleCorner.y - toTarget.y * out.bubble.height / 2};
    };
    out.rest = centreAt(GuideDefine::GUIDE_ARROWS_LENGTH1);
    out.far = centreAt(GuideDefine::GUIDE_ARROWS_LENGTH2);
    out.bobs = true;
    out.arrowRotation = cornerRotation(above, atLeft);
    out.arrow = arrowAt(GuideDefine::GUIDE_ARROWS_LENGTH1) - out.rest;
    return out;
}

/// How far in from the bubble's end near the arrow the text ends. The cloud stands at that end, at the bubble's foot:
/// in a standard bubble it lies below one line of text, in a lower one or beside two lines the text keeps clear of it.
float labelInset(const GuideArrowLayoutInput& in) {
    const float cloudTop = -heightOf(in) / 2 + FOOT_MARGIN + in.cloud.height;
    return cloudTop > -in.textHeight / 2 ? std::max(LABEL_INSET, in.cloud.width + CLOUD_GAP) : LABEL_INSET;
}

engine::Size bubbleSize(const GuideArrowLayoutInput& in, bool& headVisible) {
    const float length =
        std::max(in.textWidth + GuideDefine::GUIDE_ARROWS_BG_LENGTH, in.textWidth + labelInset(in) + LEAST_END_MARGIN);
    const float height = heightOf(in);
    headVisible = in.isShowHead;
    if (in.isShowHead) return {length + in.head.width, height};
    return {in.width != 0 ? in.width : length, height};
}

}  // namespace

GuideArrowLayout layoutGuideArrow(const GuideArrowLayoutInput& in) {
    GuideArrowLayout out;
    out.bubble = bubbleSize(in, out.headVisible);
    const float w = out.bubble.width;
    const float h = out.bubble.height;

    const Placement placement = placeArrow(in, out.bubble);
    out.arrowRotation = placement.rotation;
    out.arrow = placement.arrow;
    out.bobs = placement.bobs;
    out.rest = groupPoint(in, out.bubble, GuideDefine::GUIDE_ARROWS_LENGTH1);
    out.far = placement.bobs ? groupPoint(in, out.bubble, GuideDefine::GUIDE_ARROWS_LENGTH2) : out.rest;
    if (placement.bobs) {
        const float away = in.dir == Dir::TOP ? standOff(in, out) : -standOff(in, out);
        out.rest.y += away;
        out.far.y += away;
    }

    if (in.corner && in.arrowPos && (in.dir == Dir::TOP || in.dir == Dir::BOTTOM)) out = layoutAtCorner(in, out);

    out.head.y = -HALF_STANDARD + in.head.height / 2 + FOOT_MARGIN;
    out.cloud.y = -h / 2 + in.cloud.height / 2 + FOOT_MARGIN;
    const float inset = labelInset(in);
    if (placement.side == HeadSide::Left) {
        out.head.x = -w / 2 + in.head.width / 2;
        out.label.x = w / 2 - in.textWidth / 2 - inset;
        out.cloud.x = w / 2 - in.cloud.width / 2;
        out.cloudMirrored = true;
    } else if (placement.side == HeadSide::Right) {
        out.head.x = w / 2 - in.head.width / 2;
        out.label.x = -w / 2 + in.textWidth / 2 + inset;
        out.cloud.x = -w / 2 + in.cloud.width / 2;
    }
    return out;
}

namespace {

/// Each line keeps at least this many characters besides its stops: a short phrase is not left with one or two.
constexpr int LEAST_ON_A_LINE = 3;
/// A text of this many characters without a pause reads as two phrases, and is broken near its middle.
constexpr int LONG_TEXT = 10;

/// Where a text without a pause may still break, as between the two phrases of 点击开启 and 心法宝箱; it shows as
/// nothing.
constexpr char32_t SOFT_BREAK = U'\u200B';

bool isPause(char32_t character) {
    return std::u32string_view(U"，,、。！？；：!?;: \u200B").find(character) != std::u32string_view::npos;
}

/// Letters and digits of the Latin script hang together in a word or a number.
bool isOfAWord(char32_t character) {
    return (character >= U'0' && character <= U'9') || (character >= U'a' && character <= U'z') ||
           (character >= U'A' && character <= U'Z');
}

/// A Latin character is about half as wide as a Chinese one.
int widthOf(char32_t character) {
    if (character == SOFT_BREAK) return 0;
    return character < U'\x80' ? 1 : 2;
}

}  // namespace

std::optional<TwoLines> brokenInTwo(std::string_view text) {
    const std::u32string characters = Utf8::decode(text);
    if (characters.find(U'\n') != std::u32string::npos) return {};
    std::vector<int> before{0};
    std::vector<int> wordsBefore{0};
    for (const char32_t character : characters) {
        before.push_back(before.back() + widthOf(character));
        wordsBefore.push_back(wordsBefore.back() + (isPause(character) ? 0 : 1));
    }
    const int whole = before.back();
    const int words = wordsBefore.back();
    const auto unevenness = [&](std::size_t at) { return std::abs(whole - 2 * before[at]); };
    // Chinese runs its words together: a reader breaks a short line only at a pause (a comma, a stop, a space
    // between Latin words), and a long one without a pause near its middle, the first line the longer.
    std::optional<std::size_t> pause;
    std::optional<std::size_t> middle;
    for (std::size_t at = 1; at < characters.size(); ++at) {
        if (wordsBefore[at] < LEAST_ON_A_LINE || words - wordsBefore[at] < LEAST_ON_A_LINE) continue;
        if (isPause(characters[at - 1]) && !isPause(characters[at]) && unevenness(at) <= whole / 2 &&
            (!pause || unevenness(at) < unevenness(*pause)))
            pause = at;
        if (!(isOfAWord(characters[at - 1]) && isOfAWord(characters[at])) &&
            (!middle || unevenness(at) <= unevenness(*middle)))
            middle = at;
    }
    if (!pause && words >= LONG_TEXT) pause = middle;
    if (!pause) return {};
    // A space or a soft break at the end of the first line shows as nothing.
    const std::size_t firstEnd = Utf8::isBlank(characters[*pause - 1]) ? *pause - 1 : *pause;
    const std::u32string_view all(characters);
    return TwoLines{Utf8::encode(all.substr(0, firstEnd)), Utf8::encode(all.substr(*pause))};
}

std::string onOneLine(std::string_view text) {
    std::u32string characters = Utf8::decode(text);
    std::erase(characters, SOFT_BREAK);
    return Utf8::encode(characters);
}
