/*
 * Shows the player's territory with its countdown, four gifts earned by guild donations along a
 * bar, and the master's gift. The state of each gift is worked out by AreaWarGifts from the
 * territory record and today's donation, once for drawing and again on a click. A gift that can be
 * taken sends a claim; any other click gives the reason and opens a preview of the rewards. Claims
 * change nothing on screen by themselves: the window is redrawn by the global events.
 */
#include "zelgame/areaWar/view/AreaWarWelfareView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/ProgressBar.h"
#include "schema/territory_war.h"
#include "texts/areaWar.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/areaWar/model/AreaWarGifts.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/areaWar/topics/AreaWarOutside.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

using AreaWarConst::AreaState;
using AreaWarGifts::GiftState;
using AreaWarGifts::MasterState;

enum GiftLook : int { Closed = 0, Ready = 1, Opened = 2 };
// The number sent to claim the master's gift. The donation gifts are numbered 1 to 4, which is why
// reading them from the layout's array subtracts 1.
constexpr int MASTER_GIFT = 0;
constexpr int GIFTS = 4;
constexpr std::int64_t OCCUPATION_ENDS_BEFORE = 3600;
/// The gap between the preview and the control it explains.
constexpr float PREVIEW_GAP = 6;

AreaWarModel& giftWar() {
    return AreaWarController::getModel();
}

void tell(int textId) {
    TipController::get().showMsgOnNode(lang(textId));
}

}  // namespace

void AreaWarWelfareView::bindAllEvents() {
    bindEvent(_ui.btnDonate, [] { GuildController::get().openGuildDonateView(); });
    for (int index = 1; index <= GIFTS; ++index) {
        bindEvent(_ui.wtBar.gift.at(index - 1), [this, index] { onGiftClicked(index); });
    }
    bindEvent(_ui.btnMaster, [this] { onMasterClicked(); });
}

void AreaWarWelfareView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateAreaWarArea>(&AreaWarWelfareView::drawAll);
    // A donation or a claimed gift moves the bar and the four gifts but not the territory or the
    // master's gift, so these are not redrawn.
    addGlobalEventHandler<Event::UpdateTodayGuildDonate, Event::UpdateAreaWarWelfareGet>([this] {
        drawBar();
        for (int index = 1; index <= GIFTS; ++index) drawGift(index);
    });
    addGlobalEventHandler<Event::UpdateAreaWarMasterWelfare>(&AreaWarWelfareView::drawMaster);
}

// The row spaces the gifts evenly about the bar's middle; each is moved to stand over its own mark.
void AreaWarWelfareView::onCreate() {
    const auto& bar = _ui.wtBar.bar;
    for (int index = 1; index <= GIFTS; ++index) {
        const auto& gift = _ui.wtBar.gift.at(index - 1);
        const float pitch = gift->getWidth() + gift->getParentWidget()->getBox().gap.x;
        // The gift's place in the row, measured from the middle. For four gifts the middle is 2.5,
        // so gift 1 is at -1.5 pitches and gift 4 at 1.5. Dividing by 2.0f matters: whole numbers
        // would give 2.
        const float inRow = (static_cast<float>(index) - (GIFTS + 1) / 2.0f) * pitch;
        const double share = AreaWarGifts::GIFT_MARKS[index - 1] / AreaWarGifts::BAR_MAX - 0.5;
        // The offset is the distance from the row's place to the mark's. With a bar 400 wide, a
        // mark at a quarter of it lies at -100; gift 1 with a pitch of 100 stands at -150 and so
        // moves 50 to the right.
        gift->setOffset({static_cast<float>(share) * bar->getWidth() - inRow, 0});
    }
}

void AreaWarWelfareView::active() {
    _ui.preview->setVisible(false);
    _tick.reset();
    enableUpdate(true);
    drawAll();
}

void AreaWarWelfareView::deactive() {
    enableUpdate(false);
}

void AreaWarWelfareView::onUpdate(double) {
    _tick.update(GameData::get().getServerTime());
}

