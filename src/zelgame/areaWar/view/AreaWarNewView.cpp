#include "zelgame/areaWar/view/AreaWarNewView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Log.h"
#include "platform/ui/Events.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/award.h"
#include "texts/areaWar.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/auction/AuctionController.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

using AreaWarConst::AreaState;
using AreaWarItemLooks::ItemLook;
using AreaWarItemLooks::Target;

constexpr int WAR_ACTIVITY = PlayHallDefine::ActivityIdList::AreaWar;
constexpr int ENTER_GLOW = 70031;
constexpr int FIGHT_EFFECT = 70176;
/// Territories stop being held this long before the next start.
constexpr std::int64_t RECOVER_BEFORE = 3600;
constexpr double SCROLL_DELAY = 0.1;
constexpr double SCROLL_BACK_SECONDS = 0.8;
/// The auction previews show from this time on: 2018-06-17 01:00 on the device's clock.
constexpr Time::Date AUCTION_FROM{.year = 2018, .month = 6, .day = 17, .hour = 1};
constexpr const char* GREY = "#969696";
constexpr const char* GOLD = "#cc9c2e";

AreaWarModel& shownWar() {
    return AreaWarController::getModel();
}

std::int64_t now() {
    return GameData::get().getServerTime();
}

std::optional<TerritoryRecord> recordOf(int territoryId) {
    if (!shownWar().hasArea(territoryId)) return std::nullopt;
    return shownWar().getArea(territoryId);
}

std::string font(const std::string& text, const char* color) {
    return fmt::format("<font color='{}'>{}</font>", color, text);
}

std::string line(const std::string& caption, const std::string& value) {
    return "<font>" + caption + "</font>" + font(value, GOLD);
}

std::string cityText(int territoryId) {
    return fmt::format("第{}城", territoryId);
}

/// The guild of a side: not stationed, a bye (a territory of which nothing is known too), or the guild's name.
std::string guildLabel(const std::optional<TerritoryRecord>& area) {
    if (area && area->state == static_cast<int>(AreaState::Empty)) return font("未进驻", GREY);
    if (!area || area->guild_name.empty()) return font("轮空", GREY);
    return font("[帮]", "#00de2b") + font(zel::escapeMarkup(area->guild_name), GOLD);
}

std::string suffixOf(Target target) {
    switch (target) {
        case Target::Station: return "后进驻";
        case Target::Restation: return "后重新进驻";
        case Target::WarOpens: return "后开战";
        case Target::WarEnds: return "后结束";
    }
    return {};
}

std::vector<RewardRecord> awardsOf(int awardId) {
    const auto row = ConfigManager::getAwardInfo(awardId);
    return row ? row->index : std::vector<RewardRecord>{};
}

std::string orNone(const std::string& text) {
    return text.empty() ? "无" : text;
}

}  // namespace

void AreaWarNewView::onCreate() {
    setTitle(lang(text::AreaWarTitle));
    const auto& root = _ui;
    root.labOpening->setText(lang(text::AreaWarOpeningTime));
    root.labActivity->setText(lang(text::AreaWarActivityTime));
    root.btnBrief->setVisible(false);
}

void AreaWarNewView::bindAllEvents() {
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::AreaWarHelp), _ui.btnHelp->getScreenCenter()); });
    bindEvent(_ui.btnEnter, zel::Clicked, [this](const auto&) { onEnterClicked(); });
    bindEvent(_ui.btnEnter, zel::DisabledClicked, [this](const auto&) { onEnterClicked(); });
    bindEvent(_ui.btnCheer, [] { AreaWarController::get().openCheerView(); });
    bindEvent(_ui.btnWelfare, [] { AreaWarController::get().openWelfareView(); });
    bindEvent(_ui.btnStrategy, [] { AreaWarController::get().openStrategyView(AreaWarController::STRATEGY_AREA_WAR); });
    bindEvent(_ui.btnAward, [] { AreaWarController::get().openAwardView(); });
    bindEvent(_ui.btnCross, [] { AreaWarController::get().openCrossFightView(); });
}

void AreaWarNewView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateAreaWarArea>(&AreaWarNewView::onAreaChange);
    addGlobalEventHandler<Event::UpdateAreaWarCheer, Event::UpdateAreaWarWelfareRedDot>(
        &AreaWarNewView::refreshRedDots);
    addGlobalEventHandler(&AreaWarNewView::onActivityNotice);
}

void AreaWarNewView::active() {
    _ui.areaTip->setVisible(false);
    _ui.noMasterTip->setVisible(false);
    buildItems();
    refreshEnterButton();
    _tick.update(now());
    enableUpdate(true);
    refreshRedDots();
    performWithDelay(_ui.lvWar,
                     {whileOpen(),
                      [this] {
                          _ui.lvWar->jumpToOffset(zel::UNBOUNDED);
                          _ui.lvWar->scrollToOffset(0, SCROLL_BACK_SECONDS);
                      }},
                     SCROLL_DELAY);
}

