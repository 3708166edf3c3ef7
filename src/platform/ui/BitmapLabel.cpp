/*
 * Shows its text through one bitmap text node, which also supplies the natural size. Changes of
 * font or letter spacing through the setters ask for a new layout, since both can change that
 * size.
 */
#include "platform/ui/BitmapLabel.h"

#include "platform/engine/text/BitmapTextNode.h"
#include "platform/ui/format/Attributes.h"

namespace zel {

BitmapLabel::BitmapLabel() : _node(add<engine::BitmapTextNode>()) {
    // Puts the node's origin at its bottom left corner, so that arrangeContent can use the origin
    // of the anchored frame as its position.
    _node->setAnchorPoint(0, 0);
}

void BitmapLabel::setFont(const std::string& path) {
    _node->setFont(path);
    requestLayout();
}

void BitmapLabel::setLetterSpacing(float spacing) {
    _node->setSpacing(spacing);
    requestLayout();
}

const std::string& BitmapLabel::getFont() const {
    return _node->getFont();
}

void BitmapLabel::showText() {
    _node->setString(getText());
}

void BitmapLabel::applyAttributes(const Attributes& attributes) {
    if (attributes.has("font")) setFont(attributes.text("font"));
    _node->setSpacing(attributes.number("letterSpacing", _node->getSpacing()));
    TextWidget::applyAttributes(attributes);
}

void BitmapLabel::copyState(const Widget& source) {
    setFont(static_cast<const BitmapLabel&>(source).getFont());
    TextWidget::copyState(source);
}

// The offered width is ignored, because the line does not wrap.
Size BitmapLabel::measureContent(float) {
    return _node->getContentSize();
}

void BitmapLabel::arrangeContent() {
    _node->setPosition(anchored(_node->getContentSize(), getContentArea(), getBox().align).origin());
    TextWidget::arrangeContent();
}

}  // namespace zel