int AreaWarWelfareView::territoryId() const {
    const auto area = giftWar().getMainPlayerArea();
    // A player without a territory is given the ownerless one, so the previews still have a
    // territory to look up.
    return area ? area->territory_id : giftWar().getNoMasterAreaID();
}

void AreaWarWelfareView::drawAll() {
    drawTerritory();
    drawBar();
    for (int index = 1; index <= GIFTS; ++index) drawGift(index);
    drawMaster();
}

void AreaWarWelfareView::drawTerritory() {
    // This runs again on every territory update. Without the reset the label would be entered
    // twice, and an old countdown would write over the fixed text of a territory at war.
    _tick.reset();
    const auto area = giftWar().getMainPlayerArea();
    // Having no territory and being in the ownerless one look the same here: both show wtNoArea
    // and start no countdown.
    const bool ownerless = !area || area->territory_id == giftWar().getNoMasterAreaID();
    _ui.wtNoArea->setVisible(ownerless);
    _ui.wtArea->setVisible(!ownerless);
    if (ownerless) return;
    const int id = area->territory_id;
    // The two pictures pad the number differently: territory 3 uses img_area03.png and
    // img_city0003.png.
    _ui.wtArea.imgArea->setPictureName(fmt::format("img_area{:02}.png", id));
    _ui.wtArea.imgArea->sizeToPicture();
    _ui.wtArea.imgName->setPictureName(fmt::format("img_city{:04}.png", id));
    _ui.wtArea.imgName->sizeToPicture();
    const auto& hall = PlayHallController::getModel();
    const auto state = static_cast<AreaState>(area->state);
    if (state == AreaState::Fight) return _ui.wtArea.labStatus->setText("激战中");
    std::string prefix;
    std::int64_t target = 0;
    if (state == AreaState::Station) {
        prefix = "本帮进驻中，剩余";
        target = hall.getOpenTimestamp(PlayHallDefine::ActivityIdList::AreaWar);
    } else if (state == AreaState::Occupy) {
        prefix = "本帮占领中，剩余";
        // The occupation is counted down to one hour before the next start: a start at 100000
        // gives a target of 96400.
        target = giftWar().getNextStartTime() - OCCUPATION_ENDS_BEFORE;
    } else {
        return;
    }
    // The words stand before the time, so they go into the format and the suffix stays empty. The
    // prefix is captured by value because the format is called long after this method has
    // returned.
    _tick.setFormat([prefix](std::int64_t left) { return prefix + Time::getRemainTime2(static_cast<double>(left)); });
    _tick.add(_ui.wtArea.labStatus, {}, target);
    // After the reset the first update writes at once, so the label does not keep its old text
    // until the next frame.
    _tick.update(GameData::get().getServerTime());
}

void AreaWarWelfareView::drawBar() {
    const std::int64_t donated = MainPlayData::get().getTodayGuildDonate();
    _ui.labDonate->setText(donated);
    _ui.wtBar.bar->setAnimEnabled(false);
    // The bar runs to the same BAR_MAX by which onCreate placed the gifts, which keeps its fill in
    // line with the marks.
    _ui.wtBar.bar->setValue(AreaWarGifts::barValue(donated), AreaWarGifts::BAR_MAX);
}

void AreaWarWelfareView::drawGift(int index) {
    const auto& gift = _ui.wtBar.gift.at(index - 1);
    const GiftState state =
        AreaWarGifts::giftState(giftWar().getMainPlayerArea(), index, MainPlayData::get().getTodayGuildDonate());
    const auto row = ConfigManager::getTerritoryWarGiftConfig(index);
    gift.redPot->setVisible(state == GiftState::CanGet);
    gift.lock->setVisible(state == GiftState::Lock);
    gift.labNeed->setText(state == GiftState::Lock ? lang(text::AreaWarGiftLocked)
                                                   : "达到" + std::to_string(row ? row->daily_guild_donate : 0));
    gift.look->setState(state == GiftState::IsGet ? Opened : state == GiftState::CanGet ? Ready : Closed);
    // Grey covers every state that cannot be claimed, a gift already taken as well as one still
    // out of reach.
    gift->setGrayEnabled(state != GiftState::CanGet);
}

