// A text in one style, with an optional icon before it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/text/TextStyle.h"
#include "platform/ui/TextWidget.h"

namespace engine {
class TextNode;
}

namespace zel {

enum class TextEffect { None = 0, Shadow = 1, Outline = 2 };

/// Reads the attributes that shape a text: font, size, weight, outline, shadow and spacing.
void readTextStyle(const Attributes& attributes, engine::TextStyle& style);

/// The narrowest width up to `width` at which a text breaks into no more lines than at `width`: its lines are then of
/// even length. `linesAt` counts the lines at a width.
float evenWrapWidth(float width, const std::function<std::size_t(float)>& linesAt);

/// It is as large as its text. Given less room, a single line shrinks a little; with `wrap`, it breaks into lines;
/// with `balanced` as well, into lines of even length, as a caption under a cell reads best: no last character is left
/// alone on a line of its own.
class Label : public TextWidget {
public:
    static constexpr std::string_view TYPE = "Label";

    Label();

    void setTextColor(const ColourValue& color);
    /// A colour of the theme, such as "good".
    void setTextColor(std::string_view themeColor) { setTextColor(getThemeColor(themeColor)); }
    const ColourValue& getTextColor() const { return _textColor; }
    /// The colour of its text, and of the texts inside it, while it is greyed: a face turned grey can take away the
    /// contrast of a light text.
    void setGreyedTextColor(std::optional<ColourValue> color);
    void setFontSize(float size);
    float getFontSize() const { return getTextStyle().size; }
    void setTextEffect(TextEffect effect, float size = 1, const ColourValue& color = ColourValue::black());
    void setTextStyle(engine::TextStyle style);
    const engine::TextStyle& getTextStyle() const;
    void setWrapEnabled(bool wraps);
    bool isWrapEnabled() const { return _wraps; }
    void setBalanced(bool isBalanced);
    bool isBalanced() const { return _isBalanced; }
    void setTextAlignment(Anchor align) { editBox().align = align; }
    /// Of the text alone, at the label's present width.
    virtual Size getTextSize();
    /// Its text as it is drawn, a line each, without the line feeds and blanks at which its lines end.
    std::vector<std::string> getShownLines();

    void setIcon(const std::string& picture);
    const std::string& getIcon() const { return _icon.name(); }

    void findFaults(std::vector<std::string>& faults) override;
    /// Each of its lines, where it has more than one and no face.
    void addWholeParts(std::vector<WholePart>& parts, const engine::Affine& toSpace) override;

protected:
    virtual const Picture& getShownIcon() const { return _icon; }
    virtual ColourValue getShownTextColor() const { return _textColor; }
    /// The greyed colour of the nearest label around it, itself included, that names one.
    std::optional<ColourValue> getGreyedTextColor() const;
    /// Whether it was last drawn grey, by its own effect or one around it.
    bool isDrawnGrey() const { return _isDrawnGrey; }
    /// For when either of the two has changed.
    void refreshLook();
    /// A colour as the theme shows it on the panel the label stands on.
    ColourValue shownOnPanel(const ColourValue& color) const;

    void showText() override;
    void applyAttributes(const Attributes& attributes) override;
    void copyState(const Widget& source) override;
    Size measureContent(float maxWidth) override;
    void arrangeContent() override;
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    Size getIconSize() const;
    /// The chosen colour as the theme shows it on the panel the label stands on.
    ColourValue getDrawnTextColor() const;
    /// Its own colour, or while it is drawn grey that of the nearest label around it that names one.
    ColourValue getChosenTextColor() const;
    /// The icon and the gap after it.
    float getIndent() const;
    float wrapWidthIn(float width) const;

    Ptr<engine::TextNode> _node;
    ColourValue _textColor;
    std::optional<ColourValue> _greyedTextColor;
    Picture _icon;
    std::optional<Size> _iconSize;
    Rect _iconFrame;
    bool _wraps = false;
    bool _isBalanced = false;
    bool _isDrawnGrey = false;
};

}  // namespace zel
