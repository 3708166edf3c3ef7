// Small pictures with a meaning: emoji, icons, symbols and lettering.
#include <cmath>
#include <utility>
#include <vector>

#include "art/draw/Lettering.h"
#include "art/paint/Painter.h"
#include "platform/base/Utf8.h"

namespace art {
namespace {

constexpr double CAPTION_SIZE = 28;
constexpr double CAPTION_MARGIN = 0.36;
/// A tight caption's margin across: room for its outline alone, so that pictures set side by side, such as the digits
/// of a number, read as one word.
constexpr double TIGHT_CAPTION_MARGIN = 0.16;

/// Adds a closed outline within -1 to 1 to the path.
using Shape = void (*)(Canvas&);

void addPlus(Canvas& c) {
    constexpr double A = 0.19, B = 0.85;
    c.polygon(
        {{-A, -B}, {A, -B}, {A, -A}, {B, -A}, {B, A}, {A, A}, {A, B}, {-A, B}, {-A, A}, {-B, A}, {-B, -A}, {-A, -A}});
}

const Names<Shape> SHAPES{
    {"plus", addPlus},
    {"cross", [](Canvas& c) { addPlus(c.rotate(PI / 4).scale(1.1, 1.1)); }},
    {"minus", [](Canvas& c) { c.rect({-0.85, -0.19, 1.7, 0.38}, 0.06); }},
    {"tick",
     [](Canvas& c) {
         c.polygon({{-0.9, 0.05}, {-0.6, -0.25}, {-0.22, 0.18}, {0.68, -0.8}, {0.95, -0.55}, {-0.22, 0.8}});
     }},
    {"chevron",
     [](Canvas& c) { c.polygon({{-0.6, -0.9}, {-0.1, -0.9}, {0.7, 0}, {-0.1, 0.9}, {-0.6, 0.9}, {0.05, 0}}); }},
    {"arrow",
     [](Canvas& c) { c.polygon({{-0.9, -0.3}, {0, -0.3}, {0, -0.78}, {0.92, 0}, {0, 0.78}, {0, 0.3}, {-0.9, 0.3}}); }},
    {"triangle", [](Canvas& c) { c.polygon({{-0.6, -0.85}, {0.8, 0}, {-0.6, 0.85}}); }},
    {"diamond", [](Canvas& c) { c.polygon({{0, -0.95}, {0.8, 0}, {0, 0.95}, {-0.8, 0}}); }},
    {"star", [](Canvas& c) { c.star({0, 0.08}, 1, 0.5, 5); }},
    {"spark", [](Canvas& c) { c.star({}, 1, 0.28, 4); }},
    {"seal", [](Canvas& c) { c.star({}, 1, 0.84, 14); }},
    {"hexagon", [](Canvas& c) { c.star({}, 1, 1, 3); }},
    {"dot", [](Canvas& c) { c.circle({}, 0.92); }},
    {"heart",
     [](Canvas& c) {
         c.move({0, 0.9})
             .curve({-1.7, -0.3}, {-0.55, -1.3}, {0, -0.45})
             .curve({0.55, -1.3}, {1.7, -0.3}, {0, 0.9})
             .close();
     }},
    {"shield",
     [](Canvas& c) {
         c.move({0, -0.95}).line({0.8, -0.65}).curve({0.9, 0.5}, {0, 0.98}).curve({-0.9, 0.5}, {-0.8, -0.65}).close();
     }},
    {"flag", [](Canvas& c) { c.polygon({{-0.7, -0.95}, {0.7, -0.95}, {0.7, 0.95}, {0, 0.55}, {-0.7, 0.95}}); }},
    {"lock",
     [](Canvas& c) {
         c.arc({0, -0.38}, 0.55, PI, TURN).line({0.55, -0.1}).line({0.3, -0.1}).arc({0, -0.38}, 0.3, TURN, PI);
         c.line({-0.3, -0.1}).line({-0.55, -0.1}).close().rect({-0.75, -0.12, 1.5, 1.05}, 0.16);
         c.move({0.16, 0.38}).arc({0, 0.38}, 0.16, TURN, 0).close();
     }},
};

void paintSymbol(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    const Color color = parseColor(layer.word(1, "gold"));
    const double radius = box.side() / 2 - 1.5;
    {
        const Canvas::Scope scope(canvas);
        named(SHAPES, layer.word(0), "symbol")(canvas.translate(box.center()).scale(radius, radius));
    }
    // Undo the layer's turn, so that the light still comes from above.
    const Point down = polar(PI / 2 - layer.number("rotate", 0) * PI / 180, radius);
    const Color contour = layer.has("trim") ? layer.color("trim", "") : color.dark(0.75);
    canvas.outlined(
        Brush::linear(box.center() - down, box.center() + down, {color.light(0.6), color, color.dark(0.25)}), contour,
        1.3);
}

/// The facets of a cut gem in shares of its half sides from its centre, y down, each with how much its shade darkens
/// (less than 0 lightens), and the outline round them.
struct GemCut {
    std::vector<std::pair<std::vector<Point>, double>> facets;
    std::vector<Point> outline;
    Point glint;
};

/// A brilliant: a light table, the crown's facets, the pavilion darkening to its point.
GemCut brilliantCut() {
    const Point crownLeft{-0.55, -0.62}, crownRight{0.55, -0.62}, tableLeft{-0.28, -0.62}, tableRight{0.28, -0.62},
        girdleLeft{-0.95, -0.18}, girdleRight{0.95, -0.18}, innerLeft{-0.42, -0.18}, innerRight{0.42, -0.18},
        point{0, 0.92};
    return {{{{tableLeft, tableRight, innerRight, innerLeft}, -0.45},
             {{crownLeft, tableLeft, innerLeft, girdleLeft}, -0.2},
             {{tableRight, crownRight, girdleRight, innerRight}, 0},
             {{girdleLeft, innerLeft, point}, 0.15},
             {{innerLeft, innerRight, point}, 0.3},
             {{innerRight, girdleRight, point}, 0.5}},
            {crownLeft, crownRight, girdleRight, point, girdleLeft},
            {-0.12, -0.42}};
}

/// The point of a blade, for the gems of attack: a long shard rising to a sharp tip over a ridge, its lit and its dark
/// side.
GemCut pointCut() {
    const Point tip{0, -0.98}, left{-0.7, 0.05}, right{0.7, 0.05}, footLeft{-0.32, 0.92}, footRight{0.32, 0.92},
        ridgeTop{0, -0.55}, ridgeFoot{0, 0.62};
    return {{{{tip, ridgeTop, left}, -0.35},
             {{tip, right, ridgeTop}, 0.1},
             {{ridgeTop, ridgeFoot, footLeft, left}, -0.1},
             {{ridgeTop, right, footRight, ridgeFoot}, 0.4},
             {{footLeft, ridgeFoot, footRight}, 0.6}},
            {tip, right, footRight, footLeft, left},
            {-0.2, -0.35}};
}

/// A shield, for the gems of defence: a broad flat top, straight sides and a point below, a shield-shaped table in
/// its middle and the bevels round it.
GemCut shieldCut() {
    const Point topLeft{-0.86, -0.78}, topRight{0.86, -0.78}, waistLeft{-0.86, 0.05}, waistRight{0.86, 0.05},
        point{0, 0.98}, tableTopLeft{-0.45, -0.42}, tableTopRight{0.45, -0.42}, tableLeft{-0.45, 0.02},
        tableRight{0.45, 0.02}, tablePoint{0, 0.5};
    return {{{{topLeft, topRight, tableTopRight, tableTopLeft}, -0.3},
             {{topLeft, tableTopLeft, tableLeft, waistLeft}, -0.1},
             {{topRight, waistRight, tableRight, tableTopRight}, 0.25},
             {{waistLeft, tableLeft, tablePoint, point}, 0.2},
             {{waistRight, point, tablePoint, tableRight}, 0.5},
             {{tableTopLeft, tableTopRight, tableRight, tablePoint, tableLeft}, -0.5}},
            {topLeft, topRight, waistRight, point, waistLeft},
            {-0.2, -0.25}};
}

const Names<GemCut (*)()> GEM_CUTS{{"brilliant", brilliantCut}, {"point", pointCut}, {"shield", shieldCut}};

/// A cut gem seen from the front, its facets shaded and a glint on it: a brilliant, or with `cut` the point of a blade
/// or a shield.
void paintGem(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    const Color color = parseColor(layer.word(0, "crimson"));
    const Point centre = box.center();
    const double rx = box.w * 0.46, ry = box.h * 0.46;
    const auto at = [&](Point share) { return Point{centre.x + share.x * rx, centre.y + share.y * ry}; };
    const auto placed = [&](const std::vector<Point>& shares) {
        std::vector<Point> corners;
        for (const Point share : shares) corners.push_back(at(share));
        return corners;
    };
    const GemCut cut = named(GEM_CUTS, layer.text("cut", "brilliant"), "gem cut")();
    for (const auto& [corners, shade] : cut.facets)
        canvas.polygon(placed(corners)).fill(shade < 0 ? color.light(-shade) : color.dark(shade));
    const Color contour = layer.has("trim") ? layer.color("trim", "") : color.dark(0.7);
    canvas.polygon(placed(cut.outline)).stroke(contour, 1.4);
    canvas.star(at(cut.glint), box.side() * 0.14, box.side() * 0.03, 4).fill(WHITE.alpha(0.9));
}

void paintCircle(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    const double width = layer.number("width", 8);
    canvas.ellipse(box.center(), (box.w - width) / 2 - 1, (box.h - width) / 2 - 1)
        .stroke(parseColor(layer.word(0, "gold")), width);
}

/// An emoji, or in its place one of the world's buildings, pieces of armour, garments, signs, creatures, treasures,
/// elixirs, trinkets, ornaments, materials or signs of bonds.
void drawSign(Canvas& canvas, std::string_view word, Box box) {
    if (!drawLandmark(canvas, word, box) && !drawGarment(canvas, word, box) && !drawEmblem(canvas, word, box) &&
        !drawCreature(canvas, word, box) && !drawTreasure(canvas, word, box) && !drawElixir(canvas, word, box) &&
        !drawTrinket(canvas, word, box) && !drawOrnament(canvas, word, box) && !drawMaterial(canvas, word, box) &&
        !drawBond(canvas, word, box))
        drawEmoji(canvas, word, box);
}

void drawRaisedEmoji(Canvas& canvas, std::string_view emoji, Box box) {
    constexpr int MARGIN = 6;
    const int side = static_cast<int>(box.side()) + 2 * MARGIN;
    Canvas raised(side, side);
    drawSign(raised, emoji, raised.box().inset(MARGIN));
    const Point corner{std::round(box.center().x - side / 2.0), std::round(box.center().y - side / 2.0)};
    canvas.draw(raised.silhouette(BLACK.alpha(0.75), 3), corner + Point{0, 1}).draw(raised, corner);
}

double fittedSize(std::string_view text, double size, double width) {
    return std::min(size, width / (textWidth(text, 1) + CAPTION_MARGIN));
}

void paintIcon(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    const Color color = parseColor(layer.word(1, "jade"));
    const Box plate = box.inset(1);
    canvas.rect(plate, box.side() * 0.09)
        .fill(Brush::radial(box.at(0.5, 0.42), box.side() * 0.75,
                            {color.light(0.25), color.dark(0.35), color.dark(0.75)}));
    canvas.star(box.center(), box.side() * 0.48, box.side() * 0.2, 12)
        .fill(Brush::radial(box.center(), box.side() * 0.48, {WHITE.alpha(0.35), WHITE.alpha(0)}));
    canvas.rect(plate.inset(0.5), box.side() * 0.09).stroke(color.light(0.4).alpha(0.3), 1);
    // "none" leaves the plate for a picture of another kind above it.
    if (layer.word(0) != "none") drawRaisedEmoji(canvas, layer.word(0), box.inset(box.side() * 0.15));
    if (const auto mark = layer.text("mark"); !mark.empty()) {
        const double size = fittedSize(mark, box.h * 0.27, box.w);
        drawLettering(canvas, mark, {box.x + 5 + textWidth(mark, size) / 2, box.y + 4 + size / 2}, size, GOLD, INK);
    }
}

void paintBadge(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    const auto label = layer.text("label");
    const Box disc = label.empty() ? box : around(box.at(0.5, 0.44), box.side() * 0.44);
    drawDisc(canvas, disc, parseColor(layer.word(1, "jade")), layer.color("trim", "gold"));
    // As on an icon's plate, "none" leaves the disc for a picture of another kind above it.
    if (layer.word(0) != "none") drawRaisedEmoji(canvas, layer.word(0), disc.inset(disc.side() * 0.19));
    if (!label.empty()) {
        // A long label keeps clear of the badge's sides, so that the captions of buttons side by side stand apart.
        constexpr double LABEL_WIDTH = 0.9;
        drawLettering(canvas, label, box.at(0.5, 0.83), fittedSize(label, box.h * 0.24, box.w * LABEL_WIDTH),
                      rgb(0xf7dc8c), rgb(0x2a1a0c));
    }
}

/// A caption's lines: those between "\n", or one for each character of a vertical one.
std::vector<std::string> captionLines(const Layer& layer) {
    std::string text = layer.word(0);
    if (layer.flag("vertical")) return Utf8::characters(text);
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n")) text.replace(at, 2, "\n");
    return split(text, '\n');
}

/// How wide a line is drawn, in font sizes: a tight caption's by its ink, which leaves out the room that the font keeps
/// beside each letter.
double lineWidth(const Layer& layer, std::string_view line) {
    if (!layer.flag("tight")) return textWidth(line, 1);
    const Span ink = inkSpan(line, 1);
    return ink.right - ink.left;
}

/// How far a line is moved across so that its ink stands in the middle of a tight caption, in font sizes.
double lineShift(const Layer& layer, std::string_view line) {
    if (!layer.flag("tight")) return 0;
    const Span ink = inkSpan(line, 1);
    return -(ink.left + ink.right) / 2;
}

/// In font sizes.
Point captionExtent(const Layer& layer) {
    const auto lines = captionLines(layer);
    double width = 0;
    for (const auto& line : lines) width = std::max(width, lineWidth(layer, line));
    const double lineHeights = static_cast<double>(lines.size()) * 1.12;
    // Plain letters have no rim to keep room for.
    if (layer.flag("plain")) return {width, lineHeights};
    const double across = layer.flag("tight") ? TIGHT_CAPTION_MARGIN : CAPTION_MARGIN;
    return {width + across, lineHeights + CAPTION_MARGIN - 0.06};
}

void paintCaption(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    const Color color = parseColor(layer.word(1, "gold"));
    const Color contour = layer.has("trim") ? layer.color("trim", "") : color.dark(0.82);
    const Point extent = captionExtent(layer);
    const double size = std::min({layer.number("font", box.h), box.w / extent.x, box.h / extent.y});
    const auto lines = captionLines(layer);
    double row = (1 - static_cast<double>(lines.size())) / 2;
    for (const auto& line : lines) {
        const Point center{lineShift(layer, line) * size, row++ * size * 1.12};
        if (layer.flag("plain")) {
            addText(canvas, line, box.center() + center, size);
            canvas.fill(color);
        } else {
            drawLettering(canvas, line, box.center() + center, size, color, contour);
        }
    }
}

void paintChest(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    const Color wood = parseColor(layer.word(0, "brown"));
    const Color trim = layer.color("trim", "gold");
    const bool open = layer.flag("open");
    canvas.translate(box.center()).scale(box.side() / 100, box.side() / 100);
    const auto board = [&](Box b, double radius, Color color) {
        stage.canvas.rect(b, radius).outlined(Brush::vertical(b, {color.light(0.3), color, color.dark(0.35)}),
                                              color.dark(0.75), 1.6);
    };
    const auto banded = [&](Box b, double radius, Color color) {
        board(b, radius, color);
        for (const double x : {-31.0, 22.0}) board({x, b.y, 9, b.h}, 2, trim);
    };
    banded(open ? Box{-40, -44, 80, 40} : Box{-42, -32, 84, 46}, 16, open ? wood.dark(0.45) : wood.light(0.08));
    if (open) {
        canvas.glow({0, -8}, 42, rgb(0xfff0a0));
        for (const double x : {-27.0, 27.0, -14.0, 14.0, 0.0})
            board(around({x, std::abs(x) * 0.25 - 7}, 9), 9, rgb(0xffd040));
    }
    banded({-41, 2, 82, 38}, 5, wood);
    board({-44, -3, 88, 9}, 3, trim);
    board({-9, -4, 18, 22}, 6, trim.light(0.2));
    canvas.circle({0, 5}, 3).rect({-1.3, 5, 2.6, 8}).fill(INK);
}

/// A rubber stamp, such as "sold out".
/// The relative luminance of a colour, as contrast ratios count it.
double luminanceOf(Color color) {
    const auto linear = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

/// The stamp's colour, deepened in its own hue as far as its word needs to read on the parchment: a gold or an orange
/// stamp letters its word in a deep gold or a deep orange, a red one keeps its red.
Color stampLetters(Color color) {
    constexpr double READABLE = 4.5, FIRST = 0.1, STEP = 0.05, DEEPEST = 0.8;
    const double paper = luminanceOf(PARCHMENT);
    const auto deepened = [&color](double share) {
        return Color{color.r * (1 - share), color.g * (1 - share), color.b * (1 - share), color.a};
    };
    double share = FIRST;
    while (share < DEEPEST && (paper + 0.05) / (luminanceOf(deepened(share)) + 0.05) < READABLE) share += STEP;
    return deepened(share);
}

/// How a stamp is cut: its frame's share of the picture, its lean, its rules and its word's share of the frame.
struct StampCut {
    double width, height, lean, corner, border;
    bool innerRule;
    double letters, margin;
};
/// A rubber stamp leans and has a double rule.
constexpr StampCut STAMP{0.88, 0.58, 0.2, 6, 3, true, 0.6, 8};
/// A stamp at most this tall is a tag on a cell or a tab: it leans less and has one rule, so that its word takes most
/// of its height and reads at that size.
constexpr double TAG_HEIGHT = 36;
constexpr StampCut TAG{0.92, 0.72, 0.1, 4, 2, false, 0.78, 6};

void paintStamp(const Stage& stage) {
    const auto& [canvas, layer, box, time] = stage;
    const Color color = parseColor(layer.word(1, "red"));
    const StampCut& cut = box.h <= TAG_HEIGHT ? TAG : STAMP;
    const Box frame{-box.w * cut.width / 2, -box.h * cut.height / 2, box.w * cut.width, box.h * cut.height};
    canvas.translate(box.center()).rotate(-cut.lean);
    canvas.rect(frame, cut.corner).fill(PARCHMENT.alpha(0.88)).rect(frame, cut.corner).stroke(color, cut.border);
    if (cut.innerRule) canvas.rect(frame.inset(4), 3).stroke(color, 1);
    const double size = fittedSize(layer.word(0), frame.h * cut.letters, frame.w - cut.margin);
    addText(canvas, layer.word(0), {}, size);
    const Color letters = stampLetters(color);
    canvas.outlined(letters, letters, size * 0.025);
}

}  // namespace

Names<Kind> iconKinds() {
    return {
        {"emoji",
         {[](const Stage& s) { drawSign(s.canvas, s.layer.word(0), s.box.inset(s.box.side() * 0.04)); }, {64, 64}}},
        {"icon", {paintIcon, {76, 76}}},
        {"badge", {paintBadge, {80, 80}}},
        {"symbol", {paintSymbol, {32, 32}}},
        {"gem", {paintGem, {48, 48}}},
        {"circle", {paintCircle, {96, 96}}},
        {"chest", {paintChest, {80, 80}}},
        {"stamp", {paintStamp, {112, 72}}},
        {"caption",
         {paintCaption, {}, 0, [](const Layer& l) { return captionExtent(l) * l.number("font", CAPTION_SIZE); }}},
    };
}

}  // namespace art
