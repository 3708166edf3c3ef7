// Breaks parsed markup into lines and gives each stretch of text and each picture its place.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/math/Geometry.h"
#include "platform/engine/text/TextStyle.h"
#include "platform/ui/rich/Markup.h"

namespace zel {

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

    using PictureSizer = std::function<engine::Size(const std::string& picture)>;

    RichLayout() = default;
    /// A wrap width of 0 breaks lines only where the markup does.
    RichLayout(const Markup& markup, const engine::TextStyle& style, const PictureSizer& pictureSize, float wrapWidth);

    /// Sets the lines within a width. One line may hold a left, a centred and a right stretch.
    void align(float width, MarkupAlign fallback);

    const std::vector<RichPiece>& pieces() const { return _pieces; }
    engine::Size size() const { return _size; }
    int lineCount() const { return static_cast<int>(_lineEnds.size()); }
    int characterCount() const { return _characterCount; }

private:
    struct Atom;

    std::vector<Atom> atomsOf(const Markup& markup, const engine::TextStyle& style,
                              const PictureSizer& pictureSize) const;
    static int findLineEnd(const std::vector<Atom>& atoms, int begin, float wrapWidth);
    void addLine(const std::vector<Atom>& atoms, int begin, int end, float lineSpacing);

    std::vector<RichPiece> _pieces;
    /// For each line, the index past its last piece.
    std::vector<int> _lineEnds;
    float _lineHeight = 0;
    engine::Size _size;
    int _characterCount = 0;
};

}  // namespace zel
