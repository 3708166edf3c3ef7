// A field that the player types into: one line or several, with caret, selection, clipboard and input method.
#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/edit/TextEditor.h"

namespace engine {
struct KeyEvent;
}

namespace zel {

/// Raises "TextChanged" for every change, and "Submitted" for the return key in a single line.
class EditBox : public Label {
public:
    static constexpr std::string_view TYPE = "EditBox";

    EditBox();

    /// Shown while it is empty.
    void setPlaceholder(std::string text);
    const std::string& getPlaceholder() const;
    /// In characters; 0 for no limit. It holds for `setText` too.
    void setMaxLength(int characters);
    /// Shows dots, and keeps the text off the clipboard.
    void setPasswordEnabled(bool password);
    /// It still raises "Clicked", such as for a number pad to open.
    void setReadOnly(bool readOnly);

    void focus();
    void blur();
    bool hasFocus() const { return _hasFocus; }
    /// Where its text is drawn, in its own space: wider than the box for a long line, moved so that the caret is in
    /// view. Laid out as of the last frame.
    Rect getTextFrame() const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void findFaults(std::vector<std::string>& faults) override { Widget::findFaults(faults); }

protected:
    std::string acceptText(std::string text) override;
    void showText() override { requestLayout(); }
    void applyAttributes(const Attributes& attributes) override;
    void copyState(const Widget& source) override;
    Size measureContent(float maxWidth) override;
    void arrangeContent() override;
    void onClick() override { focus(); }
    void onExit() override;
    void onDestroy() override;
    void update(double seconds) override;
    const Picture& getShownBackground() const override;
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    // Keys and typed text.
    void onTyped(std::string_view text);
    void onComposed(std::string_view text, int caret);
    void onKey(const engine::KeyEvent& event);
    void onShortcut(const engine::KeyEvent& event);
    void onFocusLost();
    void moveByLines(int lines, bool selects);
    void moveWithinLine(float distance, bool selects);
    void commitEdit();

    // The display.
    std::u32string getShownCharacters() const;
    std::size_t getShownCaret() const { return _editor.caret() + _compositionCaret; }
    /// In the box's own space, of no width.
    Rect getCaretFrame(std::size_t caret) const;
    std::size_t caretAt(Vec2 windowPoint);
    void placeText();
    std::vector<Rect> framesBetween(std::size_t begin, std::size_t end) const;

    TextEditor _editor;
    /// The input method's unfinished text, shown at the caret.
    std::u32string _composition;
    std::size_t _compositionCaret = 0;
    Shared<engine::TextNode> _text;
    Shared<engine::TextNode> _placeholder;
    Picture _focusBackground;
    ColourValue _caretColor;
    /// How far the text is moved left and up to keep the caret in view: one line keeps it there with or without the
    /// focus, so that the end of a long text stays in sight after the box is left; several lines show their top
    /// without it.
    Vec2 _scroll;
    double _blinkSeconds = 0;
    Connection _touchWatch;
    bool _hasFocus = false;
    bool _isPassword = false;
    bool _isReadOnly = false;
};

}  // namespace zel
