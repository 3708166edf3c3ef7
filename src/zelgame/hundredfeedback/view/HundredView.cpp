/*
 * Builds the gift's page from the config's award row and the model's state, and turns a tap on the
 * buy button into a question first. A yes goes to the controller, whose request the server answers
 * with a report; the model's event then rebuilds the page as bought. The countdown runs beside
 * this and is started anew by each build.
 */
#include "zelgame/hundredfeedback/view/HundredView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "params/hundredfeedback.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/award.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/hundredfeedback.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hundredfeedback/HundredController.h"
#include "zelgame/hundredfeedback/HundredEvents.h"
#include "zelgame/hundredfeedback/model/HundredModel.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int COMPANION_STARS = 3;

std::vector<RewardRecord> giftAwards() {
    const auto row = ConfigManager::getAwardInfo(static_cast<int>(ConfigManager::getSystemParam(param::HundredAward)));
    if (!row) {
        // A missing row is logged and gives an empty list, so the page still opens and a tap on
        // the companion does nothing.
        log_warn("the hundred-times gift's award row is missing");
        return {};
    }
    return row->index;
}

// Shows the two largest units and cuts off the rest without rounding. 90061 seconds are one day,
// one hour, one minute and one second, and give 1天1小时; 3661 give 1小时1分; 59 give 0分59秒.
std::string countdownText(std::int64_t seconds) {
    const std::int64_t days = seconds / Time::DAY;
    const std::int64_t hours = seconds % Time::DAY / Time::HOUR;
    const std::int64_t minutes = seconds % Time::HOUR / Time::MINUTE;
    if (days >= 1) return fmt::format("{}天{}小时", days, hours);
    if (hours >= 1) return fmt::format("{}小时{}分", hours, minutes);
    return fmt::format("{}分{}秒", minutes, seconds % Time::MINUTE);
}

}  // namespace

void HundredView::onCreate() {
    WidgetEffects::addEffect(_ui.panel.wtModel, ConfigManager::getSystemParam(param::HundredCompanionEffect));
    _ui.panel.blabFightpower->setText(ConfigManager::getSystemParam(param::HundredFightPower));
    QualityLooks::setStarImgByStep(_ui.panel.imgPetName.spb1, COMPANION_STARS);
}

void HundredView::bindAllEvents() {
    bindEvent(_ui.panel.btnBuy, &HundredView::buy);
    bindEvent(_ui.panel.wtModel, [] {
        const auto awards = giftAwards();
        // The tip is for the row's first award, so the order in the config decides what the
        // companion picture explains.
        if (!awards.empty()) TipController::get().showTipsWithEffectByItemid(awards.front().tid);
    });
}

void HundredView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::HundredAfterGetAward, Event::HundredDataInit>([this] {
        // Only a bought gift changes what the page must show, so other reports do not rebuild it.
        if (HundredController::getModel().isGotAward()) build();
    });
}

void HundredView::active(int /*page*/) {
    build();
}

void HundredView::deactive() {
    _countdown.stop();
}

void HundredView::build() {
    const bool isBought = HundredController::getModel().isGotAward();
    const auto awards = giftAwards();
    std::vector<AwardPlace> places;
    // The places follow the grid's order, and the awards are filled into them in the row's order;
    // cells left over are hidden.
    for (const auto& cell : _ui.wtGrid) places.push_back({.cell = cell.cell, .name = cell.labName, .box = cell});
    AwardCells::fill(places, awards, {.hidesEmpty = true, .isTaken = isBought});
    // The mark and the button exclude each other, so a bought gift cannot be asked for again from
    // here.
    _ui.panel.imgGot->setVisible(isBought);
    _ui.panel.btnBuy->setVisible(!isBought);
    startCountdown();
}

// The time left hides with its last second.
void HundredView::startCountdown() {
    // Hidden until the countdown first reports time left, so that a rebuild for an ended gift
    // leaves no old text.
    _ui.labCountdown->setVisible(false);
    _countdown.start(HundredController::getModel().getEndTime(), [this](std::int64_t left) {
        _ui.labCountdown->setVisible(left > 0);
        if (left > 0) _ui.labCountdown->setText(countdownText(left));
    });
}

void HundredView::buy() {
    const auto price = static_cast<std::int64_t>(ConfigManager::getSystemParam(param::HundredPrice));
    auto& tips = TipController::get();
    // Gold equal to the price is enough. The test only chooses the question; no gold is taken
    // here.
    if (MainPlayData::get().gold >= price) {
        tips.showConfirm(lang(text::PromptTitle), lang(text::HundredBuyAsk, price),
                         {whileOpen(), [] { HundredController::get().csHundredAward(); }});
        return;
    }
    // With too little gold the question offers the recharge page instead, and no purchase is sent,
    // even after a yes.
    tips.showConfirm(lang(text::PromptTitle), lang(text::RechargeAsk),
                     {whileOpen(), [] { ChargeController::get().openEnter(); }});
}
