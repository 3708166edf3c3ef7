/*
 * Takes a text through cutting, UTF-8 repair and the subclass's `acceptText`, and stores it only
 * when the result differs from the present one. A change then updates the visibility, the display
 * and the layout before the event goes out, so handlers find the widget up to date.
 */
#include "platform/ui/TextWidget.h"

#include <cctype>

#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"
#include "platform/ui/format/Attributes.h"

namespace zel {

namespace {

/// Such as "{0}".
bool hasUnfilledPlaceholder(std::string_view text) {
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const auto rest = text.substr(open + 1);
        if (rest.size() >= 2 && std::isdigit(static_cast<unsigned char>(rest[0])) && rest[1] == '}') return true;
    }
    return false;
}

}  // namespace

void TextWidget::setText(std::string_view text) {
    auto repaired = acceptText(Utf8::repaired(Utf8::cutToBytes(text, MOST_TEXT_BYTES)));
    if (repaired == _text) return;
    _text = std::move(repaired);
    if (_hidesWhenEmpty) setVisible(!_text.empty());
    showText();
    requestLayout();
    // True here means that a handler of the outer call is setting the text: the new text is stored
    // and shown, but the event is not raised again.
    if (std::exchange(_isReportingChange, true)) return;
    raise(TextChanged, {{}, _text});
    _isReportingChange = false;
}

void TextWidget::setText(double number) {
    setText(numberText(number));
}

void TextWidget::applyAttributes(const Attributes& attributes) {
    Widget::applyAttributes(attributes);
    attributes.read("hideEmpty", _hidesWhenEmpty);
    if (attributes.has("text")) setText(attributes.text("text"));
    // Needed because `setText` returns early when the text was empty and stays so.
    if (_hidesWhenEmpty && _text.empty()) setVisible(false);
}

void TextWidget::copyState(const Widget& source) {
    Widget::copyState(source);
    // Copied before the text, since `setText` consults it.
    _hidesWhenEmpty = static_cast<const TextWidget&>(source)._hidesWhenEmpty;
    setText(static_cast<const TextWidget&>(source)._text);
}

void TextWidget::findFaults(std::vector<std::string>& faults) {
    Widget::findFaults(faults);
    if (hasUnfilledPlaceholder(_text)) faults.push_back("the text \"" + _text + "\" has an unfilled placeholder");
}

}  // namespace zel
