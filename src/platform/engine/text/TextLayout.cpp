#include "platform/engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <linebreak.h>

#include "platform/base/Utf8.h"
#include "platform/engine/text/Font.h"
#include "platform/engine/text/FontCache.h"

namespace engine {
namespace {

/// A text wrapped at its own measured width must stay as it is, whatever the rounding.
constexpr float WRAP_TOLERANCE = 0.01F;

/// The line breaker reads U+FFFF as the end of its text and aborts on the regional indicators of flag emoji, which it
/// has no rule for. Those are handed to it as characters it does know; the text itself stays as it is.
constexpr char32_t BREAKER_END_MARK = U'\uFFFF';
constexpr char32_t FIRST_REGIONAL_INDICATOR = U'\U0001F1E6';
constexpr char32_t LAST_REGIONAL_INDICATOR = U'\U0001F1FF';
/// A letter: two indicators of one flag stay together, as two letters of a word do.
constexpr char32_t REGIONAL_INDICATOR_STAND_IN = U'A';

/// A short aside in brackets, such as a task's "(可接)", reads as one mark: a line never ends inside it. A longer one
/// is a clause of the text and breaks as the text does.
constexpr std::size_t LONGEST_MARK = 6;

bool opensMark(char32_t character) {
    return character == U'(' || character == U'\uFF08';
}

bool closesMark(char32_t character) {
    return character == U')' || character == U'\uFF09';
}

void keepMarksWhole(std::u32string_view characters, std::vector<LineBreak>& breaks) {
    for (std::size_t open = 0; open < characters.size(); ++open) {
        if (!opensMark(characters[open])) continue;
        const std::size_t reach = std::min(characters.size(), open + LONGEST_MARK + 2);
        for (std::size_t close = open + 1; close < reach; ++close) {
            if (characters[close] == U'\n' || opensMark(characters[close])) break;
            if (!closesMark(characters[close])) continue;
            std::fill(breaks.begin() + static_cast<std::ptrdiff_t>(open),
                      breaks.begin() + static_cast<std::ptrdiff_t>(close), LineBreak::Forbidden);
            break;
        }
    }
}

/// A count and its sign read as one word: "×5" is never broken after the ×.
void keepCountsWithTheirSign(std::u32string_view characters, std::vector<LineBreak>& breaks) {
    constexpr char32_t TIMES = U'\u00D7';
    const auto isDigit = [](char32_t character) {
        return (character >= U'0' && character <= U'9') || (character >= U'\uFF10' && character <= U'\uFF19');
    };
    for (std::size_t index = 0; index + 1 < characters.size(); ++index) {
        if (characters[index] == TIMES && isDigit(characters[index + 1])) breaks[index] = LineBreak::Forbidden;
    }
}

/// Punctuation and blanks, which the reader does not count as a line's words.
bool isMarkOrBlank(char32_t character) {
    constexpr Utf8::Range MARKS[] = {
        {U' ', U'/'},           {U':', U'@'},           {U'[', U'`'},           {U'{', U'~'},
        {U'\u2000', U'\u206F'}, {U'\u3000', U'\u303F'}, {U'\uFF01', U'\uFF0F'}, {U'\uFF1A', U'\uFF20'},
        {U'\uFF3B', U'\uFF40'}, {U'\uFF5B', U'\uFF65'},
    };
    return Utf8::isInAny(MARKS, character);
}

/// A paragraph never ends on a line of one character and its marks, or of marks alone ("去……" under a full line): the
/// break before them gives way to the one before that, which brings a second character down beside it.
void keepLastCharacterWithItsLine(std::u32string_view characters, std::vector<LineBreak>& breaks) {
    std::size_t end = characters.size();
    while (end > 0) {
        std::size_t last = end - 1;
        if (characters[last] == U'\n') {
            end = last;
            continue;
        }
        std::size_t start = last;
        while (start > 0 && characters[start - 1] != U'\n') --start;
        int words = isMarkOrBlank(characters[last]) ? 0 : 1;
        for (std::size_t index = last; index-- > start;) {
            if (breaks[index] == LineBreak::Allowed) {
                if (words <= 1) breaks[index] = LineBreak::Forbidden;
                break;
            }
            if (!isMarkOrBlank(characters[index]) && ++words > 1) break;
        }
        end = start;
    }
}

utf32_t breakableFor(char32_t character) {
    if (character == BREAKER_END_MARK) return Utf8::REPLACEMENT;
    if (character >= FIRST_REGIONAL_INDICATOR && character <= LAST_REGIONAL_INDICATOR) {
        return REGIONAL_INDICATOR_STAND_IN;
    }
    return character;
}

float fontSizeOf(const TextStyle& style) {
    return style.size > 0 ? style.size : 0;
}

std::vector<float> advancesIn(Font& font, std::u32string_view characters, const TextStyle& style) {
    const float size = fontSizeOf(style);
    std::vector<float> advances;
    advances.reserve(characters.size());
    for (const char32_t character : characters) {
        const float advance = font.getAdvance(character);
        advances.push_back(advance > 0 ? advance * size + style.letterSpacing : 0);
    }
    return advances;
}

class LineBreaker {
public:
    LineBreaker(std::u32string_view characters, const std::vector<float>& advances, float spacing, float wrapWidth)
        : _characters(characters),
          _advances(advances),
          _spacing(spacing),
          _limit(wrapWidth > 0 ? std::max(wrapWidth + spacing, 0.0F) + WRAP_TOLERANCE : INFINITY) {}

