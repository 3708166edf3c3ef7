// The controller of the seven-day celebration of a new server: its windows, its claims and the server's progress.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "core/mvc/BaseController.h"
#include "protocol/ProtocolType.h"

class SevenDaysCelebrateModel;
struct SC_QTSD_ACHIEVE_LIST;
struct SC_UPDATE_QTSD_ACHIEVE_LIST;
struct SC_QTSD_BOX;
struct SC_GET_QTSD_ACHI_AWARD;
struct SC_GET_QTSD_BOX_AWARD;

/// What the main window opens on; each part may be left out.
struct SevenDaysCelebrateArgs {
    std::optional<int> day{};
    /// The list jumps to the first row that awards this item.
    std::optional<int> tid{};
    /// The rank type whose awards the guide points at.
    std::optional<int> lookType{};
};

/// A day that has not come yet, as the preview shows it.
struct CelebrationPreviewArgs {
    int dayIdx = 0;
    int displayType = 0;
    int show = 0;
    std::vector<RewardRecord> awardData;
    /// A picture name, or the award's name as words where `awardNameIsText`.
    std::string awardNameUrl;
    bool awardNameIsText = false;
    int itemId = 0;
    std::string effectImgUrl;
};

/// A row with several get-way links and their names, in the same order.
struct CelebrationLinkRow {
    std::string connect;
    std::string getdes;
};

class SevenDaysCelebrateController : public Controller<SevenDaysCelebrateController, SevenDaysCelebrateModel> {
public:
    SevenDaysCelebrateController();

    void backLogin() override;

    void openSevenDaysCelebrateView(const SevenDaysCelebrateArgs& args = {});
    void openSevenDaycelebrationPreview(const CelebrationPreviewArgs& args);
    void openSevenDaysCelebrateLinkWayView(const CelebrationLinkRow& row);
    /// `kind` 1 an achievement, 2 a box.
    void openSevenDaysCelebrateAwardView(int kind, int awardId);
    bool isSevenDaysCelebrateOpen() const;

    void reqGetAchiAward(int type, int id);
    void reqGetBoxAward(int boxId);

    void onSCQtsdAchieveList(const SC_QTSD_ACHIEVE_LIST& packet);
    void onSCUpdateQtsdAchieveList(const SC_UPDATE_QTSD_ACHIEVE_LIST& packet);
    void onSCQtsdBox(const SC_QTSD_BOX& packet);
    void onSCGetQtsdAchiAward(const SC_GET_QTSD_ACHI_AWARD& packet);
    void onSCGetQtsdBoxAward(const SC_GET_QTSD_BOX_AWARD& packet);

private:
    void addAllGlobalEventHandler() override;
    void onSystemReset();
    /// The HUD hears of the end when it comes, as it hears of every other change.
    void watchTheEnd();

    TimerId _endWatch = 0;
};
