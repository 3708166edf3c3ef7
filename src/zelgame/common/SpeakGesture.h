// Press to talk: holding a speak button records, sliding away shows that letting go cancels, letting go sends.
#pragma once

#include <functional>

#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"

namespace zel {
class Widget;
}  // namespace zel

class SpeakGesture : public Owner {
public:
    /// A touch this far from where it began turns the recording hint to its cancel look.
    static constexpr float CANCEL_DISTANCE = 30;

    /// `start` begins the recording, and is false when it was refused; that touch then does nothing more.
    SpeakGesture(Ptr<zel::Widget> button, std::function<bool()> start);

    bool isRecording() const { return _isRecording; }

private:
    std::function<bool()> _start;
    bool _isRecording = false;
};
