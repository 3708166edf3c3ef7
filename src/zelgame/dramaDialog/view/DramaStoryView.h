// The full-screen story page: a background, sometimes animated, that changes with each line, and a typing line.
#pragma once

#include <string>
#include <vector>

#include "layout/StoryTalk.h"
#include "zelgame/dramaDialog/view/DramaBaseView.h"

namespace engine {
class Node;
}

class DramaStoryView : public DramaBaseView {
public:
    explicit DramaStoryView(const ViewContext& context) : DramaBaseView(context, layout::StoryTalk::FILENAME) {}

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void onSetDialogStart(Ptr<const DramaDialogVo> line) override;
    void onSetDialogAnimate(int visibleCharacters) override;
    int getCharacterCount() const override;
    double getTextTickTime() const override { return 0.1; }
    // True from the start of `changeBackground` until the last step of its cover sequence.
    bool isClickBlocked() const override { return _isChangingBackground; }

    void changeBackground(const std::string& name);
    // Called by the cover sequence of `changeBackground` when the screen is black, not directly.
    void replaceBackground(const std::string& name);
    void removeAnimation();

    const layout::StoryTalk _ui{getRootWidget()};
    // Grows by one path per replaced background, repeats included, and is emptied by `active` and
    // `deactive`.
    std::vector<std::string> _loadedPictures;
    // Null while the current background has no skeleton.
    Weak<engine::Node> _animation;
    bool _isChangingBackground = false;
};
