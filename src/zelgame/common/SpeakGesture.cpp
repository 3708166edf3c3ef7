/*
 * Ties a recording to one touch of the button: the press starts it, moves change only the hint,
 * and letting go or leaving ends it. _isRecording links the handlers, so after a refused start the
 * later ones do nothing.
 */
#include "zelgame/common/SpeakGesture.h"

#include <utility>

#include "core/ChatVoiceUtil.h"
#include "platform/ui/Widget.h"

SpeakGesture::SpeakGesture(Ptr<zel::Widget> button, std::function<bool()> start) : _start(std::move(start)) {
    button->subscribeEvent(zel::TouchBegan, {this, [this] { _isRecording = _start(); }});
    button->subscribeEvent(zel::TouchMoved,
                           {this, [this](const zel::TouchEvent& touch) {
                                if (!_isRecording) return;
                                // Measured from where the touch began, so coming back within the
                                // distance brings the start hint back.
                                const bool isAway = touch.location.distance(touch.startLocation) >= CANCEL_DISTANCE;
                                ChatVoiceUtil::get().setRecordTipUI(isAway ? ChatVoiceUtil::RECORDUI_CANCEL
                                                                           : ChatVoiceUtil::RECORDUI_START);
                            }});
    button->subscribeEvent(zel::TouchEnded, {this, [this] {
                                                 // The flag is cleared in the same step as it is
                                                 // read, so one recording is not both sent and
                                                 // cancelled.
                                                 if (std::exchange(_isRecording, false))
                                                     ChatVoiceUtil::get().checkSendMsg();
                                             }});
    button->subscribeEvent(zel::TouchLeaved, {this, [this] {
                                                  if (std::exchange(_isRecording, false))
                                                      ChatVoiceUtil::get().cancelSendMsg();
                                              }});
}
