// A node that plays the animations of a set. Frames are drawn round its position; it has no size of its own.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Signal.h"
#include "platform/engine/animation/AnimationSet.h"
#include "platform/engine/scene/Node.h"

namespace engine {

class AnimationNode : public Node {
public:
    static constexpr double DEFAULT_FRAME_DELAY = 0.1;

    /// Stops, and shows the first frame of that animation of the set once it is there.
    void switchTo(Shared<AnimationSet> set, int startIndex = 0);
    /// Switches to all frames of one ".csprite" file as animation 0. "", or a file that cannot be read, shows nothing.
    void setFile(const std::string& path);
    const Shared<AnimationSet>& getAnimationSet() const { return _set; }
    int getAnimationIndex() const { return _index; }
    /// Empty while the set is loading or lacks the animation.
    Ptr<AnimationData> getCurrentAnimationData() const;

    /// Starts from the first frame, once the set has loaded. A single play stays on its last frame and calls `onEnd`.
    /// It does so too when the load fails or the set lacks the index, so that nobody waits for ever.
    void play(int index = 0, bool repeats = true, Callback<> onEnd = {});
    /// Stays on the present frame and forgets the end callback.
    void stop();
    void pause() { _isPaused = true; }
    void resume() { _isPaused = false; }
    bool isPlaying() const { return isUpdateEnabled() && !_isPaused; }
    /// Within the animation, counted from 1; 0 when nothing is shown.
    int getFrameNumber() const;

    /// Seconds a frame for this node alone, in place of the animation's own.
    void setFrameDelay(std::optional<double> seconds) { _frameDelay = seconds; }
    void setTimeScale(double scale) { _timeScale = scale > 0 ? scale : 0; }
    /// Mirrors the picture about the node's position, and not the children.
    void setFlippedX(bool flipped) { _isFlippedX = flipped; }
    bool isFlippedX() const { return _isFlippedX; }

    /// After each pass, repeating or not. A listener that pauses or stops keeps the last frame on show.
    Signal<> passEnded;

protected:
    void update(double seconds) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void finish();

    Shared<AnimationSet> _set;
    int _index = 0;
    /// The set's animation of that index, once it has one. A set only ever adds animations, so this holds while the
    /// set is kept, and saves a search of the set twice a frame.
    mutable Ptr<AnimationData> _data;
    /// Frames played in this pass, with the share of the present one.
    double _progress = 0;
    std::optional<double> _frameDelay;
    double _timeScale = 1;
    Callback<> _onEnd;
    bool _repeats = false;
    bool _isPaused = false;
    bool _isFlippedX = false;
};

}  // namespace engine
