/*
 * Shows the arena's main window: the player's line-up, rank, fame, challenges and cool-down beside
 * cards with opponents. Opening it draws what the model holds and asks the server for fresh data,
 * and the events of the answers redraw the parts. New opponents arrive by a slide, in which each
 * card leaves, is filled out of place and returns home. The second card's arrival and changes of
 * the line-up drive the beginner's guide. Presses go to the controller, which sends the requests,
 * while the cool-down is read on each update.
 */
#include "zelgame/petPVP/view/PetPVPMainView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/TimerManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/PetPVPProtocol.h"
#include "schema/formation.h"
#include "schema/pet_pvp.h"
#include "texts/common.h"
#include "texts/petPVP.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/topics/PetLooks.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/petPVP/PetPVPEvents.h"
#include "zelgame/petPVP/model/PetPVPModel.h"
#include "zelgame/petPVP/model/consts/PetPVPConst.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/model/constData/TipDefine.h"
#include "zelgame/topCurrency/model/constData/TopCurrencyConst.h"
#include "zelgame/topCurrency/view/TopCurrencyView.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/VipDefine.h"

namespace {

constexpr int ON_GRID = PetConst::FormationMemberType::Formation;
constexpr float HEAD_SCALE = 0.8F;
// The states of the rank pictures: the medals from the first place's, then the plate.
constexpr int FIRST_MEDAL = 0;
constexpr int RANK_PLATE = 3;
constexpr int NOT_RANKED = 4;
// The cards slide out to the left and back in from the right.
constexpr float SLIDE_OUT = 600;
// Has to equal the way of the slide back, or the card would not end at its home.
constexpr float SLIDE_IN_FROM = 600;
constexpr double SLIDE_SECONDS = 0.3;
// Counted from 1, like every card index passed between the methods here; the arrays take index -
// 1.
constexpr int SECOND_CARD = 2;
constexpr int REFRESH_SECONDS = 5;
// The fame that flies to the currency bar.
constexpr double FLY_EVERY = 0.1;
constexpr int FLIGHTS = 5;
constexpr double FLIGHT_SECONDS = 0.4;
const engine::Color LATE_RED{255, 80, 70};
const engine::Color PLAIN_WHITE{255, 255, 255};

// A medal stands for the place by itself, so its number is hidden and emptied. Any other rank gets
// the plate with the number on it.
void showRankPicture(Ptr<zel::StatePicture> picture, Ptr<zel::Label> number, int rank) {
    const bool isMedal = rank >= 1 && rank <= RankMark::MedalPlaces;
    picture->setState(RankMark::faceOf(rank, FIRST_MEDAL, RANK_PLATE));
    number->setVisible(!isMedal);
    number->setText(isMedal ? std::string() : std::to_string(rank));
}

// The last row is open-ended and is tested first, so it keeps its own wording even when its two
// bounds are equal. A last row with ranking_max 101 reads \"100名以后\", a row with 1 and 1 reads
// \"第1名\", and one with 4 and 10 reads \"4~10\".
std::string rewardRankText(const Pet1v1AwardRow& row, bool isLast) {
    if (isLast) return fmt::format("{}名以后", row.ranking_max - 1);
    if (row.ranking_max == row.ranking_min) return fmt::format("第{}名", row.ranking_max);
    return fmt::format("{}~{}", row.ranking_max, row.ranking_min);
}

}  // namespace

// The homes are taken once, before any slide can have moved a card. Slides, arrivals and closing
// all rely on them.
void PetPVPMainView::onCreate() {
    for (int i = 0; i < CARDS; ++i) _homes.at(i) = _ui.card.at(i)->getPosition();
}

