// The tip service's texts that show for a moment and take no touches: messages, gains and counters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/Ptr.h"
#include "zelgame/tip/model/constData/TipDefine.h"

namespace zel {
class TextWidget;
}

/// A message's text is markup.
class TipMessages {
public:
    /// These two are dropped while the loading screen shows.
    void showMsgOnNode(const std::string& text);
    void showMsgAndPropTip(const std::string& text, std::optional<int> itemTid);
    /// The text, the item's name in its colour, "*" and the count.
    void showGetMsgByCount(const std::string& text, std::optional<int> itemTid, std::optional<std::int64_t> count);
    /// At once, outside the queue.
    void showRickLabel(const std::string& text);
    /// Takes back a message of this text that waits or still shows, once what it says no longer holds.
    void withdrawMsg(const std::string& text);

    void showBottomRight(std::int64_t value, TipDefine::BottomRightType kind);

    /// Counts up to the value in the label, or without one in a window of its own.
    void starFightChange(std::int64_t value, Ptr<zel::TextWidget> label = {}, double seconds = 1);
    void stopFightChange();
    /// Counts down towards a server time, from 10 at the most.
    void showFightCountDown(std::int64_t endTime);
};
