// An edit box's focus, touches and keys.
#include <algorithm>
#include <ranges>
#include <string_view>

#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/text/TextNode.h"
#include "platform/ui/edit/EditBox.h"

namespace zel {
namespace {

engine::Input& input() {
    return engine::Director::get().input();
}

/// The return key in one line does what the box's send or confirm button does, as the layout names it in "submit"
/// (several names joined by "|" where the window shows one of them at a time): the shown one nearest to the box.
void pressSubmitButton(EditBox& box) {
    const std::string names = box.getParam("submit");
    if (names.empty()) return;
    // Walks outwards and tries the names in their written order at each holder, so "send|confirm"
    // presses confirm where send is hidden. Without a match nothing happens.
    for (Ptr<Widget> holder = box.getParentWidget(); holder; holder = holder->getParentWidget()) {
        for (const auto part : std::views::split(names, '|')) {
            const std::string_view name(part.begin(), part.end());
            if (const auto button = holder->getChild(name); button && button->isVisibleInTree())
                return button->performClick();
        }
    }
}

}  // namespace

void EditBox::focus() {
    if (_hasFocus || _isReadOnly) return;
    // The bounding box handed over below must be up to date.
    updateLayout();
    input().startTextInput({.text = {this, &EditBox::onTyped},
                            .composition = {this, &EditBox::onComposed},
                            .key = {this, &EditBox::onKey},
                            .ended = {this, &EditBox::onFocusLost}},
                           getWorldBoundingBox());
    _touchWatch = input().onTouchBegan.connect({this, [this](const engine::Touch& touch) {
                                                    if (!hitTest(touch.location)) blur();
                                                }});
    _hasFocus = true;
    _blinkSeconds = 0;
    // Switched on with the focus, as update() times the caret and takes the focus from a box that
    // gets hidden or disabled.
    setUpdateEnabled(true);
    requestLayout();
}

// Clears the box's own state before it stops the input, so that a call back into the box finds the
// focus already gone.
void EditBox::blur() {
    if (!_hasFocus) return;
    onFocusLost();
    input().stopTextInput();
}

// Also the handler for input that ends without blur(), so it does all the clearing itself. An
// unfinished composition is dropped, not inserted, and the layout requested with it lets several
// lines return to their top.
void EditBox::onFocusLost() {
    _hasFocus = false;
    _touchWatch.disconnect();
    setUpdateEnabled(false);
    onComposed({}, 0);
}

void EditBox::onExit() {
    Label::onExit();
    blur();
}

void EditBox::onDestroy() {
    // Done before the base, while the box is still whole; the input must not keep handlers bound
    // to a destroyed box.
    blur();
    Label::onDestroy();
}

void EditBox::update(double seconds) {
    _blinkSeconds += seconds;
    if (!isVisibleInTree() || !isEnabled()) blur();
}

bool EditBox::onTouchBegan(const engine::Touch& touch) {
    // Positions in the layout count the composition too, so during one they do not fit the editor,
    // and the caret stays put.
    if (_composition.empty()) _editor.moveTo(caretAt(touch.location), input().isKeyDown(engine::Key::Shift));
    commitEdit();
    return Label::onTouchBegan(touch);
}

void EditBox::onTouchMoved(const engine::Touch& touch) {
    // Without the focus a drag is left to the list around the box.
    if (!_hasFocus || !_composition.empty()) return Label::onTouchMoved(touch);
    _editor.moveTo(caretAt(touch.location), true);
    commitEdit();
}

void EditBox::onTyped(std::string_view text) {
    // Finished text takes the place of the composition, which therefore goes first.
    onComposed({}, 0);
    _editor.insert(text);
    commitEdit();
}

void EditBox::onComposed(std::string_view text, int caret) {
    _composition = Utf8::decode(text);
    _compositionCaret = std::clamp(caret, 0, countOf(_composition));
    requestLayout();
    // Composed text replaces the selection as soon as it appears, as typing would. Without a
    // selection the editor's text is still unchanged, so nothing is committed.
    if (_composition.empty() || !_editor.hasSelection()) return;
    _editor.eraseBackward();
    commitEdit();
}

void EditBox::onKey(const engine::KeyEvent& event) {
    using engine::Key;
    // During a composition the keys are left to the input method.
    if (!event.pressed || !_composition.empty()) return;
    if (event.control) return onShortcut(event);
    switch (event.key) {
        case Key::Backspace: _editor.eraseBackward(); break;
        case Key::Delete: _editor.eraseForward(); break;
        case Key::Left: _editor.moveLeft(event.shift); break;
        case Key::Right: _editor.moveRight(event.shift); break;
        case Key::Up: moveByLines(-1, event.shift); break;
        case Key::Down: moveByLines(1, event.shift); break;
        case Key::Home: moveWithinLine(0, event.shift); break;
        case Key::End: moveWithinLine(UNBOUNDED, event.shift); break;
        case Key::Escape: return blur();
        case Key::Enter:
            if (_editor.isMultiline()) return onTyped("\n");
            // Blurred before the event, so that a handler which sets the focus anew keeps it.
            blur();
            raise(Submitted, {{}, getText()});
            return pressSubmitButton(*this);
        default: return;
    }
    commitEdit();
}

void EditBox::onShortcut(const engine::KeyEvent& event) {
    using engine::Key;
    const bool cuts = event.key == Key{'x'};
    if ((cuts || event.key == Key{'c'}) && _editor.hasSelection() && !_isPassword) {
        input().setClipboardText(_editor.selectedText());
        if (cuts) _editor.eraseBackward();
    }
    if (event.key == Key{'v'}) _editor.insert(input().getClipboardText());
    if (event.key == Key{'a'}) _editor.selectAll();
    commitEdit();
}

// Keeps the caret's x on the new line. A move above the first line goes to the start of the text,
// one below the last to its end. Editor and layout positions match only without a composition,
// which onKey() ensures.
void EditBox::moveByLines(int lines, bool selects) {
    updateLayout();
    const engine::TextLayout& layout = _text->getLayout();
    const int line = static_cast<int>(layout.lineOf(_editor.caret())) + lines;
    if (line < 0) return _editor.moveTo(0, selects);
    if (line >= countOf(layout.lines)) return _editor.moveTo(layout.characters.size(), selects);
    _editor.moveTo(layout.caretAt(line, layout.x.at(_editor.caret())), selects);
}

void EditBox::moveWithinLine(float distance, bool selects) {
    updateLayout();
    const engine::TextLayout& layout = _text->getLayout();
    const std::size_t line = layout.lineOf(_editor.caret());
    // An unbounded distance is cut to a point just past the widest line, so caretAt() gets an
    // ordinary coordinate.
    _editor.moveTo(layout.caretAt(line, std::min(distance, layout.size.width + layout.lineHeight)), selects);
}

// Runs after caret moves too: the layout is requested even if the text stays the same, as the
// scroll must follow the caret. Resetting the blink keeps the caret visible while the player
// works.
void EditBox::commitEdit() {
    _blinkSeconds = 0;
    requestLayout();
    setText(_editor.text());
}

}  // namespace zel