void PetPVPMainView::bindAllEvents() {
    bindEvent(_ui.btnGetReward, &PetPVPMainView::onGetReward);
    bindEvent(_ui.rewardView.btnRewardClose, [this] { _ui.rewardView->setVisible(false); });
    bindEvent(_ui.btnBuyTimes, &PetPVPMainView::onBuyTimes);
    bindEvent(_ui.btnClearTime, &PetPVPMainView::onClearCd);
    bindEvent(_ui.btnRefresh, &PetPVPMainView::onRefresh);
    // This and the ranking button only send a request; the controller opens the window when the
    // answer is there.
    bindEvent(_ui.btnRecord, [] { PetPVPController::get().sendPetPvpRecord(); });
    bindEvent(_ui.btnRank, [] { PetPVPController::get().sendPetPvpRankView(1, PetPVPConst::RankListLength); });
    bindEvent(_ui.btnShop, [] { ShopController::get().openEnter(ShopDefine::ViewTab::Fame); });
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::ArenaHelp), _ui.btnHelp->getDerivedPosition()); });
    bindEvent(_ui.iconFame, [this] {
        TipController::get().showHowToBeRich(TipDefine::GoldType::PetPVPFame,
                                             TopCurrencyConst::GetWay(TipDefine::GoldType::PetPVPFame),
                                             _ui.iconFame->getDerivedPosition());
    });
    bindEvent(_ui.btnFormation, [] { PetController::get().openFormationView(PetPVPConst::ArenaFormation); });
    bindEvent(_ui.wtAttrRate, [] { PetController::get().openFormationAttrRateView(PetPVPConst::ArenaFormation); });
    bindEvent(_ui.wtSkillFight, [] { PetController::get().openSkillFightView(PetPVPConst::ArenaFormation); });
    for (int i = 0; i < CARDS; ++i) {
        // A copy for the lambdas, counted from 1. They keep the index and not the target, so a
        // press acts on the opponent the model holds at that moment.
        const int index = i + 1;
        bindEvent(_ui.card.at(i), [this, index] { openTips(index); });
        bindEvent(_ui.card.at(i).btnFight, [this, index] { pressFight(index); });
    }
}

void PetPVPMainView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdatePetPVPAwardState>(&PetPVPMainView::showAwardButton);
    addGlobalEventHandler<Event::UpdatePetPVPMyRank>([this] {
        showMyRank();
        showAwardButton();
    });
    addGlobalEventHandler<Event::UpdatePetPVPTarget>(&PetPVPMainView::slideTargets);
    addGlobalEventHandler<Event::UpdatePetPVPFameReward>(&PetPVPMainView::showFame);
    addGlobalEventHandler<Event::UpdatePetFormation>([this] {
        showFormation();
        // Until the opponents have slid in, the guide waits for the second card's arrival.
        if (_secondCardArrived && !_isSliding.at(SECOND_CARD - 1)) checkGuide();
    });
    addGlobalEventHandler<Event::UpdatePetPVPTotalTimes, Event::UpdatePetPVPBuyTimes>(&PetPVPMainView::showTimes);
    addGlobalEventHandler<Event::PetPVPGetFame>(&PetPVPMainView::flyFame);
}

// Draws the values already known, then requests the line-up and the arena's data. The cards are
// not filled here; they wait for the event of the targets.
void PetPVPMainView::active() {
    setTitle(lang(text::PetArenaName));
    showAwardButton();
    enableUpdate(true);
    _ui.rewardView->setVisible(false);
    showFormation();
    showFame();
    showMyRank();
    showTimes();
    PetController::get().sendFormationInfo(PetPVPConst::ArenaFormation);
    PetPVPController::get().sendPetPvpMainView();
    // Closing stops a slide before onCardArrived can clear its flag. A flag left set would make
    // slideTargets only fill that card and never slide it again.
    _isSliding.fill(false);
    _secondCardArrived = false;
}

// A card stopped halfway must be put back, because the slides move by distances and would start
// the next time from the wrong place.
void PetPVPMainView::deactive() {
    enableUpdate(false);
    for (int i = 0; i < CARDS; ++i) {
        _ui.card.at(i)->stopAllActions();
        _ui.card.at(i)->setPosition(_homes.at(i));
    }
    // Left at the challenge, or before it while the line-up was filled, the guide ends with the window.
    using namespace GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    if (guide.checkGuideById(PET_FIGHT, 3) || guide.checkGuideById(PET_FIGHT, 2)) guide.doGuide({}, PET_FIGHT, 4);
}

