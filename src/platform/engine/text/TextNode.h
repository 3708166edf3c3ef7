// A node that shows a text in one style, sharp at whatever scale it is drawn.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/scene/Node.h"
#include "platform/engine/text/TextLayout.h"

namespace engine {

class TextMesh;

/// Anchored at its centre. Its content size is always the measured size of the text.
class TextNode : public Node {
public:
    static constexpr std::size_t ALL = std::string::npos;

    explicit TextNode(std::string text = {}, TextStyle style = {});
    ~TextNode() override;

    void setString(std::string text);
    const std::string& getString() const { return _text; }
    void setStyle(const TextStyle& style);
    const TextStyle& getStyle() const { return _style; }
    /// Unlike the node's tint, it leaves the colours of outline and shadow alone.
    void setTextColor(const Color& color) { _textColor = color; }
    const Color& getTextColor() const { return _textColor; }
    /// 0 for no wrapping.
    void setWrapWidth(float width);
    float getWrapWidth() const { return _wrapWidth; }
    /// How shorter lines lie against the longest.
    void setAlignment(TextAlign align);
    TextAlign getAlignment() const { return _align; }
    /// Shows only so many characters, each where it will stay, as when a text is typed out.
    void setVisibleCount(std::size_t count);
    /// Draws the text as one picture, composed again when its colours change: for a text that changes seldom and is
    /// drawn many times over, such as the names over a crowd. A very long text keeps its glyphs.
    void setFlat(bool isFlat);

    const TextLayout& getLayout() const { return _layout; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();
    bool needsNewMesh(float scale) const;

    std::string _text;
    TextStyle _style;
    Color _textColor;
    float _wrapWidth = 0;
    TextAlign _align = TextAlign::Left;
    std::size_t _visibleCount = ALL;
    bool _isFlat = false;
    TextLayout _layout;
    std::unique_ptr<TextMesh> _mesh;
    float _lastScale = 0;
};

}  // namespace engine
