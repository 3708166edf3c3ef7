// The controller of the destiny gift box.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

struct SC_NINE_DAY_TREASURE_PANEL;
struct SC_NINE_DAY_TREASURE_LOG;
struct SC_NINE_DAY_TREASURE;
struct SC_NINE_DAY_TREASURE_FINISH;
struct SC_DESTINY_BOX_DRAW_LOG;
struct SC_DESTINY_BOX_DRAW;
struct SC_DESTINY_BOX_PANEL;
struct SC_DESTINY_BOX_FINISH;
class DestinyGiftBoxModel;

class DestinyGiftBoxController : public Controller<DestinyGiftBoxController, DestinyGiftBoxModel> {
public:
    void onSCNineDayTreasurePanel(const SC_NINE_DAY_TREASURE_PANEL&) { notYetBuilt(); }
    void onSCNineDayTreasureLog(const SC_NINE_DAY_TREASURE_LOG&) { notYetBuilt(); }
    void onSCNineDayTreasure(const SC_NINE_DAY_TREASURE&) { notYetBuilt(); }
    void onSCNineDayTreasureFinish(const SC_NINE_DAY_TREASURE_FINISH&) { notYetBuilt(); }
    void onSCDestinyBoxDrawLog(const SC_DESTINY_BOX_DRAW_LOG&) { notYetBuilt(); }
    void onSCDestinyBoxDraw(const SC_DESTINY_BOX_DRAW&) { notYetBuilt(); }
    void onSCDestinyBoxPanel(const SC_DESTINY_BOX_PANEL&) { notYetBuilt(); }
    void onSCDestinyBoxFinish(const SC_DESTINY_BOX_FINISH&) { notYetBuilt(); }
    void openView() { notYetBuilt(); }
    void openNineDayTreasurePanel() { notYetBuilt(); }
    bool isOpenOnXFXY() const { return notYetBuilt(false); }
    bool isFunctionOpen() const { return notYetBuilt(false); }
    bool isShowNineDayTreasureRed() const { return notYetBuilt(false); }
};
