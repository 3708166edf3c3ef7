// The overlay shown while a speak button is held: three bars fill one after another, and a second look says that
// letting go now cancels the recording.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/VoiceChat.h"

class SocialityVoiceView : public View<layout::VoiceChat> {
public:
    using View::View;

    void active();
    void deactive() override;
    /// The cancel look, or the recording one.
    void setViewType(bool out);
    bool getIsOut() const { return _isOut; }
    int getCurTimeStep() const { return _curTimeStep; }

private:
    void showBars();

    bool _isOut = false;
    int _curTimeStep = 0;
    TimerId _recordTimerIndex = 0;
};
