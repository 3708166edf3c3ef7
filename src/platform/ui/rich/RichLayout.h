// Breaks parsed markup into lines and gives each stretch of text and each picture its place.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Geometry.h"
#include "platform/ui/rich/Markup.h"

namespace zel {

struct RichMetrics {
    std::function<float(char32_t)> advance;
    std::function<engine::Size(const std::string& picture)> pictureSize;
    /// For each character, whether a line may end after it.
    std::function<std::vector<bool>(std::u32string_view)> lineBreaks;
    float lineHeight = 0;
    float lineSpacing = 0;
};

/// The part of one run that lies in one line.
struct RichPiece {
    MarkupRun run;
    /// From the top left corner of the whole, y down.
    engine::Rect box;
    /// Among all characters; a picture and a break count as one each.
    int firstCharacter = 0;
    int characterCount = 0;
};

class RichLayout {
public:
    /// What lies beyond this many characters is cut off.
    static constexpr int MOST_CHARACTERS = 8192;

    RichLayout() = default;
    /// A wrap width of 0 breaks lines only where the markup does.
    RichLayout(const Markup& markup, const RichMetrics& metrics, float wrapWidth);

    /// Sets the lines within a width. One line may hold a left, a centred and a right stretch.
    void align(float width, MarkupAlign fallback);

    const std::vector<RichPiece>& pieces() const { return _pieces; }
    engine::Size size() const { return _size; }
    int characterCount() const { return _characterCount; }

private:
    struct Atom;

    static std::vector<Atom> atomsOf(const Markup& markup, const RichMetrics& metrics);
    static int findLineEnd(const std::vector<Atom>& atoms, int begin, float wrapWidth);
    void addLine(const std::vector<Atom>& atoms, int begin, int end, const RichMetrics& metrics);

    std::vector<RichPiece> _pieces;
    /// For each line, the index past its last piece.
    std::vector<int> _lineEnds;
    engine::Size _size;
    int _characterCount = 0;
};

}  // namespace zel
