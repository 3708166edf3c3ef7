/*
 * Plays one animation file through a child node made in the constructor, and keeps the file name,
 * frame delay and loop flag beside it. Setting a non-empty file starts playback at once with the
 * loop flag as it stands then, so that flag has to be set first. The node's end-of-pass signal
 * comes back out as a widget event.
 */
#include "platform/ui/SpriteWidget.h"

#include "platform/base/FileSystem.h"
#include "platform/engine/animation/AnimationNode.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/format/Attributes.h"

namespace zel {

SpriteWidget::SpriteWidget() : _node(add<engine::AnimationNode>()) {
    _node->passEnded.connect({_node.get(), [this] { raise(AnimPlayOnce); }});
}

void SpriteWidget::setSpriteFile(const std::string& path) {
    _file = path;
    _node->setFile(path);
    if (!path.empty()) play();
}

void SpriteWidget::setFrameDelay(double seconds) {
    _frameDelay = seconds;
    _node->setFrameDelay(seconds);
}

void SpriteWidget::play(Callback<> onEnd) {
    _node->resume();
    _node->play(0, _loops, std::move(onEnd));
}

void SpriteWidget::stop() {
    _node->stop();
}

void SpriteWidget::pause() {
    _node->pause();
}

void SpriteWidget::resume() {
    _node->resume();
}

bool SpriteWidget::isPlaying() const {
    return _node->isPlaying();
}

void SpriteWidget::applyAttributes(const Attributes& attributes) {
    Widget::applyAttributes(attributes);
    // Read before the file, since `setSpriteFile` calls `play`, which hands `_loops` to the node.
    attributes.read("loop", _loops);
    if (attributes.has("frameDelay")) setFrameDelay(attributes.number("frameDelay"));
    if (attributes.has("file")) setSpriteFile(attributes.text("file"));
}

void SpriteWidget::copyState(const Widget& source) {
    Widget::copyState(source);
    const auto& sprite = static_cast<const SpriteWidget&>(source);
    _loops = sprite._loops;
    if (sprite._frameDelay) setFrameDelay(*sprite._frameDelay);
    // A clone has already taken its file from the attributes, so an equal name is not started a
    // second time.
    if (sprite._file != _file) setSpriteFile(sprite._file);
}

void SpriteWidget::arrangeContent() {
    _node->setPosition(getContentSize().center());
    Widget::arrangeContent();
}

void SpriteWidget::findFaults(std::vector<std::string>& faults) {
    Widget::findFaults(faults);
    if (!_file.empty() && !engine::Director::get().files().isFileExist(_file)) {
        faults.push_back("the animation \"" + _file + "\" is missing");
    }
}

}  // namespace zel
