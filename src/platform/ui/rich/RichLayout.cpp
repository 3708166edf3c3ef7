/*
 * Turns parsed markup into placed pieces in two steps: the constructor breaks the text into lines,
 * then `align` sets the pieces across a given width. Each character, picture and break first
 * becomes an `Atom`, so one walk over a flat list can measure and wrap them all alike.
 * `findLineEnd` picks where a line stops and `addLine` joins its atoms into one piece per run.
 * Until `align` is called, pieces lie packed from the left.
 */
#include "platform/ui/rich/RichLayout.h"

#include <algorithm>
#include <span>

#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"
#include "platform/engine/text/TextLayout.h"

namespace zel {

/// One character, picture or break.
struct RichLayout::Atom {
    // Points into the markup given to the constructor, so atoms must not outlive it. The address
    // also tells runs apart: two neighbours with equal styles are still separate pieces.
    const MarkupRun* run;
    char32_t character;
    engine::Size size;
    bool mayEndLine = false;
};

// `_lineHeight` is measured first because `atomsOf` and `addLine` both read it. The loop ends
// because `findLineEnd` takes at least one atom each time, even when that atom is wider than the
// line.
RichLayout::RichLayout(const Markup& markup, const engine::TextStyle& style, const PictureSizer& pictureSize,
                       float wrapWidth)
    : _lineHeight(engine::measureText({}, style).height) {
    const std::vector<Atom> atoms = atomsOf(markup, style, pictureSize);
    _characterCount = countOf(atoms);
    for (int begin = 0; begin < _characterCount;) {
        const int end = findLineEnd(atoms, begin, wrapWidth);
        addLine(atoms, begin, end, style.lineSpacing);
        begin = end;
    }
}

// May be called again with another width, as every x is worked out anew from the piece widths. In
// a width of 100, a left, a centred and a right piece of 20 each leave 40 free and land at 0, 40
// and 80.
void RichLayout::align(float width, MarkupAlign fallback) {
    int begin = 0;
    for (const int end : _lineEnds) {
        const std::span line = std::span(_pieces).subspan(begin, end - begin);
        const auto alignOf = [&](const RichPiece& piece) { return piece.run.style.align.value_or(fallback); };
        float room = width;
        for (const RichPiece& piece : line) room -= piece.box.width;
        // A line wider than the width has no room to share and starts at 0.
        room = std::max(0.0F, room);

        // The free room goes before the first centred or right piece, so the reading order always holds.
        float x = 0;
        float roomUsed = 0;
        for (RichPiece& piece : line) {
            if (alignOf(piece) == MarkupAlign::Center) roomUsed = std::max(roomUsed, room / 2);
            if (alignOf(piece) == MarkupAlign::Right) roomUsed = room;
            piece.box.x = x + roomUsed;
            x += piece.box.width;
        }
        begin = end;
    }
}

std::vector<RichLayout::Atom> RichLayout::atomsOf(const Markup& markup, const engine::TextStyle& style,
                                                  const PictureSizer& pictureSize) const {
    constexpr char32_t OBJECT_REPLACEMENT = U'\uFFFC';
    std::vector<Atom> atoms;
    for (const MarkupRun& run : markup.runs) {
        if (countOf(atoms) >= MOST_CHARACTERS) break;
        if (run.kind == MarkupRun::Kind::Break) {
            atoms.push_back({&run, U'\n', {}});
        } else if (run.kind == MarkupRun::Kind::Picture) {
            atoms.push_back({&run, OBJECT_REPLACEMENT, pictureSize(run.content)});
        } else {
            // The check at the top of the loop keeps this difference above zero, so the unsigned
            // subtraction cannot wrap round.
            const std::u32string text = Utf8::decode(run.content).substr(0, MOST_CHARACTERS - atoms.size());
            const std::vector<float> advances = engine::measureAdvances(text, style);
            for (std::size_t index = 0; index < text.size(); ++index) {
                atoms.push_back({&run, text[index], {advances[index], _lineHeight}});
            }
        }
    }

    std::u32string characters;
    for (const Atom& atom : atoms) characters += atom.character;
    // Breaks are sought in the joined text of all runs, so a change of colour within a word does
    // not by itself let the line end there.
    const auto breaks = engine::findLineBreaks(characters);
    for (std::size_t index = 0; index < atoms.size(); ++index) {
        // A link reads as one name: the line may end only after it, unless it is longer than a line (below).
        const bool insideLink =
            atoms[index].run->style.link && index + 1 < atoms.size() && atoms[index + 1].run == atoms[index].run;
        atoms[index].mayEndLine = !insideLink && breaks.at(index) != engine::LineBreak::Forbidden;
    }
    return atoms;
}

// Returns the index past the line's last atom. With a wrap width of 50 and characters 10 wide,
// "aaa bbb" overflows at its second b, where the width is 60, and the line ends at 4, after the
// space. With no earlier chance it cuts just before the atom that overflows.
int RichLayout::findLineEnd(const std::vector<Atom>& atoms, int begin, float wrapWidth) {
    // A text measured without a limit must still fit a label of exactly its width.
    constexpr float TOLERANCE = 0.01F;
    float width = 0;
    int lastChance = begin;
    for (int index = begin; index < countOf(atoms); ++index) {
        const Atom& atom = atoms[index];
        if (atom.run->kind == MarkupRun::Kind::Break) return index + 1;
        width += atom.size.width;
        // A space may hang over the edge without ending the line; `addLine` drops it if the line
        // wraps there.
        const bool overflows = wrapWidth > 0 && width > wrapWidth + TOLERANCE && atom.character != U' ';
        if (overflows && index > begin) return lastChance > begin ? lastChance : index;
        if (atom.mayEndLine) lastChance = index + 1;
    }
    return countOf(atoms);
}

void RichLayout::addLine(const std::vector<Atom>& atoms, int begin, int end, float lineSpacing) {
    // Decided before `end` moves. Only a wrapped line loses its trailing spaces; the last line and
    // one closed by a break keep theirs.
    const bool isWrapped = end < countOf(atoms) && atoms[end - 1].run->kind != MarkupRun::Kind::Break;
    while (isWrapped && end > begin && atoms[end - 1].character == U' ') --end;

    const std::size_t firstPiece = _pieces.size();
    engine::Size line{0, _lineHeight};
    for (int index = begin; index < end && atoms[index].run->kind != MarkupRun::Kind::Break; ++index) {
        const Atom& atom = atoms[index];
        const bool isText = atom.run->kind == MarkupRun::Kind::Text;
        // A run that goes on from the line before still starts a new piece here, so a link over
        // two lines has two boxes.
        if (index == begin || atom.run != atoms[index - 1].run) {
            _pieces.push_back({.run = {atom.run->kind, isText ? "" : atom.run->content, atom.run->style},
                               .box = {line.width, 0, 0, atom.size.height},
                               .firstCharacter = index});
        }
        RichPiece& piece = _pieces.back();
        if (isText) Utf8::append(piece.run.content, atom.character);
        piece.box.width += atom.size.width;
        ++piece.characterCount;
        line = {line.width + atom.size.width, std::max(line.height, atom.size.height)};
    }

    const float top = _lineEnds.empty() ? 0 : _size.height + lineSpacing;
    for (RichPiece& piece : std::span(_pieces).subspan(firstPiece)) {
        // Lower pieces are centred in the line: text 20 high beside a picture of 40 sits 10 below
        // the line's top.
        piece.box.y = top + (line.height - piece.box.height) / 2;
    }
    // An empty line adds its entry too, which keeps its height and the line count.
    _lineEnds.push_back(countOf(_pieces));
    _size = {std::max(_size.width, line.width), top + line.height};
}

}  // namespace zel
