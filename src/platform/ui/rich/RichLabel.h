// A label whose text is markup: colours, alignment, line breaks, pictures and links.
#pragma once

#include <optional>

#include "platform/ui/Label.h"
#include "platform/ui/rich/RichLayout.h"

namespace zel {

/// Pass what a player wrote through `escapeMarkup`. A tap on a link raises "ElementClicked" with the link's value.
/// With `linkOutline`, its links are rimmed in `linkOutlineColor`: a link keeps the colour of what it names, such as an
/// item's quality, which may be close to that of the ground it is shown on.
class RichLabel : public Label {
public:
    static constexpr std::string_view TYPE = "RichLabel";

    Size getTextSize() override;
    std::string getPlainText() const { return _markup.plainText(); }
    /// Where its text and pictures are drawn, in its own space, as last laid out; empty when it shows neither.
    Rect getContentFrame() const;
    const std::vector<std::string>& getLinks() const { return _markup.links; }
    /// In the window, for the link at an index of `getLinks`; nothing when it shows no character.
    std::optional<Vec2> getLinkScreenCenter(int link);
    /// The index of the link under a point of the window, if one lies there.
    std::optional<int> linkAt(Vec2 windowPoint);

    /// A picture and a line break count as one each.
    int getCharacterCount();
    /// Shows only the first so many, each where it will stay. A new text shows whole again.
    void setVisibleCharacters(int count);
    /// Types the text out, raises "AnimFinished" at its end, and tells how long that will take.
    double startTyping(double secondsPerCharacter);
    void finishTyping();
    bool isTyping() const { return isUpdateEnabled(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void findFaults(std::vector<std::string>& faults) override;
    /// Each stretch of text and each picture, as each lies in one line.
    void addWholeParts(std::vector<WholePart>& parts, const engine::Affine& toSpace) override;

protected:
    void showText() override;
    void applyAttributes(const Attributes& attributes) override;
    Size measureContent(float maxWidth) override;
    void arrangeContent() override;
    void onClick() override;
    void update(double seconds) override;
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    /// How one piece of the layout is drawn.
    struct Part {
        Shared<engine::TextNode> text;
        Picture picture;
    };

    RichLayout layOut(float width) const;
    void makeParts();
    engine::TextStyle styleOf(const MarkupRun& run) const;
    Rect frameOf(const RichPiece& piece) const;

    Markup _markup;
    RichLayout _layout;
    std::vector<Part> _parts;
    /// What `_layout` was made for; no width once the text has changed.
    std::optional<float> _layoutWidth;
    engine::TextStyle _layoutStyle;
    Vec2 _topLeft;
    float _maxPictureHeight = UNBOUNDED;
    float _linkOutlineSize = 0;
    engine::Color _linkOutlineColor = engine::Color::black();

    int _visibleCharacters = RichLayout::MOST_CHARACTERS;
    double _secondsPerCharacter = 0;
    double _typedSeconds = 0;
    std::optional<int> _pressedLink;
    Vec2 _pressedAt;
    bool _isTouchedForLinksOnly = false;
};

}  // namespace zel
