/*
 * Runs the sign-up window: the player's war formation on a grid of nine cells, the sign-up button,
 * an award preview and a side panel with the signed-up members and guilds. Opening it paints what
 * the model holds, subscribes to live updates and asks for the war's data; events then repaint the
 * lists, the formation or the button. A press on the button passes a short time guard and then
 * either cancels or, after checks on guild, pet and phase, signs up. Closing the window ends the
 * subscription.
 */
#include "zelgame/petGuildWar/view/PetGuildWarSignUpView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/engine/action/Action.h"
#include "schema/award.h"
#include "schema/formation.h"
#include "texts/common.h"
#include "texts/petGuildWar.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/topics/PetLooks.h"
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/petGuildWar/PetGuildWarEvents.h"
#include "zelgame/petGuildWar/model/PetGuildWarModel.h"
#include "zelgame/petGuildWar/view/WarViewTools.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipDefine.h"

namespace {

using WarViews::fromTheEnd;
using WarViews::war;

constexpr int WAR = PetConst::FormationType::GuildWar;
// Used when the player has no formation set for the war, so that the grid still shows open and
// shut cells.
constexpr int FIRST_FORMATION = 1;
constexpr int AWARD_PREVIEW = 160008;
constexpr float SIGN_HEAD_SCALE = 0.8F;
// Time in which further presses of the sign-up button are refused, counted in the units of
// getServerTime.
constexpr std::int64_t GUARD_SECONDS = 3;
constexpr float PANEL_TRAVEL = 705;
// Shown, the side panel lies over the window's right column, inside the screen with its hide button; it waits one
// travel to the right of that, out of view.
constexpr float PANEL_SHOWN_X = 880;
constexpr double SIDE_PANEL_SECONDS = 0.3;
constexpr int CELLS = 9;
constexpr int ROW = 3;
// States of a cell's background, passed straight to setState.
enum CellBackground { Shut = 0, Open = 1 };

}  // namespace

// Turns a cell of the layout into a formation position by swapping the top and bottom rows and
// keeping the columns. Cells 0, 1, 2 give 6, 7, 8; cells 3, 4, 5 stay as they are; cells 6, 7, 8
// give 0, 1, 2. For cell 7 that is 6 - 7 + 2 * 1 = 1.
int PetGuildWarSignUpView::positionOfCell(int cell) {
    return 6 - cell + 2 * (cell % ROW);
}

void PetGuildWarSignUpView::onCreate() {
    setTitle(lang(text::PetGuildWarName));
    _ui.labSignTime->setText(lang(text::WarSignUpTime));
    _ui.labWarTime->setText(lang(text::WarFightTime));
    _ui.labCondition->setText(lang(text::WarCondition));
    const auto award = conf(table::award).find(AWARD_PREVIEW);
    for (std::size_t i = 0; i < _ui.award.size(); ++i) {
        // The layout has a fixed number of places, so those beyond the award's entries are hidden,
        // and the whole set is hidden if the award row is missing.
        const bool shows = award && i < award->index.size();
        _ui.award.at(i)->setVisible(shows);
        if (shows) PropItem::createRewardItem(_ui.award.at(i), {.tid = award->index.at(i).tid});
    }
}

void PetGuildWarSignUpView::bindAllEvents() {
    bindEvent(_ui.btnAward, [] { PetGuildWarController::get().openAwardView(); });
    bindEvent(_ui.btnRank, [] { PetGuildWarController::get().openRankView(); });
    bindEvent(_ui.btnSignUp, &PetGuildWarSignUpView::onSignUp);
    bindEvent(_ui.btnFormation, [] { PetController::get().openFormationView(WAR); });
    bindEvent(_ui.btnShow, [this] { slidePanel(PANEL_SHOWN_X); });
    bindEvent(_ui.sidePanel.btnHide, [this] { slidePanel(PANEL_SHOWN_X + PANEL_TRAVEL); });
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::WarHelp), _ui.btnHelp->getDerivedPosition()); });
    bindEvent(_ui.wtAttrRate, [] { PetController::get().openFormationAttrRateView(WAR); });
    bindEvent(_ui.wtSkillFight, [] { PetController::get().openSkillFightView(WAR); });
}