void PetPVPMainView::showFormation() {
    const PetModel& pets = PetController::getModel();
    const int formationId = pets.getFormationID(PetPVPConst::ArenaFormation);
    const auto row = ConfigManager::getFormationData(formationId);
    // A formation that names itself counters none.
    const auto counter = row && row->counter != formationId ? ConfigManager::getFormationData(row->counter) : nullptr;
    _ui.labFormationName->setText(row ? row->name : std::string());
    _ui.wtCounter->setVisible(static_cast<bool>(counter));
    _ui.wtCounter.labCounter->setText(counter ? counter->name : std::string());
    std::vector<FormationMember> onGrid;
    // Only members on the grid take a cell, in the order of the list. If the first and third
    // members are on the grid and the second is not, they fill the first two cells.
    for (const FormationMember& member : pets.getFormationInfo(PetPVPConst::ArenaFormation)) {
        if (member.type == ON_GRID) onGrid.push_back(member);
    }
    for (std::size_t i = 0; i < _ui.petCell.size(); ++i) {
        const auto& cell = _ui.petCell.at(i);
        // A cell past the end of the list and a member whose pet the model does not know are both
        // treated as empty.
        const auto pet = i < onGrid.size() ? pets.getPetInfo(onGrid.at(i).id) : nullptr;
        cell.labName->setVisible(false);
        cell.labFight->setVisible(static_cast<bool>(pet));
        cell.labLevel->setVisible(static_cast<bool>(pet));
        if (!pet) {
            // Cells are reused at each call, so the head of an earlier pet has to be taken away.
            PetLooks::hidePetHead(cell.head);
            continue;
        }
        cell.labFight->setText(UIUtil::toChangeFightShow(onGrid.at(i).fight));
        cell.labLevel->setText(std::to_string(pet->getLevel()));
        UIUtil::setNameColorByStep(cell.labName, pet->getQuality());
        PetLooks::showPetHead(cell.head, PetLooks::headIcon(*pet), pet->getQuality(), HEAD_SCALE);
    }
    _ui.labTotalFight->setText(UIUtil::toChangeFightShow(pets.getFormationFight(PetPVPConst::ArenaFormation)));
    _ui.wtAttrRate.labAttrRate->setText(fmt::format("{}", pets.getFormationAttrRate(PetPVPConst::ArenaFormation)));
    const std::int64_t skillFight = pets.getFormationSkillFight(PetPVPConst::ArenaFormation);
    _ui.wtSkillFight->setVisible(skillFight > 0);
    _ui.wtSkillFight.labSkillFight->setText(UIUtil::toChangeFightShow(skillFight));
}

void PetPVPMainView::showMyRank() {
    const int rank = PetPVPController::getModel().getRank();
    // The model also gives 0 while no rank has come. It must not reach showRankPicture, which
    // would put a 0 on the plate.
    if (rank == 0) {
        _ui.imgMyRank->setState(NOT_RANKED);
        _ui.labMyRank->setVisible(false);
        return;
    }
    showRankPicture(_ui.imgMyRank, _ui.labMyRank, rank);
}

void PetPVPMainView::showAwardButton() {
    const int state = PetPVPController::getModel().getAwardState();
    _ui.btnGetReward->setText(lang(state == PetPVPConst::AwardState::Already ? text::Collected : text::Claim));
    // The button stays enabled after collecting, because a press then opens the list of rewards.
    // The red dot shows only while there is fame to claim.
    setWidgetEnabled(_ui.btnGetReward, state != PetPVPConst::AwardState::No);
    UIUtil::setRedDocVisible(_ui.btnGetReward, state == PetPVPConst::AwardState::Can);
}

void PetPVPMainView::showFame() {
    _ui.labFameReward->setText(std::to_string(PetPVPController::getModel().getFameReward()));
}