void AreaWarWelfareView::drawMaster() {
    const auto& button = _ui.btnMaster;
    const MasterState state = AreaWarGifts::masterState(giftWar().getMainPlayerArea());
    button.redPot->setVisible(state == MasterState::CanGet);
    button.lock->setVisible(state == MasterState::Lock);
    button.look->setState(state == MasterState::IsGet ? Opened : state == MasterState::CanGet ? Ready : Closed);
    button->setGrayEnabled(state != MasterState::CanGet);
}

std::vector<RewardRecord> AreaWarWelfareView::giftAwards(int index) const {
    const auto row = AreaWarModel::getWelfareAwardList(territoryId(), index);
    // Without a row the list is empty, and the preview opens with no rewards in it.
    return row ? row->awards : std::vector<RewardRecord>{};
}

void AreaWarWelfareView::onGiftClicked(int index) {
    const GiftState state =
        AreaWarGifts::giftState(giftWar().getMainPlayerArea(), index, MainPlayData::get().getTodayGuildDonate());
    // The gift keeps its look after the claim is sent, until an event redraws it.
    if (state == GiftState::CanGet) return AreaWarOutside::get().sendGetTerritoryGift(index);
    tell(state == GiftState::Lock       ? text::AreaWarGiftLocked
         : state == GiftState::NoDonate ? text::AreaWarDonateShort
                                        : text::AreaWarGiftTaken);
    // Every state that cannot be claimed gets here, so the rewards can be looked at before they
    // are earned and after they are taken.
    showPreview(giftAwards(index), _ui.wtBar.gift.at(index - 1), PreviewSide::Beside);
}

void AreaWarWelfareView::onMasterClicked() {
    const MasterState state = AreaWarGifts::masterState(giftWar().getMainPlayerArea());
    if (state == MasterState::CanGet) return AreaWarOutside::get().sendGetTerritoryGift(MASTER_GIFT);
    tell(state == MasterState::IsGet  ? text::AreaWarGiftTaken
         : state == MasterState::Lock ? text::AreaWarGiftLocked
                                      : text::AreaWarNotMaster);
    const auto row = ConfigManager::getTerritoryConfig(territoryId());
    // The territory's line stands to its left: the preview hangs under it instead.
    showPreview(row ? row->master_occupy_award : std::vector<RewardRecord>{}, _ui.btnMaster, PreviewSide::Below);
}

void AreaWarWelfareView::showPreview(const std::vector<RewardRecord>& rewards, Ptr<zel::Widget> over,
                                     PreviewSide side) {
    // Filled before it is measured, because its size depends on these rewards and the placing
    // below depends on its size.
    AwardCells::show(_ui.preview.awards, rewards);
    // A widget is placed by its centre. The preview hides neither the control it explains nor the rows beside it:
    // level with the control, on the side of the screen with more room, or under it within the window's right edge.
    // It is as wide as the rewards it holds.
    const engine::Rect control = over->getDerivedRect();
    const zel::Size size = _ui.preview->measure();
    const float halfWidth = size.width / 2;
    if (side == PreviewSide::Below) {
        const float right = _ui.btnMaster->getDerivedRect().right();
        const float centreY = control.y - PREVIEW_GAP - size.height / 2;
        // The smaller x keeps the preview's right edge from passing the button's. With the
        // button's centre at 500, its right edge at 540 and a preview 200 wide, the centre becomes
        // 440 and both edges meet at 540.
        return showPropPanel(_ui.preview, {.pos = zel::Vec2{std::min(control.center().x, right - halfWidth), centreY}});
    }
    // The distance between the two centres: a control 60 wide and a preview 200 wide give 30 + 6 +
    // 100 = 136, which leaves exactly the gap of 6 between their edges.
    const float reach = control.width / 2 + PREVIEW_GAP + halfWidth;
    // A control right of the screen's middle has its preview on the left; one exactly in the
    // middle has it on the right.
    const bool onTheLeft = control.center().x > getRootWidget()->getDerivedRect().center().x;
    showPropPanel(_ui.preview,
                  {.pos = zel::Vec2{control.center().x + (onTheLeft ? -reach : reach), control.center().y}});
}
