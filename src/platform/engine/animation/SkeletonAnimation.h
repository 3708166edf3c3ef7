// Decorative animation by name, as behind the login screen. It is drawn from frames that were rendered beforehand.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/scene/Node.h"

namespace engine {

class AnimationNode;
class AnimationSet;

/// Shows nothing until an animation is set. Its picture is in no cache and goes with the node.
class SkeletonAnimation : public Node {
public:
    struct State {
        std::string name;
        bool loops = false;
        /// Seconds since it began, through all passes.
        double time = 0;
        double duration = 0;

        bool isComplete() const { return time >= duration; }
    };

    /// The JSON file names the animations; the atlas file holds their frames, in the ".csprite" format.
    SkeletonAnimation(const std::string& jsonPath, const std::string& atlasPath, float scale = 1);

    /// Whole frames cannot be mixed, so all tracks are one. An unknown name changes nothing.
    void setAnimation(int track, const std::string& name, bool loops);
    /// Follows the present animation once that is complete and the delay has passed.
    void addAnimation(int track, const std::string& name, bool loops, double delay = 0);
    /// Stays on the present frame.
    void clearTracks();
    /// From now on plays "<skin>/<name>" where the file has such an animation.
    void setSkin(std::string skin) { _skin = std::move(skin); }
    /// Empty when no animation is set. Its time may be set back to count a new pass.
    Ptr<State> getState() { return _state ? &*_state : nullptr; }

protected:
    void update(double seconds) override;

private:
    struct Queued {
        std::string name;
        bool loops;
        double delay;
    };

    void load(const std::string& jsonPath, const std::string& atlasPath);
    bool start(const std::string& name, bool loops);

    Ptr<AnimationNode> _frames;
    std::map<std::string, Shared<AnimationSet>> _animations;
    std::string _skin;
    std::optional<State> _state;
    std::deque<Queued> _queue;
};

}  // namespace engine
