// The dig window's two small windows: the help popup, with the mates' chests to help or the history of helps, and the
// award preview of a chest's quality.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/GuildDigChestPopup.h"
#include "layout/GuildDigChestTips.h"
#include "protocol/GuildProtocol.h"
#include "zelgame/common/ServerCountdown.h"

namespace zel {
struct ItemEvent;
}

class GuildDigChestPopupView : public View<layout::GuildDigChestPopup> {
public:
    using View::View;

    static constexpr int HELPED_LIST = 1;
    static constexpr int HELP_LIST = 2;

    void active(int mode = HELP_LIST);
    void deactive() override { _helpCooldown.stop(); }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void drawHelpList();
    void refreshBottomInfo();
    void drawHelpedList();
    void onHelpingRowAdd(const zel::ItemEvent& event);
    void onHelpedRowAdd(const zel::ItemEvent& event);
    void helpOpenBox(const std::string& ownerId, std::int64_t boxId);
    void finishNow();
    void toggleOwnOnly();
    void closePopup();
    void setTitle(const std::string& title);
    void setDigWindowDot(bool shown);

    std::vector<GuildHelpingBoxRecord> _helping;
    std::vector<GuildHelpedBoxRecord> _helped;
    ServerCountdown _helpCooldown{*this};
};

class GuildDigChestTipsView : public View<layout::GuildDigChestTips> {
public:
    using View::View;

    /// Without an award index, every award the quality may give; with one, that award for owner and helper.
    void active(int quality, std::optional<int> awardIndex = {});

private:
    void bindAllEvents() override;
    void showAll(int quality);
    void showOne(int quality, int awardIndex);
    template <class Panel>
    void showEffects(const Panel& panel, int quality);
};