void PetGuildWarSignUpView::addAllGlobalEventHandler() {
    // No event is named here; the handler's parameter type says which one it takes.
    addGlobalEventHandler(&PetGuildWarSignUpView::onFormation);
    addGlobalEventHandler<Event::UpdateSignGuild>(&PetGuildWarSignUpView::showGuilds);
    addGlobalEventHandler<Event::UpdateSignMember>(&PetGuildWarSignUpView::showMembers);
    addGlobalEventHandler<Event::UpdateSignState, Event::GuildIdChange, Event::UpdatePetGuildWarState>(
        &PetGuildWarSignUpView::showButton);
}

// Formations of other kinds raise the same event and leave the grid alone. The button is refreshed
// for them as well, because its red dot is asked of the controller again.
void PetGuildWarSignUpView::onFormation(const Event::UpdatePetFormation& event) {
    if (event.type == WAR) showFormation();
    showButton();
}

void PetGuildWarSignUpView::active() {
    // A slide still under way from the last opening would go on moving the panel after it is put
    // back, so it is stopped first.
    _ui.sidePanel->stopAllActions();
    _ui.sidePanel->setPositionX(PANEL_SHOWN_X + PANEL_TRAVEL);
    showMembers();
    showGuilds();
    // Paired with the close request in deactive; leaving one out would unbalance the subscription.
    PetGuildWarController::get().sendRealtimeUpdatePetWarJoin();
    showButton();
    PetGuildWarController::get().sendPetGuildWarView();
    showFormation();
}

void PetGuildWarSignUpView::deactive() {
    PetGuildWarController::get().sendCloseRealtimeUpdatePetWarJoin();
}

// To its place rather than by the travel, so that a second press, or one on the way, does not carry it past.
void PetGuildWarSignUpView::slidePanel(float toX) {
    _ui.sidePanel->stopAllActions();
    _ui.sidePanel->runAction(engine::action::moveTo(SIDE_PANEL_SECONDS, {toX, _ui.sidePanel->getPositionY()}));
}

void PetGuildWarSignUpView::showFormation() {
    const PetModel& pets = PetController::getModel();
    const int formationId = pets.getFormationID(WAR) > 0 ? pets.getFormationID(WAR) : FIRST_FORMATION;
    for (int cell = 0; cell < CELLS; ++cell) showCell(cell, formationId);
    _ui.labTotalFight->setText(UIUtil::toChangeFightShow(pets.getFormationFight(WAR)));
    _ui.wtAttrRate.labAttrRate->setText(fmt::format("{}", pets.getFormationAttrRate(WAR)));
    const std::int64_t skillFight = pets.getFormationSkillFight(WAR);
    _ui.wtSkillFight->setVisible(skillFight > 0);
    _ui.wtSkillFight.labSkillFight->setText(UIUtil::toChangeFightShow(skillFight));
}

// Paints one cell from its formation position. Without a pet the cell's contents are hidden and
// the background tells whether the formation allows the position; with one the background is open
// without asking. The early return keeps the code below from using a null pet.
void PetGuildWarSignUpView::showCell(int cell, int formationId) {
    const PetModel& pets = PetController::getModel();
    const int pos = positionOfCell(cell);
    const auto& shown = _ui.petCell.at(static_cast<std::size_t>(cell));
    const auto petId = pets.getPetIDByPos(WAR, formationId, pos);
    const auto pet = petId ? pets.getPetInfo(*petId) : nullptr;
    shown->setVisible(static_cast<bool>(pet));
    const auto& background = _ui.bgCell.at(static_cast<std::size_t>(cell));
    if (!pet) {
        const bool isOpen = PetModel::getStatusByPos(formationId, pos) == PetDungeonConst::StatusPos::Allow;
        return background.imgBg->setState(isOpen ? Open : Shut);
    }
    background.imgBg->setState(Open);
    const auto row = ConfigManager::getFormationData(formationId);
    // The core mark belongs to the one position that the formation's data names as kernel; without
    // data it stays hidden.
    shown.imgCore->setVisible(row && row->kernel == pos);
    shown.labName->setText(pet->getName());
    UIUtil::setNameColorByStep(shown.labName, pet->getQuality());
    shown.labLevel->setText(std::to_string(pet->getLevel()));
    PetLooks::showPetHead(shown.head, PetLooks::headIcon(*pet), pet->getQuality(), SIGN_HEAD_SCALE);
    const auto member = pets.getFormationPet(WAR, {}, pos);
    shown.labFight->setText(UIUtil::toChangeFightShow(member ? member->fight : 0));
}

