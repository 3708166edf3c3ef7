// Hands touches to nodes, front to back, and keys and text to their listeners. The window feeds it; so do tests.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/engine/input/InputEvents.h"

namespace engine {

class Director;
class Node;

class Input {
public:
    explicit Input(Director& director) : _director(director) {}

    /// Every touch, before any node sees it.
    Signal<const Touch&> onTouchBegan;
    Signal<const KeyEvent&> onKey;
    Signal<Vec2> onMouseMoved;

    /// The visible, touch-enabled nodes that are hit at a point, the frontmost first.
    std::vector<Weak<Node>> nodesAt(Vec2 location) const;
    /// Gives a touch to one node alone, as a list does once a press has become a drag. Its other holders are cancelled.
    void captureTouch(int id, Node& node);
    void cancelAllTouches();
    bool isKeyDown(Key key) const { return _keysDown.contains(key); }
    /// Reports every held key as released, for when the window can no longer hear of it.
    void releaseAllKeys();

    /// Lasts until stopped or until the owner of the listener's `text` has gone. The input method shows its
    /// candidates beside the window-space `area`.
    void startTextInput(TextInputListener listener, const Rect& area);
    void setTextInputArea(const Rect& area) { _textArea = area; }
    const Rect& getTextInputArea() const { return _textArea; }
    void stopTextInput();
    bool isTextInputActive() const { return static_cast<bool>(_textListener.text); }

    std::string getClipboardText() const;
    void setClipboardText(const std::string& text);

    // What the devices report.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    void mouseMoved(Vec2 location);
    void wheelTurned(const Wheel& wheel);
    void keyChanged(const KeyEvent& event);
    void textTyped(std::string_view text);
    void textComposed(std::string_view text, int caret);

private:
    struct ActiveTouch {
        Touch touch;
        std::vector<Weak<Node>> holders{};
        bool isCaptured = false;
    };

    Director& _director;
    std::map<int, ActiveTouch> _touches;
    std::set<Key> _keysDown;
    TextInputListener _textListener;
    Rect _textArea;
    std::string _clipboard;
    bool _isComposing = false;
};

}  // namespace engine
