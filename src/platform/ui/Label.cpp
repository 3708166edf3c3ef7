/*
 * Measures, places and draws a text node with an optional icon before it. Setters store a value
 * and request a layout or recolour the node; the layout then asks measureContent for a size and
 * arrangeContent fixes the wrap width, scale and places within the room given. Both take the wrap
 * width from wrapWidthIn, so that a text is measured with the same line breaks it is shown with.
 * The colour depends on whether the label is drawn grey, which draw finds out and keeps for the
 * getters.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "platform/base/Utf8.h"
#include "platform/engine/text/TextNode.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/format/Attributes.h"
#include "platform/ui/format/Theme.h"

namespace zel {

namespace {

constexpr float SMALLEST_TEXT_SCALE = 0.7f;
/// A line's box is higher than its glyphs.
constexpr float TOLERATED_TEXT_HEIGHT = 6;

}  // namespace

float evenWrapWidth(float width, const std::function<std::size_t(float)>& linesAt) {
    const std::size_t lines = linesAt(width);
    if (lines < 2) return width;
    // A pixel more or less is not seen.
    constexpr float CLOSE_ENOUGH = 1;
    // Halves the range between a width that gives too many lines and one that does not. A text of
    // 2 lines at 300 is tried at 150; if that gives 3 lines, 225 comes next, and so on for nine
    // steps until the two are at most 1 apart.
    float tooNarrow = 0;
    float wide = width;
    while (wide - tooNarrow > CLOSE_ENOUGH) {
        const float middle = (tooNarrow + wide) / 2;
        (linesAt(middle) > lines ? tooNarrow : wide) = middle;
    }
    // The upper end has been tried and keeps the number of lines; the lower end would break into
    // one more.
    return wide;
}

void readTextStyle(const Attributes& attributes, engine::TextStyle& style) {
    attributes.read("font", style.font);
    attributes.read("fontSize", style.size);
    attributes.read("bold", style.bold);
    attributes.read("outline", style.outlineSize);
    attributes.readColor("outlineColor", style.outlineColor);
    attributes.readPair("shadow", style.shadowOffset);
    attributes.readColor("shadowColor", style.shadowColor);
    attributes.read("letterSpacing", style.letterSpacing);
    attributes.read("lineSpacing", style.lineSpacing);
    // The font goes through the manager even when the attributes name none.
    style.font = WidgetManager::get().chooseFont(style.font);
}

Label::Label() : _node(add<engine::TextNode>()) {
    _node->setAnchorPoint(0, 0);
}

void Label::applyAttributes(const Attributes& attributes) {
    auto style = getTextStyle();
    readTextStyle(attributes, style);
    setTextStyle(std::move(style));
    TextWidget::applyAttributes(attributes);
    attributes.readColor("color", _textColor);
    if (ColourValue greyed; attributes.readColor("greyedColor", greyed)) _greyedTextColor = greyed;
    if (attributes.has("wrap")) setWrapEnabled(attributes.flag("wrap"));
    if (attributes.has("balanced")) setBalanced(attributes.flag("balanced"));
    if (attributes.has("icon")) setIcon(attributes.text("icon"));
    if (Size size; attributes.readPair("iconSize", size)) _iconSize = size;
    refreshLook();
}

void Label::copyState(const Widget& source) {
    TextWidget::copyState(source);
    const auto& label = static_cast<const Label&>(source);
    setTextStyle(label.getTextStyle());
    _textColor = label._textColor;
    _greyedTextColor = label._greyedTextColor;
    _icon = label._icon;
    _iconSize = label._iconSize;
    _wraps = label._wraps;
    _isBalanced = label._isBalanced;
    refreshLook();
}

void Label::showText() {
    _node->setString(getText());
}

void Label::refreshLook() {
    _node->setTextColor(getDrawnTextColor());
    requestLayout();
}

void Label::setGreyedTextColor(std::optional<ColourValue> color) {
    _greyedTextColor = color;
    _node->setTextColor(getDrawnTextColor());
}

ColourValue Label::getDrawnTextColor() const {
    return shownOnPanel(getChosenTextColor());
}

ColourValue Label::shownOnPanel(const ColourValue& color) const {
    return WidgetManager::get().getTheme().shownColor(color, getAttributes().text("palette"));
}

std::optional<ColourValue> Label::getGreyedTextColor() const {
    // Starts at the label itself and goes outwards, passing over widgets that are not labels and
    // labels that name no greyed colour, so the innermost colour wins.
    for (Ptr<const Widget> around = this; around; around = around->getParentWidget()) {
        const auto label = dynamic_cast<const Label*>(around.get());
        if (label && label->_greyedTextColor) return label->_greyedTextColor;
    }
    return std::nullopt;
}

ColourValue Label::getChosenTextColor() const {
    if (!_isDrawnGrey) return getShownTextColor();
    return getGreyedTextColor().value_or(getShownTextColor());
}

void Label::setTextColor(const ColourValue& color) {
    _textColor = color;
    _node->setTextColor(getDrawnTextColor());
}

void Label::setFontSize(float size) {
    auto style = getTextStyle();
    style.size = size;
    setTextStyle(std::move(style));
}

void Label::setTextEffect(TextEffect effect, float size, const ColourValue& color) {
    auto style = getTextStyle();
    // The effects exclude each other: choosing one sets the other to zero, and None clears both. A
    // shadow of size 2 is offset by (2, -2), which is right and down, as y grows upwards.
    style.outlineSize = effect == TextEffect::Outline ? size : 0;
    style.shadowOffset = effect == TextEffect::Shadow ? Vec2(size, -size) : Vec2();
    style.outlineColor = style.shadowColor = color;
    setTextStyle(std::move(style));
}

void Label::setTextStyle(engine::TextStyle style) {
    _node->setStyle(style);
    requestLayout();
}

const engine::TextStyle& Label::getTextStyle() const {
    return _node->getStyle();
}

void Label::setWrapEnabled(bool wraps) {
    _wraps = wraps;
    auto& box = editBox();
    // A wrapping label needs a width from outside to break at, so it fills the width it is
    // offered, unless a fill or a width was chosen already. Turning wrapping off again leaves the
    // fill as it is.
    if (wraps && box.fill == FillMode::Auto && !box.width) box.fill = FillMode::Width;
    if (!wraps) _node->setWrapWidth(0);
}

void Label::setBalanced(bool isBalanced) {
    _isBalanced = isBalanced;
    requestLayout();
}

Size Label::getTextSize() {
    // The node learns its wrap width only in arrangeContent, so a pending layout has to run before
    // its size means anything. The result is the size before any shrinking.
    updateLayout();
    return _node->getContentSize();
}

std::vector<std::string> Label::getShownLines() {
    updateLayout();
    const engine::TextLayout& layout = _node->getLayout();
    std::vector<std::string> lines;
    for (const engine::TextLine& line : layout.lines) {
        // The end is one past the line's last character. A line of "one", a blank and a line feed
        // comes out as "one", and an empty line stays in the list as "".
        std::u32string_view shown = std::u32string_view(layout.characters).substr(line.first, line.end - line.first);
        while (!shown.empty() && (shown.back() == U'\n' || shown.back() == U' ')) shown.remove_suffix(1);
        lines.push_back(Utf8::encode(shown));
    }
    return lines;
}

void Label::setIcon(const std::string& picture) {
    // The same name again costs neither a new picture nor a layout.
    if (picture == _icon.name()) return;
    _icon = Picture(picture);
    requestLayout();
}

Size Label::getIconSize() const {
    return getShownIcon() ? _iconSize.value_or(getShownIcon().size()) : Size();
}

float Label::getIndent() const {
    // The gap counts only between an icon and a text: an icon 20 wide with a gap of 4 indents the
    // text by 24, but takes just 20 when there is no text.
    return getIconSize().width + (getShownIcon() && !getText().empty() ? getBox().gap.x : 0);
}

float Label::wrapWidthIn(float width) const {
    // A wrap width of 0 means a text that does not wrap. Infinite widths must stop here, as
    // halving infinity would keep evenWrapWidth from ending.
    if (!_wraps || !std::isfinite(width)) return 0;
    // At least 1, because a room of 0 or less would otherwise read as no wrapping at all.
    const float room = std::max(1.0f, width - getIndent());
    if (!_isBalanced) return room;
    // Each trial lays out the whole text, so a balanced label costs several layouts whenever its
    // wrap width is worked out.
    return evenWrapWidth(room, [this](float wrapWidth) {
        return engine::layoutText(getText(), getTextStyle(), wrapWidth).lines.size();
    });
}

Size Label::measureContent(float maxWidth) {
    // A button without a caption is as large as its picture; an empty label keeps the height of a line.
    if (getText().empty() && (getShownIcon() || getShownBackground())) return getIconSize();
    const float wrapWidth = wrapWidthIn(maxWidth);
    // When the node already wraps at this width its own size is used, which saves laying out the
    // text again.
    const auto text = wrapWidth == _node->getWrapWidth() ? _node->getContentSize()
                                                         : engine::measureText(getText(), getTextStyle(), wrapWidth);
    return {getIndent() + text.width, std::max(text.height, getIconSize().height)};
}

void Label::arrangeContent() {
    const auto area = getContentArea();
    // Comes first, since the natural size read below depends on where the lines break.
    _node->setWrapWidth(wrapWidthIn(area.width));
    _node->setAlignment(static_cast<engine::TextAlign>(horizontalOf(getBox().align)));

    const auto natural = _node->getContentSize();
    const float room = area.width - getIndent();
    // Only a text that does not wrap shrinks. One 200 wide in a room of 160 is scaled by 0.8; in a
    // room of 100 it stops at 0.7, stays 140 wide, and findFaults reports it.
    const float scale = !_wraps && natural.width > room ? std::max(SMALLEST_TEXT_SCALE, room / natural.width) : 1;
    const auto text = natural * scale;
    const auto icon = getIconSize();
    // Icon and text are aligned as one block, then set at its left and right ends, which leaves
    // just the gap between them.
    const auto block = anchored({getIndent() + text.width, std::max(text.height, icon.height)}, area, getBox().align);
    _iconFrame = anchored(icon, block, Anchor::Left);
    _node->setScale(scale);
    _node->setPosition(anchored(text, block, Anchor::Right).origin());
    TextWidget::arrangeContent();
}

void Label::draw(engine::Renderer& renderer, const engine::DrawState& state) {
    // Whether it is greyed is known only here, where its own effect and those around it meet; the text is drawn after.
    if (const bool grey = state.effect == engine::Effect::Gray; grey != std::exchange(_isDrawnGrey, grey)) {
        // The exchange has stored the new state by now, and the colour is chosen by it. The node
        // is touched only when the state changes, not at each drawing.
        _node->setTextColor(getDrawnTextColor());
    }
    TextWidget::draw(renderer, state);
    getShownIcon().draw(renderer, state, _iconFrame);
}

void Label::addWholeParts(std::vector<WholePart>& parts, const engine::Affine& toSpace) {
    addWholePartsOfChildren(parts, toSpace);
    const engine::TextLayout& layout = _node->getLayout();
    // A face, or a box that keeps with the next, must not be split, and a single line has nothing
    // to split, so the label then counts as one part.
    if (drawsFace() || getBox().keepsWithNext || layout.lines.size() < 2) {
        return addWholePart(parts, toSpace, getLocalBounds());
    }
    if (getShownIcon()) addWholePart(parts, toSpace, _iconFrame);
    const Rect text = _node->getBoundingBox();
    const float scale = _node->getScaleY();
    for (std::size_t line = 0; line < layout.lines.size(); ++line) {
        // Lines are counted down from the top of the text. With a top of 100, a pitch of 30, a
        // line height of 24 and a scale of 1, the first line spans 100 to 76 and the second 70 to
        // 46.
        const float top = text.top() - static_cast<float>(line) * layout.linePitch * scale;
        addWholePart(parts, toSpace, {text.x, top - layout.lineHeight * scale, text.width, layout.lineHeight * scale});
    }
}

void Label::findFaults(std::vector<std::string>& faults) {
    TextWidget::findFaults(faults);
    getShownIcon().findFaults(faults);
    const auto text = _node->getContentSize() * _node->getScale();
    const auto room = getContentSize();
    // Stands after the check of the icon, so a missing picture is reported even for a label
    // without text or one that clips.
    if (getText().empty() || isClippingEnabled()) return;
    // In a room 20 high a text of 26 passes and one of 27 is reported; in width only 1 is
    // tolerated.
    if (getIndent() + text.width > room.width + 1 || text.height > room.height + TOLERATED_TEXT_HEIGHT) {
        faults.push_back(fmt::format("the text \"{}\" needs {:.0f} x {:.0f} but has {:.0f} x {:.0f}", getText(),
                                     getIndent() + text.width, text.height, room.width, room.height));
    }
}

}  // namespace zel