void PetGuildWarSignUpView::showMembers() {
    // Nothing is drawn until the list has arrived. The reference is to the model's own list, so
    // the sort reorders it there, strongest pets first. Members of equal strength may change
    // places between calls, as the sort is not stable.
    auto& members = war().signMember();
    if (!members) return;
    std::ranges::sort(*members, std::greater{}, &GuildWarSignMember::pet_fight);
    const auto& list = _ui.sidePanel.lvMember;
    list->clearItems();
    for (std::size_t i = 0; i < members->size(); ++i) {
        const GuildWarSignMember& member = members->at(i);
        const auto line = list->addItem<layout::PetContendSignup::SidePanel::MemberLine>();
        line.imgBg->setVisible(i % 2 == 1);
        // Jobs 1 to 5 become states 0 to 4, and a job outside that range takes the nearest one.
        line.imgJob->setState(std::clamp(member.guild_job, 1, 5) - 1);
        line.labName->setText(member.player_name);
        line.labFight->setText(std::to_string(member.pet_fight));
        line.imgVip->setVisible(member.vip_level > 0);
        if (member.vip_level > 0) {
            line.imgVip->setPictureName(VipDefine::VipIcons(member.vip_level));
            line.imgVip->sizeToPicture();
        }
    }
}

void PetGuildWarSignUpView::showGuilds() {
    auto& guilds = war().signGuild();
    if (!guilds) return;
    // As with the members, this sorts the model's list in place, here by the number who joined,
    // largest first.
    std::ranges::sort(*guilds, std::greater{}, &GuildWarSignGuild::join_num);
    const auto& list = _ui.sidePanel.lvGuild;
    list->clearItems();
    for (std::size_t i = 0; i < guilds->size(); ++i) {
        const auto line = list->addItem<layout::PetContendSignup::SidePanel::GuildLine>();
        line.imgBg->setVisible(i % 2 == 1);
        line.labName->setText(guilds->at(i).guild_name);
        line.labCount->setText(std::to_string(guilds->at(i).join_num));
    }
}

// The label follows the sign-up state and is what onSignUp will do next, so this must run after a
// change of that state.
void PetGuildWarSignUpView::showButton() {
    _ui.btnSignUp->setText(lang(war().getSignState() ? text::WarCancelSignUp : text::WarSignUp));
    UIUtil::setRedDocVisible(_ui.btnSignUp, PetGuildWarController::get().isShowRed());
}

void PetGuildWarSignUpView::onSignUp() {
    const std::int64_t now = GameData::get().getServerTime();
    // A refused press returns before the guard is renewed, so fast clicking does not prolong the
    // wait. After a press at 100 the guard ends at 103: a press at 102 is refused, one at 103 goes
    // through.
    if (_guardUntil != 0 && now < _guardUntil) return TipController::get().showMsgOnNode(lang(text::WarSignUpTooFast));
    // Set before the checks below, so a press that they turn down also starts the wait.
    _guardUntil = now + GUARD_SECONDS;
    auto& controller = PetGuildWarController::get();
    // Cancelling comes before the checks, so a player who has since lost the guild or the pets, or
    // whose sign-up phase is over, still gets the request sent.
    if (war().getSignState()) return controller.cancelSignUp();
    if (!GuildController::getModel().getHasGuild())
        return TipController::get().showMsgOnNode(lang(text::WarNeedsGuild));
    if (!PetController::get().isHasPet(WAR)) return TipController::get().showMsgOnNode(lang(text::WarNeedsPet));
    // The last check before the request, so a player lacking a guild or a pet hears of that first,
    // even outside the sign-up phase.
    if (war().getState() != PetGuildWarConst::State::Sign)
        return TipController::get().showMsgOnNode(lang(text::WarNotSignUpTime));
    controller.signUp();
}