void PetPVPMainView::showTimes() {
    const PetPVPModel& model = PetPVPController::getModel();
    // The answer sets the challenges left and the total before the purchases. Until the purchases
    // are known nothing is written, so the first event does not show a half-filled pair.
    if (!model.getBuyTimes()) return;
    _ui.remainTimes->setText(fmt::format("{}/{}", model.getFightTimes(), model.getTotalTimes()));
}

// Maps the cards to the targets in reverse: with three cards, card 1 shows the third target and
// card 3 the first. With two targets card 1 asks for position 3 and gets null. The pointer leads
// into the model's list and is good only until new targets are set.
Ptr<const PetPVPTarget> PetPVPMainView::targetOf(int index) const {
    const auto& targets = PetPVPController::getModel().getTargets();
    const int position = CARDS + 1 - index;
    return position <= static_cast<int>(targets.size()) ? &targets.at(position - 1) : nullptr;
}

void PetPVPMainView::slideTargets() {
    for (int index = 1; index <= CARDS; ++index) {
        // A card already on its way gets the new opponent in place. A second slide on top of the
        // first would add its distance and carry the card off its course.
        if (_isSliding.at(index - 1)) {
            fillCard(index);
        } else {
            slideCard(index);
        }
    }
}

void PetPVPMainView::slideCard(int index) {
    _isSliding.at(index - 1) = true;
    const auto card = _ui.card.at(index - 1);
    const engine::Vec2 home = _homes.at(index - 1);
    using namespace engine::action;
    // A card at x 300 moves to -300, jumps to 900 and moves back to 300. It is filled at the jump,
    // so the old opponent leaves and the new one comes in.
    card->runAction(sequence({moveBy(SLIDE_SECONDS, {-SLIDE_OUT, 0}),
                              call({whileOpen(), [this, card, index, home] {
                                        card->setPosition(SLIDE_IN_FROM + home.x, home.y);
                                        fillCard(index);
                                        card->runAction(
                                            sequence({moveBy(SLIDE_SECONDS, {-SLIDE_IN_FROM, 0}),
                                                      call({whileOpen(), [this, index] { onCardArrived(index); }})}));
                                    }})}));
}

void PetPVPMainView::onCardArrived(int index) {
    _isSliding.at(index - 1) = false;
    // Set exactly, so that small errors of the timed moves do not add up over many slides.
    _ui.card.at(index - 1)->setPosition(_homes.at(index - 1));
    // The guide points at the second card's button, which has to be at rest first.
    if (index != SECOND_CARD) return;
    _secondCardArrived = true;
    checkGuide();
}

// Runs again at each arrival of the second card and each later change of the line-up. It takes the
// earlier arrow away before deciding, so that the arrow can move from the formation button to the
// challenge once a pet is placed.
void PetPVPMainView::checkGuide() {
    using namespace GuideDefine::GUIDE_ID;
    auto& guide = GuideController::get();
    if (const Ptr<zel::Widget> earlier = _guideArrowOn) guide.removeGuideArrowOf(earlier);
    _guideArrowOn = nullptr;
    if (!guide.checkGuideById(PET_FIGHT, 2)) return;
    // A challenge without a pet in the line-up would be refused.
    if (!PetController::get().isHasPet(PetPVPConst::ArenaFormation)) {
        _guideArrowOn =
            guide.doGuide(_ui.btnFormation, PET_FIGHT, 3, true, {}, this, lang(text::FormationIsEmpty)).get();
        return;
    }
    // A card without an opponent has nothing to challenge.
    if (!targetOf(SECOND_CARD)) return;
    const auto button = _ui.card.at(SECOND_CARD - 1).btnFight;
    _guideArrowOn = guide.doGuide(button, PET_FIGHT, 3, true, {}, this).get();
}

