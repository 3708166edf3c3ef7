// The destiny gift box and the nine-day treasure: their openers and open tests, their requests, and the replies that
// the bag hands on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "protocol/PropsProtocol.h"

struct SC_NINE_DAY_TREASURE_PANEL;
struct SC_NINE_DAY_TREASURE_LOG;
struct SC_NINE_DAY_TREASURE;
struct SC_NINE_DAY_TREASURE_FINISH;
struct SC_DESTINY_BOX_DRAW_LOG;
struct SC_DESTINY_BOX_DRAW;
struct SC_DESTINY_BOX_PANEL;
struct SC_DESTINY_BOX_FINISH;
class DestinyGiftBoxModel;

/// What the success window shows.
struct DrawSuccessArgs {
    std::string titleUrl;
    std::vector<DestinyBoxAwardEntry> awardDataList;
    /// The price of the same draw again.
    std::int64_t needGold = 0;
};

class DestinyGiftBoxController : public Controller<DestinyGiftBoxController, DestinyGiftBoxModel> {
public:
    DestinyGiftBoxController();
    void backLogin() override;

    void openView();
    void openNineDayTreasurePanel();
    /// The function is open and the activity's end time is still ahead.
    bool isOpenOnXFXY() const;
    bool isFunctionOpen() const;
    bool isShowNineDayTreasureRed() const;
    void openDestinyGiftSuccessView(const DrawSuccessArgs& args);
    void checkRed();

    void reqDestinyBoxDraw(int drawType);
    void reqDestinyBoxDrawLog(int logType);
    /// False when a nine-day draw is already in flight.
    bool reqNineDayTreasure(int drawType);
    void reqNineDayTreasureLog(int logType);

    void onSCNineDayTreasurePanel(const SC_NINE_DAY_TREASURE_PANEL& packet);
    void onSCNineDayTreasureLog(const SC_NINE_DAY_TREASURE_LOG& packet);
    void onSCNineDayTreasure(const SC_NINE_DAY_TREASURE& packet);
    void onSCNineDayTreasureFinish(const SC_NINE_DAY_TREASURE_FINISH& packet);
    void onSCDestinyBoxDrawLog(const SC_DESTINY_BOX_DRAW_LOG& packet);
    void onSCDestinyBoxDraw(const SC_DESTINY_BOX_DRAW& packet);
    void onSCDestinyBoxPanel(const SC_DESTINY_BOX_PANEL& packet);
    void onSCDestinyBoxFinish(const SC_DESTINY_BOX_FINISH& packet);

private:
    /// A draw without its reply frees its window.
    void freeDestinyDraw();
    bool isRunning(int functionId, std::int64_t endTime, bool tellsWhy) const;
};
