// The hold-to-talk buttons of the world, guild and team channels. A button's state is its channel.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "layout/Hudbottommiddle.h"
#include "zelgame/hud/view/HudPart.h"

class BaseView;
class SpeakGesture;

class VoiceButtons : public HudPart {
public:
    enum State : int { WORLD, GUILD, TEAM };

    VoiceButtons(BaseView& view, const layout::Hudbottommiddle::ConMsg& ui);
    ~VoiceButtons();

    /// Tells the player why not.
    static bool CheckVoice(int state);
    /// Expanded, all three show; otherwise one, with a chooser.
    void setExpanded(bool isExpanded);

private:
    void bindRecording(Ptr<zel::StatePicture> button);
    std::array<int, 2> otherStates() const;
    void refresh();
    void openChooser();
    void choose(int state);
    void refreshChooserTint();

    BaseView& _view;
    const layout::Hudbottommiddle::ConMsg& _ui;
    int _voiceType = WORLD;
    std::vector<std::unique_ptr<SpeakGesture>> _gestures;
};
