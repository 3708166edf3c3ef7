/*
 * Shows marked-up text: it is parsed into runs, laid out into pieces for a width, and drawn piece
 * by piece, each with a part that holds its text node or picture. The layout is kept with the
 * width and style it was made for and rebuilt when either differs or the width was cleared. A
 * count of visible characters, raised by update() while typing, limits what is drawn. A link is
 * remembered when a touch begins and reported on the click.
 */
#include "platform/ui/rich/RichLabel.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/base/Numbers.h"
#include "platform/engine/input/InputEvents.h"
#include "platform/engine/text/TextNode.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/format/Attributes.h"

namespace zel {

Size RichLabel::getTextSize() {
    updateLayout();
    return _layout.size();
}

void RichLabel::showText() {
    _markup = parseMarkup(getText());
    _layoutWidth.reset();
    // It is an index into the links of the old text and would point to a wrong one, or to none, in
    // the new.
    _pressedLink.reset();
    // Also ends a typing in progress, without raising AnimFinished.
    setVisibleCharacters(RichLayout::MOST_CHARACTERS);
    if (_markup.links.empty() || isTouchEnabled() || isTouchChosen()) return;
    _isTouchedForLinksOnly = true;
    Node::setTouchEnabled(true);
}

void RichLabel::applyAttributes(const Attributes& attributes) {
    Label::applyAttributes(attributes);
    attributes.read("maxPictureHeight", _maxPictureHeight);
    attributes.read("linkOutline", _linkOutlineSize);
    attributes.readColor("linkOutlineColor", _linkOutlineColor);
    // These settings shape the pieces, but arrangeContent() compares only width and text style, so
    // the kept layout has to be dropped here.
    _layoutWidth.reset();
}

// Layout and drawing.

RichLayout RichLabel::layOut(float width) const {
    const auto pictureSize = [this](const std::string& name) {
        const Size natural = Picture(name).size();
        // Shrinks only what is too high and keeps the proportions: with a limit of 40, a picture
        // of 100 x 80 becomes 50 x 40.
        return natural.height > _maxPictureHeight ? natural * (_maxPictureHeight / natural.height) : natural;
    };
    // 0 is passed when the text does not wrap or the width is not finite. The floor of 1 keeps a
    // very narrow box apart from that case.
    const float wrapWidth = isWrapEnabled() && std::isfinite(width) ? std::max(1.0F, width) : 0;
    if (!isBalanced()) return RichLayout{_markup, getTextStyle(), pictureSize, wrapWidth};
    const float evenWidth = evenWrapWidth(
        wrapWidth, [&](float tried) { return RichLayout{_markup, getTextStyle(), pictureSize, tried}.lineCount(); });
    return RichLayout{_markup, getTextStyle(), pictureSize, evenWidth};
}

Size RichLabel::measureContent(float maxWidth) {
    // Any other width is measured on a temporary layout. Storing that one would put _layout out of
    // step with _parts, which draw() matches to its pieces.
    const bool isLaidOut = _layoutWidth == maxWidth && _layoutStyle == getTextStyle();
    return isLaidOut ? _layout.size() : layOut(maxWidth).size();
}

void RichLabel::arrangeContent() {
    const Rect area = getContentArea();
    if (_layoutWidth != area.width || _layoutStyle != getTextStyle()) {
        _layout = layOut(area.width);
        _layoutWidth = area.width;
        _layoutStyle = getTextStyle();
        makeParts();
    }
    // Repeated on each call, since the alignment can change while the width stays. The cast relies
    // on horizontalOf() numbering left, center and right as MarkupAlign does.
    _layout.align(area.width, static_cast<MarkupAlign>(horizontalOf(getBox().align)));
    _topLeft = {area.x, anchored(_layout.size(), area, getBox().align).top()};
    Widget::arrangeContent();
}

// Makes one part for each piece, in the same order, because draw() pairs them by index.
void RichLabel::makeParts() {
    _parts.clear();
    for (const RichPiece& piece : _layout.pieces()) {
        Part& part = _parts.emplace_back();
        if (piece.run.kind == MarkupRun::Kind::Picture) {
            part.picture = Picture(piece.run.content);
        } else {
            part.text = makeShared<engine::TextNode>(piece.run.content, styleOf(piece.run));
            part.text->setAnchorPoint(0, 0);
        }
    }
}

engine::TextStyle RichLabel::styleOf(const MarkupRun& run) const {
    engine::TextStyle style = getTextStyle();
    if (run.style.link && _linkOutlineSize > 0) {
        style.outlineSize = _linkOutlineSize;
        style.outlineColor = _linkOutlineColor;
    }
    return style;
}

Rect RichLabel::getContentFrame() const {
    Rect frame;
    for (const RichPiece& piece : _layout.pieces()) {
        frame = frame.isEmpty() ? frameOf(piece) : frame.united(frameOf(piece));
    }
    return frame;
}

void RichLabel::addWholeParts(std::vector<WholePart>& parts, const engine::Affine& toSpace) {
    addWholePartsOfChildren(parts, toSpace);
    // A label that draws a face or keeps with the next widget counts as one part; otherwise each
    // piece counts by itself.
    if (drawsFace() || getBox().keepsWithNext) return addWholePart(parts, toSpace, getLocalBounds());
    for (const RichPiece& piece : _layout.pieces()) addWholePart(parts, toSpace, frameOf(piece));
}

// Pieces are measured downwards from _topLeft, while the node's own heights grow upwards. The
// height is rounded: with _topLeft.y at 100.4 and a box.top() of 36, the origin lies at 64.
Rect RichLabel::frameOf(const RichPiece& piece) const {
    return {Vec2(_topLeft.x + piece.box.x, std::round(_topLeft.y - piece.box.top())), piece.box.size()};
}

void RichLabel::draw(engine::Renderer& renderer, const engine::DrawState& state) {
    Widget::draw(renderer, state);
    // A text of no colour of its own takes the greyed colour while greyed, as a plain label's does.
    const ColourValue plain =
        state.effect == engine::Effect::Gray ? getGreyedTextColor().value_or(getTextColor()) : getTextColor();
    for (std::size_t index = 0; index < _parts.size(); ++index) {
        const RichPiece& piece = _layout.pieces()[index];
        // Relies on pieces standing in the order of their first characters: behind the first one
        // past the limit, nothing shows. A picture appears whole once it is reached.
        if (piece.firstCharacter >= _visibleCharacters) return;
        const auto& [text, picture] = _parts[index];
        const MarkupStyle& style = piece.run.style;
        if (!text) {
            picture.draw(renderer, style.color ? state.tinted(ColourValue::hex(*style.color)) : state, frameOf(piece));
            continue;
        }
        text->setPosition(frameOf(piece).origin());
        text->setTextColor(shownOnPanel(style.color ? ColourValue::hex(*style.color) : plain));
        // With 7 visible characters, a piece of 10 that starts at 5 shows 2.
        text->setVisibleCount(std::min(piece.characterCount, _visibleCharacters - piece.firstCharacter));
        text->visit(renderer, state);
    }
}

void RichLabel::findFaults(std::vector<std::string>& faults) {
    TextWidget::findFaults(faults);
    for (const Part& part : _parts) part.picture.findFaults(faults);
    // A line's box is higher than its glyphs.
    constexpr float TOLERATED_HEIGHT = 6;
    const Size text = _layout.size();
    const Size room = getContentSize();
    // In a room of 100 x 40, a text of 101 x 46 passes and one 47 high is reported. A clipping
    // label is not measured.
    if (isClippingEnabled() || (text.width <= room.width + 1 && text.height <= room.height + TOLERATED_HEIGHT)) return;
    faults.push_back(fmt::format("the text \"{}\" needs {:.0f} x {:.0f} but has {:.0f} x {:.0f}", getPlainText(),
                                 text.width, text.height, room.width, room.height));
}

// Typing.

int RichLabel::getCharacterCount() {
    updateLayout();
    return _layout.characterCount();
}

void RichLabel::setVisibleCharacters(int count) {
    setUpdateEnabled(false);
    _visibleCharacters = count;
}

double RichLabel::startTyping(double secondsPerCharacter) {
    _secondsPerCharacter = secondsPerCharacter;
    _typedSeconds = 0;
    // Set directly, because setVisibleCharacters() would switch off the updates that drive the
    // typing.
    _visibleCharacters = 0;
    setUpdateEnabled(true);
    return getCharacterCount() * secondsPerCharacter;
}

void RichLabel::finishTyping() {
    // Asked before the next line stops the typing, so that AnimFinished comes only when a typing
    // was running.
    const bool wasTyping = isTyping();
    setVisibleCharacters(RichLayout::MOST_CHARACTERS);
    if (wasTyping) raise(AnimFinished);
}

void RichLabel::update(double seconds) {
    _typedSeconds += seconds;
    // Worked out from the total time, so a long frame catches up: 0.5 seconds at 0.05 per
    // character show 10.
    _visibleCharacters = toInt(ratioOr(_typedSeconds, _secondsPerCharacter, RichLayout::MOST_CHARACTERS));
    if (_visibleCharacters >= getCharacterCount()) finishTyping();
}

// Links.

std::optional<Vec2> RichLabel::getLinkScreenCenter(int link) {
    updateLayout();
    // A link can span several pieces, for instance over two lines; the centre of the first is
    // given.
    for (const RichPiece& piece : _layout.pieces()) {
        if (piece.run.style.link == link) return convertToWorldSpace(frameOf(piece).center());
    }
    return std::nullopt;
}

std::optional<int> RichLabel::linkAt(Vec2 windowPoint) {
    updateLayout();
    const Vec2 point = convertToNodeSpace(windowPoint);
    for (const RichPiece& piece : _layout.pieces()) {
        if (piece.run.style.link && frameOf(piece).contains(point)) return piece.run.style.link;
    }
    return std::nullopt;
}

bool RichLabel::onTouchBegan(const engine::Touch& touch) {
    _pressedLink = linkAt(touch.location);
    _pressedAt = WidgetManager::get().getRootWidget()->convertToNodeSpace(touch.location);
    // Beside its links, the text belongs to the row that it lies on.
    if (!_pressedLink && _isTouchedForLinksOnly && !isSubscribed(Clicked)) return false;
    return Label::onTouchBegan(touch);
}

void RichLabel::onClick() {
    // Taking the link out lets one press count once. As showText() clears it too, the index always
    // belongs to the present links.
    if (const auto link = std::exchange(_pressedLink, std::nullopt)) {
        raise(ElementClicked, {{}, _markup.links.at(*link), _pressedAt});
    }
}

}  // namespace zel