void AreaWarNewView::deactive() {
    enableUpdate(false);
    UIUtil::removeEffect(_ui.btnEnter, ENTER_GLOW);
    _ui.lvWar->clearItems();
    _tick.reset();
}

void AreaWarNewView::onUpdate(double) {
    _tick.update(now());
}

void AreaWarNewView::onAreaChange() {
    buildItems();
    refreshEnterButton();
    refreshRedDots();
}

void AreaWarNewView::onActivityNotice(const Event::UpdateActivityNotice& event) {
    if (event.notice.id == WAR_ACTIVITY) refreshEnterButton();
}

std::int64_t AreaWarNewView::targetTime(Target target) const {
    const auto& hall = PlayHallController::getModel();
    switch (target) {
        case Target::Station:
        case Target::Restation: return shownWar().getNextStationTime();
        case Target::WarOpens: return hall.getOpenTimestamp(WAR_ACTIVITY);
        case Target::WarEnds: return hall.getEndTimestamp(WAR_ACTIVITY);
    }
    return 0;
}

bool AreaWarNewView::isMyGuild(const std::optional<TerritoryRecord>& area) const {
    const auto& guild = GuildController::getModel();
    return area && guild.getHasGuild() && area->guild_id == guild.guildId;
}

int AreaWarNewView::shownPairs() const {
    for (int pair = 1; pair <= shownWar().getWarNum(); ++pair) {
        if (ConfigManager::getTerritoryConfig(2 * pair)) continue;
        log_warn("territory war: war {} has no territories in the table", pair);
        return pair - 1;
    }
    return shownWar().getWarNum();
}

void AreaWarNewView::buildItems() {
    // Drawn again at every change of the territories: the cards are filled again where they stand, so the list stays
    // where the player scrolled it and its opening roll goes on; only another count of wars makes them anew.
    const int pairs = shownPairs();
    zel::ListView& list = *_ui.lvWar;
    if (list.getItemCount() != pairs + 1) {
        const float offset = list.getScrollOffset();
        list.clearItems();
        for (int pair = 0; pair < pairs; ++pair) list.addItem<NormalItem>()->setVisible(true);
        list.addItem<SpecialItem>()->setVisible(true);
        list.jumpToOffset(offset);
    }
    _tick.reset();
    _anyFocus = false;
    const auto items = list.getItems();
    for (int pair = 1; pair <= pairs; ++pair) fillPair(NormalItem{items.at(static_cast<std::size_t>(pair - 1))}, pair);
    const SpecialItem special{items.back()};
    const int noMaster = shownWar().getNoMasterAreaID();
    const auto firstArea = recordOf(1);
    const bool firstOccupied = firstArea && firstArea->state == static_cast<int>(AreaState::Occupy);
    showLook(special.fightMark, special.look, special.labTime,
             AreaWarItemLooks::ofNoMaster(recordOf(noMaster), firstOccupied));
    special.focus->setVisible(!_anyFocus);
    bindEvent(special.btnArea, [this] { showNoMasterTip(); });
    fillMyGuild();
}

void AreaWarNewView::fillPair(const NormalItem& item, int pair) {
    const int first = 2 * pair - 1;
    item.imgCastle->setPictureName(fmt::format("img_castle{}.png", pair));
    fillSide(item, 1, first);
    fillSide(item, 2, first + 1);
    const bool focus = isMyGuild(recordOf(first)) || isMyGuild(recordOf(first + 1));
    item.focus->setVisible(focus);
    _anyFocus = _anyFocus || focus;
    showLook(item.fightMark, item.look, item.labTime, AreaWarItemLooks::ofPair(recordOf(first), recordOf(first + 1)));
}

void AreaWarNewView::fillSide(const NormalItem& item, int side, int territoryId) {
    const auto& place = item.side.at(side - 1);
    const auto& line = item.guild.at(side - 1);
    const auto area = recordOf(territoryId);
    line.rlabGuild->setText(guildLabel(area));
    line.myGuild->setVisible(isMyGuild(area));
    place.btnCity.imgCity->setPictureName(fmt::format("img_city{:04}.png", territoryId));
    bindEvent(place.btnCity, [this, territoryId] { showAreaTip(territoryId); });
    place.btnAuction->setVisible(showsAuction(territoryId));
    bindEvent(place.btnAuction, [this, territoryId] { openAuctionPreview(territoryId); });
}

void AreaWarNewView::showLook(Ptr<zel::Widget> fightMark, Ptr<zel::StatePicture> look, Ptr<zel::TextWidget> label,
                              const ItemLook& shown) {
    look->setState(shown.look);
    label->setVisible(shown.target.has_value());
    if (shown.target) _tick.add(label, suffixOf(*shown.target), targetTime(*shown.target));
    if (shown.fights) UIUtil::addEffect(fightMark, FIGHT_EFFECT);
}

