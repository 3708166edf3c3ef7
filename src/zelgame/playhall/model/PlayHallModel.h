// The day's schedule that the whole game consults: the live state of every hall activity, the current and the next
// one for the HUD's notice bar, today's list, and the marks of what the player has seen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/Ptr.h"
#include "protocol/PlayHallProtocol.h"
#include "schema/activity_all.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/HallMarks.h"
#include "zelgame/playhall/model/HallSchedule.h"

/// What the HUD's notice bar shows of an activity.
struct ActivityNoticeData {
    int id = 0;
    int state = -1;
    std::string name{};
    std::string icon{};
    /// While announced: when it opens.
    std::int64_t openTimestamp = 0;
    /// While running: when it ends.
    std::int64_t endTimestamp = 0;
    /// For the next activity: the row's text on when it opens.
    std::string openStr{};
};

/// One row of the hall's daily page.
struct DailyActivityItem {
    /// The row's state switch.
    enum State { NotYet = 0, Done = 1, Over = 2, CanGo = 3 };

    int id = 0;
    std::string name{};
    std::string icon{};
    std::string progressStr{};
    int type = 0;
    bool lvEnough = false;
    bool isRed = false;
    int state = NotYet;
    /// Shown in the state `NotYet`.
    std::string strContent{};
    bool isDoubleAward = false;

    bool operator==(const DailyActivityItem&) const = default;
};

/// The daily page's panel on the selected row.
struct DailyRightInfo {
    std::string name{};
    std::string needLvStr{};
    std::string timeStr{};
    std::vector<ActivityAward> awards{};
    std::string desc{};
};

/// One card of the hall's battlefield page; id 0 is the empty place.
struct BattleFieldCard {
    /// The card's state picture.
    enum State { Signed = 0, Ongoing = 1, CanSign = 2, NotRunning = 3 };

    int id = 0;
    std::string name{};
    int nameImgState = 0;
    std::string img{};
    std::string openTimeDesc{};
    std::int64_t openTimestamp = 0;
    std::string signTimeDesc{};
    bool isOngoing = false;
    bool isCanSign = false;
    bool isRed = false;
    int activityState = NotRunning;
};

class PlayHallModel : public BaseModel {
public:
    /// Applies `SC_ACTIVITY_DATA`; gives the new current activity when it changed.
    std::optional<HallActivityNotice> updateActivityInfoInPlayHall(const std::vector<HallActivityInfo>& list);
    void updateTimeTableList(std::vector<int> ids);
    void reset();

    const HallActivityInfo& getActivityInfoById(int id, std::optional<int> tab = std::nullopt) const {
        return _schedule.record(id, tab);
    }
    bool checkIsActivityIng(int id) const;
    bool checkIsActivityEnd(int id) const;
    bool checkIsActivityNoStart(int id) const;
    /// Some announced or running activity of that daily kind is running.
    bool checkIsActivityIngByType(int dailyType) const;
    bool checkIsLevelNoEnough(int id) const;
    bool isOpenAllDay(int id) const;
    /// Held today by its weekdays, or running.
    bool isHaveTheActivityToday(int id) const;
    std::int64_t getOpenTimestamp(int id) const { return _schedule.openTimestamp(id); }
    std::int64_t getEndTimestamp(int id) const { return _schedule.endTimestamp(id); }
    bool getIsTodayOpenByActivityID(int id) const { return _schedule.isToday(id); }
    const std::vector<int>& getTimeTableList() const { return _schedule.todayList(); }
    const HallActivityNotice& getCurActivityData() const { return _schedule.current(); }
    std::optional<std::pair<int, int>> getSecondActivity() const;
    std::optional<ActivityNoticeData> getCurActivityNoticeNeededData() const;
    std::optional<ActivityNoticeData> getNextActivityNoticeNeededData() const;

    /// The red dot of the hall's HUD button: some open tab has one.
    bool isRedOnFunc() const;
    void setAlreadyShowedANV(int id) { _marks.setNoticeShown(id); }
    bool isAlreadyShowANV(int id) const { return _marks.isNoticeShown(id); }
    void setBattleFieldEnteredFlag(int id, int stage) { _marks.setLookedAt(id, stage, true); }
    void resetBattleFieldEnteredFlag(int id, int stage) { _marks.setLookedAt(id, stage, false); }
    bool isBattleFieldEntered(int id, int stage) const { return _marks.isLookedAt(id, stage); }

    // The daily page.
    /// One row a daily kind, sorted by id.
    std::vector<DailyActivityItem> getDailyNeededDatas();
    DailyActivityItem getActivityItemInfoInDailyById(int id);
    std::string getActivityProgressStr(int id, int type);
    std::string getActivityOpenLvStr(int id) const;
    DailyRightInfo getActivityRightInfoInDaily(int id) const;
    bool checkIsHaveAwardInJHB() const;
    bool checkIsHaveAwardInLSZL() const { return false; }
    bool checkIsRedInConvoy() const;
    bool checkIsRedOnTabRiChang() const;

    // The battlefield page.
    /// Running first, then those open for sign-up, then by opening time; an empty card fills up to the places.
    std::vector<BattleFieldCard> getBattleFieldNeedDatas() const;
    bool getPeakCompetitionRedDotState() const;
    bool checkIsRedOnTabBattleField() const;

    // The row's fields.
    Ptr<const ActivityAllRow> getActivityConfig(int id) const;
    int getTabIndexById(int id) const;
    std::string getActivityName(int id) const;
    /// The escort's common name for either of its slots.
    std::string getActivityName2(int id) const;
    std::string getActivityIcon(int id) const;
    int getActivityIconId(int id) const;
    int getActivityOpenLv(int id) const;
    std::string getActivityTimeStr(int id) const;
    std::string getOpenTips(int id) const;
    std::vector<ActivityAward> getActivityAwards(int id) const;
    std::string getActivityDesc(int id) const;
    std::string getActiivtyNoticeDesc(int id) const;
    int getActivityDailyType(int id) const;
    int getActivityTotalTimes(int id) const;
    std::string getActivityOpenAudio(int id) const;
    int getActivityOpenShowedSortId(int id) const;

private:
    ActivityNoticeData noticeDataOf(int id) const;
    int pickOfDailyGroup(const std::vector<int>& ids) const;
    int pickOfEscorts(const std::vector<int>& ids) const;
    void fillDailyState(DailyActivityItem& item, const HallActivityInfo& info) const;
    /// The card as its activity's state makes it, before function locks.
    BattleFieldCard battleFieldCardOf(const ActivityAllRow& row) const;
    bool isCardLocked(int id) const;

    HallSchedule _schedule;
    HallMarks _marks;
};

/// The icon file of an activity's icon number.
std::string playHallIconPath(int iconId);
