// The rows of a chat list, which the chat window and the private chat page share: a list keeps at most 21 and reuses
// its oldest, and each row is a time, a player's line with its head, bubble and voice bar, or a system line.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>

#include "layout/ChatRow.h"
#include "platform/base/Owner.h"
#include "zelgame/sociality/model/vo/ChatVo.h"

namespace zel {
class ListView;
}

/// The row's state in its template.
enum class RowKind { Time = 0, Other = 1, Own = 2, System = 3, Mixed = 4 };

/// What each page adds to a voice bubble around the recognised words and the bar, beside what both pages add.
struct BubbleSizes {
    float voiceShownWidth = 20;
    float voiceShownOtherWidth = 35;
    float voiceShownOwnWidth = 5;
    float voiceShownOtherHeight = 0;
    float voiceHiddenOtherWidth = 0;
    /// A time row is this much higher than its label.
    float timeRowPadding = 10;
    /// The voice bar's red dot marks a line not yet heard, rather than any other player's line.
    bool isVoiceDotUnread = false;
};

class MessageRows : public Owner {
public:
    /// More than this many rows make the oldest come back as the newest.
    static constexpr int MOST_ROWS = 21;
    /// Two lines this far apart are parted by a time row.
    static constexpr std::int64_t TIME_ROW_GAP = 300;

    struct Hooks {
        /// A click on the head of a player's line.
        std::function<void(const ChatVo&)> onHead;
        /// A click on a voice bar.
        std::function<void(Ptr<zel::Widget> bar, const ChatVo&)> onVoice;
    };

    /// Where a run of lines starts to leave rows in a list that is emptied before them.
    struct KeptLines {
        /// Every line before it only makes rows that later lines reuse.
        std::size_t first = 0;
        /// The last time row's time for the line there: from it on, adding the lines leaves the rows and the time
        /// that adding all of them would.
        std::int64_t lastTime = 0;
    };

    MessageRows(layout::ChatRow pattern, BubbleSizes sizes, Hooks hooks);

    /// For lines received at these times, `lastTime` being the time of the last time row before them.
    static KeptLines keptLinesOf(std::span<const std::int64_t> receiveTimes, std::int64_t lastTime);

    /// A time row when the line comes long enough after the last one; `lastTime` keeps the last.
    void addTimeRowIfDue(Ptr<zel::ListView> list, std::int64_t receiveTime, std::int64_t& lastTime);
    void addSystemRow(Ptr<zel::ListView> list, const ChatVo& record);
    void addMessageRow(Ptr<zel::ListView> list, const ChatVo& record, RowKind kind);
    /// Lays the row out again with the record, after a click has changed it.
    void relayout(Ptr<zel::Widget> row, const ChatVo& record);

    void showPlayVoice(Ptr<zel::Widget> bar);
    void showStopVoice(Ptr<zel::Widget> bar);
    /// The voice bar of the first row of that kind whose line holds the voice.
    Ptr<zel::Widget> findVoiceBar(Ptr<zel::ListView> list, const std::string& voiceId, RowKind kind) const;
    Ptr<const ChatVo> recordOf(Ptr<const zel::Widget> row) const;
    /// Empties the list, and forgets its rows.
    void forget(Ptr<zel::ListView> list);

    /// The chat_bubble row of a line: its own, or the default of its kind; the default also for an unknown id.
    static int bubbleRowOf(const ChatVo& record, RowKind kind);

private:
    layout::ChatRow takeRow(Ptr<zel::ListView> list, RowKind kind);
    void setBubbleStyle(const layout::ChatRow& row, const ChatVo& record, RowKind kind);
    void layoutBubble(const layout::ChatRow& row, const ChatVo& record, RowKind kind);
    void fillHead(const layout::ChatRow& row, const ChatVo& record, RowKind kind);
    void bindLinks(Ptr<zel::Widget> text, Ptr<zel::Widget> row);

    layout::ChatRow _pattern;
    BubbleSizes _sizes;
    Hooks _hooks;
    std::unordered_map<const zel::Widget*, ChatVo> _records;
    std::unordered_map<const zel::Widget*, RowKind> _kinds;
};