void PetPVPMainView::fillCard(int index) {
    const auto target = targetOf(index);
    const auto& card = _ui.card.at(index - 1);
    // Without an opponent there is nothing to fight, so the button goes and the rest of the card
    // is left alone.
    card.btnFight->setVisible(static_cast<bool>(target));
    if (!target) return;
    showRankPicture(card.imgRank, card.labRank, target->rank);
    card.labName->setText(target->name);
    card.labFight->setText(UIUtil::toChangeFightShow(target->pet_fight));
    UIUtil::setAvatar(card.avatar, target->head);
    const float centre = card->getWidth() / 2;
    card.imgVip->setVisible(target->vip_lv > 0);
    if (target->vip_lv > 0) {
        card.imgVip->setPictureName(VipDefine::VipIcons(target->vip_lv));
        card.imgVip->sizeToPicture();
    }
    // Centres badge and name as one group, which needs both widths after text and picture are set.
    // On a card 200 wide with a name of 80 and a badge of 40, the name's middle lies at 120 and
    // the badge's at 60; together they span 40 to 160 around the centre of 100. Without a badge
    // the name sits at 100.
    const float nameWidth = card.labName->getWidth();
    const float vipWidth = target->vip_lv > 0 ? card.imgVip->getWidth() : 0;
    card.labName->setPositionX(centre + vipWidth / 2);
    card.imgVip->setPositionX(centre - nameWidth / 2);
}

void PetPVPMainView::openTips(int index) {
    if (const auto target = targetOf(index)) PetPVPController::get().openTipsView(*target);
}

// checkGuide shows an arrow only at step 2, so the step is set back before the formation window
// opens and the line-up changes.
void PetPVPMainView::guideFight() {
    if (PetController::get().isHasPet(PetPVPConst::ArenaFormation)) return pressFight(SECOND_CARD);
    // The guide waits for the line-up, and then points at the challenge again.
    GuideController::get().setCurGuideStep(GuideDefine::GUIDE_ID::PET_FIGHT, 2);
    PetController::get().openFormationView(PetPVPConst::ArenaFormation);
}

// Does nothing on a card without an opponent. The rank goes along with the player's ID, as it was
// when the list came.
void PetPVPMainView::pressFight(int index) {
    if (const auto target = targetOf(index)) PetPVPController::get().challenge(target->player_id, target->rank);
}

void PetPVPMainView::onUpdate(double) {
    const PetPVPModel& model = PetPVPController::getModel();
    const std::int64_t left = model.remainingCd(GameData::get().getServerTime());
    _ui.cdTime->setText(Time::getMSByTime(static_cast<double>(left)));
    // Red means that challenging is blocked. With 600 seconds left it depends on the permission:
    // red without it, white with it. Above 1800 seconds it is red in either case, and at 0 it is
    // white.
    const bool isBlocked = (left > 0 && !model.getCanFight()) || left > PetPVPConst::CDTimeLimit;
    _ui.cdTime->setTextColor(isBlocked ? LATE_RED : PLAIN_WHITE);
    // With nothing to clear the button looks idle; a press still says why.
    _ui.btnClearTime->setGrayEnabled(left <= 0);
}

void PetPVPMainView::onBuyTimes() {
    // The price and the purchases left of a second offer wait for the first purchase's answer.
    if (PetPVPController::get().isBuying()) return;
    const PetPVPModel& model = PetPVPController::getModel();
    const int vip = VipController::get().getVipLv();
    const auto left = model.purchasesLeft(vip);
    // No value means that the arena's data has not come, so there is neither a price nor a count
    // to offer. Zero or less is a known answer and is told to the player.
    if (!left) return;
    if (*left <= 0) return TipController::get().showMsgOnNode(lang(text::NoChallengePurchaseLeft));
    TipController::get().showConfirm(lang(text::PromptTitle),
                                     lang(text::BuyChallengeAsk, model.nextPurchasePrice(), vip, *left),
                                     {whileOpen(), [] { PetPVPController::get().sendPetPvpBuyTimes(); }});
}