    TextLine lineFrom(std::size_t first) {
        float pen = 0;
        for (std::size_t i = first; i < _characters.size(); ++i) {
            if (_characters[i] == U'\n') return lineOf(first, i + 1, pen);
            pen += _advances[i];
            if (pen > _limit && i > first && _characters[i] != U' ' && _advances[i] > 0) return wrapBefore(first, i);
        }
        return lineOf(first, _characters.size(), pen);
    }

private:
    /// Blanks may hang over the limit without widening the line; a single character that is too wide does widen it.
    TextLine lineOf(std::size_t first, std::size_t end, float pen) const {
        if (pen > _limit) pen = std::max(_limit - WRAP_TOLERANCE, _advances[first]);
        return {first, end, pen > 0 ? std::max(pen - _spacing, 0.0F) : 0};
    }

    TextLine wrapBefore(std::size_t first, std::size_t overflow) {
        // Most texts fit, and never pay for this.
        if (_breaks.empty()) _breaks = findLineBreaks(_characters);
        std::size_t end = overflow;
        while (end > first && _breaks[end - 1] == LineBreak::Forbidden) --end;
        if (end == first) end = overflow;

        std::size_t inkEnd = end;
        while (inkEnd > first && _characters[inkEnd - 1] == U' ') --inkEnd;
        float pen = 0;
        for (std::size_t i = first; i < inkEnd; ++i) pen += _advances[i];
        return lineOf(first, end, pen);
    }

    std::u32string_view _characters;
    const std::vector<float>& _advances;
    float _spacing;
    float _limit;
    std::vector<LineBreak> _breaks;
};

}  // namespace

std::vector<LineBreak> findLineBreaks(std::u32string_view characters) {
    static std::once_flag isPrepared;
    std::call_once(isPrepared, init_linebreak);
    if (characters.empty()) return {};

    std::vector<utf32_t> codes(characters.size());
    std::ranges::transform(characters, codes.begin(), breakableFor);
    std::string marks(codes.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(codes.data(), codes.size(), "zh", marks.data());
    std::vector<LineBreak> breaks(codes.size(), LineBreak::Forbidden);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (marks[i] == LINEBREAK_ALLOWBREAK || marks[i] == LINEBREAK_MUSTBREAK) breaks[i] = LineBreak::Allowed;
        if (characters[i] == U'\n') breaks[i] = LineBreak::Required;
    }
    keepMarksWhole(characters, breaks);
    keepCountsWithTheirSign(characters, breaks);
    keepLastCharacterWithItsLine(characters, breaks);
    return breaks;
}

std::vector<float> measureAdvances(std::u32string_view characters, const TextStyle& style) {
    return advancesIn(FontCache::get().getFont(style.font), characters, style);
}

TextLayout layoutText(std::string_view text, const TextStyle& style, float wrapWidth) {
    Font& font = FontCache::get().getFont(style.font);
    TextLayout layout;
    layout.characters = Utf8::decode(text);
    layout.lineHeight = std::ceil((font.getAscent() + font.getDescent()) * fontSizeOf(style));
    layout.linePitch = layout.lineHeight + style.lineSpacing;
    layout.ascent = (layout.lineHeight + (font.getAscent() - font.getDescent()) * fontSizeOf(style)) / 2;
    layout.x.resize(layout.characters.size() + 1);

    const auto advances = advancesIn(font, layout.characters, style);
    LineBreaker breaker(layout.characters, advances, style.letterSpacing, wrapWidth);
    for (std::size_t first = 0;;) {
        const TextLine line = layout.lines.emplace_back(breaker.lineFrom(first));
        layout.size.width = std::max(layout.size.width, line.width);
        float* const x = layout.x.data();
        x[first] = 0;
        for (std::size_t i = first; i < line.end; ++i) x[i + 1] = x[i] + advances[i];
        const bool endsInLineFeed = line.end > first && layout.characters[line.end - 1] == U'\n';
        if (line.end == layout.characters.size() && !endsInLineFeed) break;
        first = line.end;
    }
    layout.size.height = layout.lineHeight + layout.linePitch * static_cast<float>(layout.lines.size() - 1);
    return layout;
}

Size measureText(std::string_view text, const TextStyle& style, float wrapWidth) {
    return layoutText(text, style, wrapWidth).size;
}

std::size_t TextLayout::lineOf(std::size_t caret) const {
    return std::ranges::upper_bound(lines, caret, {}, &TextLine::first) - lines.begin() - 1;
}

std::size_t TextLayout::caretAt(std::size_t line, float distance) const {
    // The caret at the end of a broken line belongs to the next one.
    const std::size_t last = lines.at(line).end - (line + 1 < lines.size() ? 1 : 0);
    std::size_t caret = lines[line].first;
    while (caret < last && distance > (x[caret] + x[caret + 1]) / 2) ++caret;
    return caret;
}

float TextLayout::indentOf(const TextLine& line, TextAlign align) const {
    if (align == TextAlign::Left) return 0;
    return (size.width - line.width) / (align == TextAlign::Center ? 2 : 1);
}

}  // namespace engine
