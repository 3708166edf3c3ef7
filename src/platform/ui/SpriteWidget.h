// Plays a frame animation round its centre, and raises "AnimPlayOnce" after each pass.
#pragma once

#include "platform/ui/Widget.h"

namespace engine {
class AnimationNode;
}

namespace zel {

class SpriteWidget : public Widget {
public:
    static constexpr std::string_view TYPE = "SpriteWidget";

    SpriteWidget();

    /// A ".csprite" file, which starts to play; "" shows nothing.
    void setSpriteFile(const std::string& path);
    const std::string& getSpriteFile() const { return _file; }
    /// Seconds a frame.
    void setFrameDelay(double seconds);
    /// On at first. It counts from the next `play`.
    void setLooping(bool loops) { _loops = loops; }

    /// From the first frame. Without looping, `onEnd` follows the one pass, even when the file cannot be read.
    void play(Callback<> onEnd = {});
    /// These two stay on the present frame.
    void stop();
    void pause();
    void resume();
    bool isPlaying() const;
    engine::AnimationNode& getAnimation() { return *_node; }

    void findFaults(std::vector<std::string>& faults) override;

protected:
    void applyAttributes(const Attributes& attributes) override;
    void copyState(const Widget& source) override;
    void arrangeContent() override;

private:
    Ptr<engine::AnimationNode> _node;
    std::string _file;
    std::optional<double> _frameDelay;
    bool _loops = true;
};

}  // namespace zel
