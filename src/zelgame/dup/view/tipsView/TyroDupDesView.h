// A story dungeon's chapter card: its name, its tale and what it pays, for a few seconds. Shown on entering the
// dungeon it holds the player and auto-battle until it goes; opened with a record it shows that dungeon and runs
// the record's action when it goes.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/StoryChapterNew.h"
#include "platform/base/Callback.h"
#include "protocol/ProtocolType.h"
#include "zelgame/common/CountedCountdown.h"

/// What a chapter card shows when it is opened for a dungeon other than the one entered.
struct ChapterCard {
    int dupid = 0;
    /// The awards themselves, or the id of their award row.
    std::variant<std::vector<RewardRecord>, int> award;
    Callback<> cb;
};

namespace zel {
struct ItemEvent;
}

class TyroDupDesView : public View<layout::StoryChapterNew> {
public:
    using View::View;

    void active(std::optional<ChapterCard> card = std::nullopt);
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void onAwardAdd(const zel::ItemEvent& event);

    std::optional<ChapterCard> _card;
    std::vector<RewardRecord> _awards;
    CountedCountdown _countdown{*this};
};
