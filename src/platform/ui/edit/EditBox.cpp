// An edit box's settings and display.
#include "platform/ui/edit/EditBox.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/text/TextNode.h"
#include "platform/ui/format/Attributes.h"

namespace zel {
namespace {

constexpr char32_t PASSWORD_DOT = U'•';
constexpr float CARET_WIDTH = 2;
// One full cycle: the caret is drawn in the first half of it.
constexpr double BLINK_SECONDS = 1;
constexpr float SELECTION_ALPHA = 0.35F;

}  // namespace

// Both nodes are anchored at the top left, so a node's position is the top left corner of its
// text, from which getCaretFrame() counts downwards.
EditBox::EditBox() : _text(makeShared<engine::TextNode>()), _placeholder(makeShared<engine::TextNode>()) {
    setTouchEnabled(true);
    _text->setAnchorPoint(0, 1);
    _placeholder->setAnchorPoint(0, 1);
}

void EditBox::setPlaceholder(std::string text) {
    _placeholder->setString(std::move(text));
    requestLayout();
}

const std::string& EditBox::getPlaceholder() const {
    return _placeholder->getString();
}

void EditBox::setMaxLength(int characters) {
    // A negative limit would turn into a huge unsigned one. The text, cut if need be, then goes
    // out through commitEdit().
    _editor.setMaxLength(std::max(0, characters));
    commitEdit();
}

void EditBox::setPasswordEnabled(bool password) {
    _isPassword = password;
    requestLayout();
}

void EditBox::setReadOnly(bool readOnly) {
    _isReadOnly = readOnly;
    if (readOnly) blur();
}

// Returns the text as the editor keeps it, filtered and cut. Given the text that the editor
// already holds, it leaves caret and selection alone.
std::string EditBox::acceptText(std::string text) {
    _editor.setText(text);
    return _editor.text();
}

void EditBox::applyAttributes(const Attributes& attributes) {
    // Set before the base applies its attributes, since a text set in single-line mode loses its
    // line breaks.
    if (attributes.has("multiline")) _editor.setMultiline(attributes.flag("multiline"));
    if (attributes.has("capitalize")) _editor.setCapitalizesWords(attributes.flag("capitalize"));
    Label::applyAttributes(attributes);
    if (attributes.has("maxLength")) setMaxLength(attributes.integer("maxLength"));
    if (attributes.has("placeholder")) setPlaceholder(attributes.text("placeholder"));
    if (attributes.has("focusBackground")) _focusBackground = Picture(attributes.text("focusBackground"));
    if (ColourValue color; attributes.readColor("placeholderColor", color)) _placeholder->setTextColor(color);
    attributes.readColor("caretColor", _caretColor);
    attributes.read("password", _isPassword);
    attributes.read("readOnly", _isReadOnly);
    // The button that the return key presses, read where the key is handled.
    if (attributes.has("submit")) setParam("submit", attributes.text("submit"));
}

void EditBox::copyState(const Widget& source) {
    const auto& box = static_cast<const EditBox&>(source);
    // Copied first, so that any text the base may set is filtered by the copied limit and line
    // mode.
    _editor = box._editor;
    _isPassword = box._isPassword;
    _isReadOnly = box._isReadOnly;
    setPlaceholder(box.getPlaceholder());
    Label::copyState(source);
}

Size EditBox::measureContent(float) {
    return {0, engine::measureText({}, getTextStyle()).height};
}

// Puts the input method's text in at the caret, so positions here differ from the editor's while a
// composition runs. A password becomes one dot for each character, which keeps the caret positions
// valid.
std::u32string EditBox::getShownCharacters() const {
    std::u32string characters = _editor.characters();
    characters.insert(_editor.caret(), _composition);
    if (_isPassword) std::ranges::fill(characters, PASSWORD_DOT);
    return characters;
}

void EditBox::arrangeContent() {
    for (const auto& node : {_text, _placeholder}) {
        node->setStyle(getTextStyle());
        // Leaves room for the caret behind a full line. The width is at least 1, as 0 is what a
        // single line passes to stay unwrapped.
        node->setWrapWidth(_editor.isMultiline() ? std::max(1.0F, getContentArea().width - CARET_WIDTH) : 0);
    }
    _text->setString(Utf8::encode(getShownCharacters()));
    placeText();
    Widget::arrangeContent();
}

// Places the text with the old scroll, finds where the caret falls, corrects the scroll and places
// the text again. The first placing is needed because getCaretFrame() reads the node's position. A
// text wider than the area is aligned as if it just fitted, so it starts at the left edge before
// scrolling.
void EditBox::placeText() {
    const Rect area = getContentArea();
    const Anchor align = _editor.isMultiline() ? Anchor::TopLeft : getBox().align;
    const auto topLeftOf = [&](Size size) {
        const Rect frame = anchored({std::min(size.width, area.width), size.height}, area, align);
        return Vec2(frame.x, frame.top());
    };
    const Size size = _text->getContentSize();
    const auto place = [&] { _text->setPosition(topLeftOf(size) + Vec2(-_scroll.x, _scroll.y)); };
    _placeholder->setPosition(topLeftOf(_placeholder->getContentSize()));
    place();

    const bool followsCaret = _hasFocus || !_editor.isMultiline();
    const Rect caret = getCaretFrame(followsCaret ? getShownCaret() : 0);
    // With the area's right edge at 100 and the caret at 130, the scroll grows by 130 + 2 - 100 =
    // 32.
    _scroll.x += std::max(0.0F, caret.x + CARET_WIDTH - area.right()) - std::max(0.0F, area.x - caret.x);
    _scroll.y += std::max(0.0F, area.y - caret.y) - std::max(0.0F, caret.top() - area.top());
    const float hiddenHeight = _editor.isMultiline() ? size.height - area.height : 0;
    // Takes back scroll that a shortened text no longer needs; a text that fits gets 0.
    _scroll = {std::max(0.0F, std::min(_scroll.x, size.width + CARET_WIDTH - area.width)),
               std::max(0.0F, std::min(_scroll.y, hiddenHeight))};
    place();
}

Rect EditBox::getTextFrame() const {
    const Size size = _text->getContentSize();
    return {_text->getPositionX(), _text->getPositionY() - size.height, size.width, size.height};
}

Rect EditBox::getCaretFrame(std::size_t caret) const {
    const engine::TextLayout& layout = _text->getLayout();
    // The layout may be older than the editor's text, as an edit only requests a new one.
    caret = std::min(caret, layout.characters.size());
    const float top = _text->getPositionY() - static_cast<float>(layout.lineOf(caret)) * layout.linePitch;
    return {_text->getPositionX() + layout.x.at(caret), top - layout.lineHeight, 0, layout.lineHeight};
}

std::size_t EditBox::caretAt(Vec2 windowPoint) {
    updateLayout();
    const engine::TextLayout& layout = _text->getLayout();
    const Vec2 point = convertToNodeSpace(windowPoint) - _text->getPosition();
    const int line = std::clamp(toInt(ratioOr(-point.y, layout.linePitch)), 0, countOf(layout.lines) - 1);
    return layout.caretAt(line, point.x);
}

// Gives one frame for each line that the range touches, and none for an empty range. Where the
// range reaches a line's end, the line's own width is used, as the x of that position may belong
// to the next line.
std::vector<Rect> EditBox::framesBetween(std::size_t begin, std::size_t end) const {
    const engine::TextLayout& layout = _text->getLayout();
    std::vector<Rect> frames;
    for (const engine::TextLine& line : layout.lines) {
        if (std::max(begin, line.first) >= std::min(end, line.end)) continue;
        Rect frame = getCaretFrame(std::max(begin, line.first));
        frame.width = _text->getPositionX() + (end < line.end ? layout.x.at(end) : line.width) - frame.x;
        frames.push_back(frame);
    }
    return frames;
}

const Picture& EditBox::getShownBackground() const {
    return _hasFocus && _focusBackground ? _focusBackground : Label::getShownBackground();
}

void EditBox::draw(engine::Renderer& renderer, const engine::DrawState& state) {
    Widget::draw(renderer, state);
    const Rect area = getContentArea();
    const Rect lineClip(area.x, 0, area.width, getContentSize().height);
    // A single line may reach into the padding above and below, and is cut only at the sides of
    // the content area; several lines are cut on all four sides.
    renderer.pushClip(state.transform.apply(_editor.isMultiline() ? area : lineClip));
    if (_hasFocus) {
        for (const Rect& frame : framesBetween(_editor.selectionBegin(), _editor.selectionEnd())) {
            renderer.fillRect(state, frame, _caretColor.withAlpha(SELECTION_ALPHA));
        }
    }
    _text->setTextColor(getTextColor());
    (_text->getString().empty() ? _placeholder : _text)->visit(renderer, state);
    for (const Rect& frame : framesBetween(_editor.caret(), _editor.caret() + _composition.size())) {
        renderer.fillRect(state, {frame.x, frame.y, frame.width, 1}, _caretColor);
    }
    if (_hasFocus && std::fmod(_blinkSeconds, BLINK_SECONDS) < BLINK_SECONDS / 2) {
        const Rect caret = getCaretFrame(getShownCaret());
        renderer.fillRect(state, {caret.x, caret.y, CARET_WIDTH, caret.height}, _caretColor);
    }
    renderer.popClip();
}

}  // namespace zel