void AreaWarNewView::fillMyGuild() {
    const auto& panel = _ui.myGuild;
    const auto area = shownWar().getMainPlayerArea();
    const auto state = area ? static_cast<AreaState>(area->state) : AreaState::Empty;
    const bool ownerless = area && area->territory_id == shownWar().getNoMasterAreaID();
    if (!area || state == AreaState::Empty) {
        panel->setState(1);
        const int guilds =
            AreaWarController::get().isCrossServer() ? shownWar().getWarNum() : 2 * shownWar().getWarNum();
        panel.rlabBrief->setText(lang(text::AreaWarBrief, guilds));
    } else if (state == AreaState::Occupy) {
        panel->setState(0);
        panel.rlabArea->setText(line("当前占领:", ownerless ? "暂无" : cityText(area->territory_id)));
        panel.rlabTime->setText(line("下次领地战开始时间:", Time::getTimeDesc(shownWar().getNextStartTime())));
    } else if (ownerless) {
        panel->setState(2);
    } else {
        const int own = area->territory_id;
        const bool even = own % 2 == 0;
        const int rival = even ? own - 1 : own + 1;
        const auto rivalArea = recordOf(rival);
        const bool rivalGuild = rivalArea && rivalArea->guild_id != "0";
        panel->setState(3);
        panel.rlabStation->setText(line("当前进驻:", cityText(own)));
        panel.rlabContest->setText(line("竞争领地:", cityText(even ? own - 1 : own)));
        panel.rlabRival->setText(line("竞争帮派:", rivalGuild ? zel::escapeMarkup(rivalArea->guild_name) : "轮空"));
    }
}

void AreaWarNewView::refreshEnterButton() {
    const bool running = PlayHallController::getModel().checkIsActivityIng(WAR_ACTIVITY);
    const auto area = shownWar().getMainPlayerArea();
    const bool atWar = area && area->state == static_cast<int>(AreaState::Fight);
    const bool open = running && atWar;
    _ui.btnEnter->setGrayEnabled(!open);
    if (open) {
        if (!_ui.btnEnter->getChildByName("effect70031")) UIUtil::addEffect(_ui.btnEnter, ENTER_GLOW);
    } else {
        UIUtil::removeEffect(_ui.btnEnter, ENTER_GLOW);
    }
}

void AreaWarNewView::refreshRedDots() {
    _ui.btnCheer.redPot->setVisible(AreaWarController::get().showCheerRedDot());
    _ui.btnWelfare.redPot->setVisible(AreaWarController::get().isCanGetWelfare());
}

void AreaWarNewView::onEnterClicked() {
    if (!PlayHallController::getModel().checkIsActivityIng(WAR_ACTIVITY))
        return TipController::get().showMsgOnNode(lang(text::AreaWarNotRunning));
    const auto area = shownWar().getMainPlayerArea();
    if (!area || area->state != static_cast<int>(AreaState::Fight))
        return TipController::get().showMsgOnNode(lang(text::AreaWarNotAtWar));
    AreaWarController::get().enterScene();
    game().ui().closeAllTopUIWithoutAllwayAlivie();
}

void AreaWarNewView::showAreaTip(int territoryId) {
    const auto& tip = _ui.areaTip;
    const auto area = recordOf(territoryId);
    const bool occupied = area && area->state == static_cast<int>(AreaState::Occupy);
    tip.imgTitle->setPictureName(fmt::format("img_city{:04}.png", territoryId));
    tip.labCaption->setText(occupied ? "占领帮派：" : "进驻帮派：");
    tip.labGuild->setText(orNone(area ? area->guild_name : std::string()));
    tip.labMaster->setText(orNone(area ? area->guild_master_name : std::string()));
    const std::int64_t start = shownWar().getNextStartTime();
    tip.labRecover->setText(Time::getTimeDesc(std::max<std::int64_t>(0, start - RECOVER_BEFORE)));
    tip.labStation->setText(Time::getTimeDesc(std::max<std::int64_t>(0, shownWar().getNextStationTime())));
    tip.labStart->setText(Time::getTimeDesc(std::max<std::int64_t>(0, start)));
    const auto occupyAward = findNth(AreaWarConst::OCCUPY_AWARD_SHOW, territoryId);
    AwardCells::show(tip.lvOccupy, occupyAward ? awardsOf(*occupyAward) : std::vector<RewardRecord>{});
    AwardCells::show(tip.lvScore, awardsOf(AreaWarConst::SCORE_AWARD_SHOW));
    showPropPanel(tip);
}

void AreaWarNewView::showNoMasterTip() {
    const auto& tip = _ui.noMasterTip;
    tip.labStart->setText(Time::getTimeDesc(std::max<std::int64_t>(0, shownWar().getNextStartTime())));
    AwardCells::show(tip.lvScore, awardsOf(AreaWarConst::SCORE_AWARD_SHOW));
    showPropPanel(tip);
}

bool AreaWarNewView::showsAuction(int territoryId) {
    return territoryId <= AUCTION_TERRITORIES && now() >= Time::toStamp(AUCTION_FROM);
}

void AreaWarNewView::openAuctionPreview(int territoryId) {
    AuctionController& auction = AuctionController::get();
    const auto lots = auction.getPreviewListByStationId(territoryId);
    if (!lots || lots->empty()) return auction.requsetPreview(territoryId, true);
    auction.openAuctionPreview(territoryId);
}
