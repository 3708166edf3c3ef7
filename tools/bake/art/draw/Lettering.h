// Text and emoji, taken straight from the font files so that no system setting changes the result.
#pragma once

#include <string_view>

#include "art/draw/Canvas.h"

namespace art {

constexpr const char* TEXT_FONT_FILE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* EMOJI_FONT_FILE = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

double textWidth(std::string_view text, double size);
/// Where a line's letters leave ink across, from the centre that `addText` is given; zero for a line of spaces.
struct Span {
    double left;
    double right;
};
Span inkSpan(std::string_view text, double size);
/// Adds the outlines of one line of text, centred on a point, to the path.
void addText(Canvas& canvas, std::string_view text, Point center, double size);
/// Bold display lettering, shaded from light to `color`, inside a dark contour.
void drawLettering(Canvas& canvas, std::string_view text, Point center, double size, Color color, Color contour);
/// Draws one emoji as large as fits the box.
void drawEmoji(Canvas& canvas, std::string_view emoji, Box box);

}  // namespace art
