/*
 * Prepares the texts, rows and item cells that several escort windows share. It keeps no state:
 * each call reads the config tables, the play hall's model or the escort controller afresh, so a
 * window has to call again to show a change.
 */
#include "zelgame/convoy/view/ConvoyLooks.h"

#include <array>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/ui/Label.h"
#include "schema/activity_all.h"
#include "schema/convoy_refresh_config.h"
#include "schema/item_data.h"
#include "texts/convoy.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/model/constData/ConvoyConst.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/props/PropsController.h"

namespace ConvoyLooks {
namespace {

constexpr std::string_view TIMES_JOINER = "#";
constexpr std::string_view SHOWN_JOINER = " - ";

// Turns the table's "10:00#11:00" into "10:00 - 11:00". Only the first joiner is replaced, a time
// without one is returned unchanged, and an unknown activity gives an empty text.
std::string periodOf(int activityId) {
    const auto row = conf(table::activity_all).find(activityId);
    if (!row) return {};
    const std::string& times = row->open_time;
    const auto at = times.find(TIMES_JOINER);
    if (at == std::string::npos) return times;
    return times.substr(0, at) + std::string(SHOWN_JOINER) + times.substr(at + TIMES_JOINER.size());
}

}  // namespace

std::array<std::string, 2> doubleAwardTimes() {
    return {periodOf(ConvoyConst::ActivityID::Early), periodOf(ConvoyConst::ActivityID::Late)};
}

bool isDoubleAwardTime() {
    const PlayHallModel& hall = PlayHallController::getModel();
    return hall.checkIsActivityIng(ConvoyConst::ActivityID::Early) ||
           hall.checkIsActivityIng(ConvoyConst::ActivityID::Late);
}

std::string timesLeftText() {
    const int left = ConvoyController::get().getConvoyTimesLeft();
    // Zero has a text of its own, so the usual one is never shown with 0.
    return left == 0 ? lang(text::EscortsUsedUp, 0) : lang(text::EscortsLeftToday, left);
}

Ptr<const ConvoyRefreshRow> levelRow(int escortLevel) {
    return ConfigManager::getConvoyRefreshConfig().find(escortLevel);
}

PropItem showItem(Ptr<zel::Widget> cell, int itemTid, std::int64_t count) {
    return PropItem::createItem(cell, PropsController::createPropsVo({.itemTid = itemTid, .cnt = count}));
}

void showItemName(Ptr<zel::Label> label, int itemTid, NameColors colors) {
    const auto item = ConfigManager::getItemData(itemTid);
    // An unknown item clears the label, so that a reused cell does not keep the previous item's
    // name. The colour is then left as it was.
    label->setText(item ? item->name : std::string());
    if (item) UIUtil::setNameColorByStep(label, item->defaultcolor, colors);
}

}  // namespace ConvoyLooks
