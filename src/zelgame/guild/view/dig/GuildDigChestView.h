// The dig-chest window: the quality on offer and its refreshing, the day's digs and their cool-down, the player's
// chests as they open, and the calls to the guild for help.
#pragma once

#include <memory>
#include <vector>

#include "layout/GuildDigChest.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/guild/model/topics/GuildDigChest.h"

class GuildDigChestView : public UnFullScreenViewMaster<layout::GuildDigChest> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override;
    /// The digs left and their cool-down.
    void refreshGetBoxInfo();
    /// The answer to a refresh of the quality.
    void refreshBoxCallback(int code);
    /// For the help popup, which sets its dot.
    Ptr<zel::Widget> getGotoHelpButton() const { return _ui.btnGotoHelp.get(); }

private:
    using Row = layout::GuildDigChest::WtChestItem;

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onHide() override;

    void redrawAll();
    void refreshBoxShow();
    void refreshPlayerBox();
    void drawRow(const Row& row, const GuildBoxEntry& chest);
    void refreshDigDot();
    void refreshGotoHelpDot();
    bool isMuted();

    void onDig();
    void dig();
    void onClearCooldown();
    void onRefresh();
    void requestRefresh();
    void setAutoRefresh(bool ticked);
    void toggleTargetList();
    void closeTargetList();
    void placeUnderSelector();
    void chooseTarget(int quality);
    void startHelpPause();
    void drawHelpPause(std::int64_t secondsLeft);
    void openPreview(int quality, std::optional<int> awardIndex, bool asChild);

    bool _isFastPromt = false;
    int _targetBoxId = 5;
    bool _isDropDowm = false;
    int _shownEffect = 0;
    ServerCountdown _digCooldown{*this};
    ServerCountdown _helpPause{*this};
    /// The next step of automatic refreshing; dropped when the box is unticked or the window closes.
    Owner _autoStep;
    /// One step a second for each opening chest.
    std::vector<std::unique_ptr<ServerCountdown>> _rowSteps;
};