// The price is worked out when the question opens: 300 seconds left cost 3 units. The request
// carries no price.
void PetPVPMainView::onClearCd() {
    const std::int64_t left = PetPVPController::getModel().remainingCd(GameData::get().getServerTime());
    if (left <= 0) return TipController::get().showMsgOnNode(lang(text::NoCooldownToClear));
    TipController::get().showConfirm(lang(text::PromptTitle),
                                     lang(text::ClearCooldownAsk, PetPVPModel::clearPrice(left)),
                                     {whileOpen(), [] { PetPVPController::get().sendPetPvpClearCdTime(); }});
}

// Disabling the button for the whole countdown keeps a second timer from counting down the same
// number.
void PetPVPMainView::onRefresh() {
    _refreshLeft = REFRESH_SECONDS;
    setWidgetEnabled(_ui.btnRefresh, false);
    _ui.btnRefresh->setText(fmt::format("{}秒", _refreshLeft));
    // Not stopped by a closing: a window opened again within the seconds still counts them.
    game().timerManager().addTimer({this, [this](double) { onRefreshTick(); }}, 1, REFRESH_SECONDS);
    PetPVPController::get().sendPetPvpRefreshTarget();
}

// The ticks show 4, 3, 2 and 1; the fifth reaches 0, enables the button and restores its caption.
void PetPVPMainView::onRefreshTick() {
    --_refreshLeft;
    if (_refreshLeft > 0) return _ui.btnRefresh->setText(fmt::format("{}秒", _refreshLeft));
    setWidgetEnabled(_ui.btnRefresh, true);
    _ui.btnRefresh->setText("刷新对手");
}

// One button with two uses: it claims waiting fame, and once that is collected it opens the
// rewards. In the remaining state a press does nothing.
void PetPVPMainView::onGetReward() {
    const int state = PetPVPController::getModel().getAwardState();
    if (state == PetPVPConst::AwardState::Can) return PetPVPController::get().sendPetPvpGetFame();
    if (state == PetPVPConst::AwardState::Already) openRewardPanel();
}

void PetPVPMainView::openRewardPanel() {
    // The lines come from a fixed table and not from the player's state, so they are built at the
    // first opening and kept.
    if (!_isRewardFilled) fillRewardList();
    _isRewardFilled = true;
    showPropPanel(_ui.rewardView, {.color = UIDefine::UI_MASK_COLOR});
}

void PetPVPMainView::fillRewardList() {
    const auto& rows = conf(table::pet_1v1_award);
    const auto& list = _ui.rewardView.lvReward;
    list->clearItems();
    int position = 0;
    for (const Pet1v1AwardRow& row : rows) {
        const auto line = list->addItem<layout::PetBattle::RewardView::RewardLine>();
        // Reads the position from 0, which shades the second, fourth and every further even line.
        // It must come before the increment below.
        line.imgBg->setVisible(position % 2 == 1);
        RankMark::showMedal(line.imgMedal, row.ranking_max, FIRST_MEDAL);
        line.labRank->setVisible(row.ranking_max > RankMark::MedalPlaces);
        // The increment turns the position into a count from 1: of five rows, the fifth gives 5 ==
        // 5 and gets the open-ended text.
        line.labRank->setText(rewardRankText(row, ++position == static_cast<int>(rows.size())));
        line.labAward->setText("每日可领取" + Color::getOrangeTxt(std::to_string(row.ranking_award)) + "声望");
    }
}

void PetPVPMainView::flyFame() {
    const auto bar = game().ui().getOpenedUI<TopCurrencyView>();
    if (!bar) return;
    // The flights start 0.1 seconds apart and take 0.4 each, so several icons are in the air at
    // once.
    game().timerManager().addTimer({whileOpen(),
                                    [this](double) {
                                        // Looked up again at each tick, since the currency bar may
                                        // have closed after the first flight.
                                        const auto shown = game().ui().getOpenedUI<TopCurrencyView>();
                                        if (shown)
                                            PropItem::moveTo(_ui.iconFame, shown->getGold3Icon(), {}, {},
                                                             FLIGHT_SECONDS);
                                    }},
                                   FLY_EVERY, FLIGHTS);
}
