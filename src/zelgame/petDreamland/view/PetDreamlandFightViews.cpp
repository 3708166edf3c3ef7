/*
 * Shows the course and outcome of a dreamland attack from what the model holds. The break window
 * is opened for one report at a time, and its end, by click or count-down, asks the controller for
 * the next, so closing it is what drives the chain. The stage result sums up the attack and closes
 * the battle screen as it goes. No window here listens for model events, so the data must be in
 * the model before a window opens.
 */
#include "zelgame/petDreamland/view/PetDreamlandFightViews.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "core/ui/NumberTexts.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "params/petDungeon.h"
#include "platform/base/Log.h"
#include "schema/award.h"
#include "schema/monster.h"
#include "texts/petDreamland.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/topics/PetLooks.h"
#include "zelgame/petDreamland/PetDreamlandController.h"
#include "zelgame/petDreamland/model/PetDreamlandModel.h"
#include "zelgame/petFight/PetFightController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr float DAMAGE_HEAD_SCALE = 0.8F;
constexpr int A_PET = 1;
enum TitleState { Broken = 0, Held = 1 };
enum DamagePage { Plain = 0, WithBonus = 1 };
enum AwardPage { KillAwards = 0, RankAwards = 1 };

const PetDreamlandModel& fightModel() {
    return PetDreamlandController::getModel();
}

std::string shortNumber(std::int64_t value) {
    return NumberTexts::toChangeFightShow(value);
}

// The meaning of dress depends on the type: a pet's look for A_PET, otherwise a row id of the
// monster table. An id without a row leaves the head untouched.
void showHead(Ptr<zel::Widget> head, const DreamlandDamageRecord& record) {
    if (record.type == A_PET) {
        PetController::showPetHead(head, PetLooks::dressHeadIcon(record.dress), record.color, DAMAGE_HEAD_SCALE);
        return;
    }
    if (const auto monster = conf(table::monster).find(record.dress)) {
        PetController::showPetHead(head, std::to_string(monster->headid), record.color, DAMAGE_HEAD_SCALE);
    }
}

// An award id without a row gives an empty list, so callers can hand the result straight to the
// cells.
std::vector<RewardRecord> awardsOf(int awardId) {
    const auto row = ConfigManager::getAwardInfo(awardId);
    return row ? row->index : std::vector<RewardRecord>();
}

}  // namespace

void PetDreamlandBreakView::bindAllEvents() {
    bindEvent(_ui.mask, [this] { goOn(); });
}

// The flag must be set before the close, because deactive reads it to tell this ending from one
// imposed by the game.
void PetDreamlandBreakView::goOn() {
    _goesOn = true;
    close();
}

void PetDreamlandBreakView::active(bool killed, int reportNumber) {
    _reportNumber = reportNumber;
    // Cleared on each opening, or the goOn of an earlier report would still count when the game
    // closes this one.
    _goesOn = false;
    _ui.mask.spTitle->setState(killed ? Broken : Held);
    _ui.mask.lvPets->clearItems();
    const auto& damages = fightModel().getFightDamageList();
    // Report numbers start at 1, so report 1 reads index 0 of the damage list. For a number
    // outside the list no count-down starts, and the window stays until the mask is clicked or the
    // game closes it.
    if (reportNumber < 1 || reportNumber > static_cast<int>(damages.size())) {
        log_error("PetDreamland damageInfo is wrong, fightIndex = {}", reportNumber);
        return;
    }
    const DreamlandDamageInfo& info = damages.at(static_cast<std::size_t>(reportNumber - 1));
    _ui.mask.wtKill->setVisible(killed);
    _ui.mask.labEnemy->setText(info.enemy_damage.name);
    _ui.mask.wtKill.labKilled->setText(info.enemy_damage.name);
    _ui.mask.labEnemyDamage->setText(shortNumber(info.enemy_damage.damage));
    if (const auto monster = conf(table::monster).find(info.enemy_damage.dress))
        UIUtil::setAvatar(_ui.mask.imgEnemy, monster->headid);
    for (const DreamlandDamageRecord& pet : info.pet_damage) {
        const auto row = _ui.mask.lvPets->addItem<layout::BeautyDreamtaleBreak::Mask::PetRow>();
        row.labName->setText(pet.name);
        UIUtil::setNameColorByStep(row.labName, PetLooks::validQuality(pet.color));
        row.labDamage->setText(shortNumber(pet.damage));
        showHead(row.head, pet);
    }
    // The stages broken so far: winning report 3 shows 3, losing it shows 2, as the reports before
    // it count as won.
    _ui.mask.labKillCount->setText(lang(text::DreamStagesBroken, killed ? reportNumber : reportNumber - 1));
    _countdown.start(CountdownSeconds, [this](std::int64_t left) { drawCountdown(left); }, [this] { goOn(); });
}

void PetDreamlandBreakView::drawCountdown(std::int64_t secondsLeft) {
    // With 4 reports, numbers 1 to 3 count down to the next dream and number 4 to the result.
    const bool last = _reportNumber >= static_cast<int>(fightModel().getReportList().size());
    _ui.mask.labCountdown->setText(lang(last ? text::ResultInSeconds : text::NextDreamInSeconds, secondsLeft));
}

void PetDreamlandBreakView::deactive() {
    // Stopped on either way out, so that the count-down of a closed window does not call goOn.
    _countdown.stop();
    // Closed by the player or its count-down the chain goes on; closed by the game, as on a return to login, it
    // ends without opening more windows.
    if (_goesOn) return PetDreamlandController::get().playNextReport();
    PetDreamlandController::get().setNoFight(false);
}

void PetDreamlandFightResultView::bindAllEvents() {
    bindEvent(_ui.btnDamage, [] { PetDreamlandController::get().openDamageView(); });
    bindEvent(_ui.btnQuit, [this] { close(); });
    bindEvent(_ui.btnTips,
              [this] { TipController::get().showHelp(lang(text::DreamDamageHelp), _ui.btnTips->getScreenCenter()); });
}

void PetDreamlandFightResultView::active() {
    const auto& model = fightModel();
    _ui.labDesc->setText(lang(text::DreamStagesBrokenInAll, model.getKillPartNum()));
    // Bonus damage picks the page, and the rank, damage and total then go to that page's own
    // labels.
    const bool bonus = model.getAwardDamage() > 0;
    _ui.scDamage->setState(bonus ? WithBonus : Plain);
    const auto& page = _ui.scDamage;
    (bonus ? page.labRankBonus : page.labRank)->setText("排名：" + shortNumber(model.getMyRank()));
    (bonus ? page.labDamageBonus : page.labDamage)->setText("伤害：" + shortNumber(model.getDamage()));
    (bonus ? page.labTotalBonus : page.labTotal)->setText("总伤害：" + shortNumber(model.getTotalDamage()));
    page.labBonus->setText("额外伤害：" + shortNumber(model.getAwardDamage()));
}

// The call sits here and not on the quit button, so the battle screen is left however this window
// gets closed.
void PetDreamlandFightResultView::deactive() {
    PetFightController::get().closeFightView();
}

void PetDreamlandDamageListView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
}

void PetDreamlandDamageListView::active() {
    // Copied out of the model, so that sorting leaves the stored reports in their order. Records
    // are not merged: a pet with records in two reports gets two rows.
    std::vector<DreamlandDamageRecord> pets;
    for (const DreamlandDamageInfo& info : fightModel().getFightDamageList())
        pets.insert(pets.end(), info.pet_damage.begin(), info.pet_damage.end());
    // Starts at 1 so that the bars' maximum is not 0 when no pet did damage. With damages of 500
    // and 200 the bars show 500 of 500 and 200 of 500.
    std::int64_t most = 1;
    for (const DreamlandDamageRecord& pet : pets) most = std::max(most, pet.damage);
    std::ranges::stable_sort(pets, std::greater{}, &DreamlandDamageRecord::damage);
    _ui.lvDamage->clearItems();
    for (const DreamlandDamageRecord& pet : pets) {
        const auto row = _ui.lvDamage->addItem<layout::BeautyDreamtaleDamagelist::DamageRow>();
        row.labName->setText(pet.name);
        UIUtil::setNameColorByStep(row.labName, PetLooks::validQuality(pet.color));
        row.labDamage->setText(shortNumber(pet.damage));
        showHead(row.head, pet);
        row.pbDamage->setValue(static_cast<double>(pet.damage), static_cast<double>(most));
    }
}

void PetDreamlandOverResultView::bindAllEvents() {
    bindEvent(_ui.btnQuit, [this] { close(); });
}

void PetDreamlandOverResultView::active(bool isKill) {
    const auto& model = fightModel();
    _ui.labRank->setText(RankMark::placeText(model.getMyRank()));
    _ui.labDamage->setText(shortNumber(model.getTotalDamage()));
    _ui.scAwards->setState(isKill ? KillAwards : RankAwards);
    // The last blow brings two sets of awards, the configured one for the blow and the list from
    // the model; without it the model's list is shown alone.
    if (isKill) {
        _ui.labDesc->setText(lang(text::DreamBossKilledByYou));
        AwardCells::show(_ui.scAwards.killCells,
                         awardsOf(ConfigManager::getSystemParam(param::DreamlandLastBlowAward)));
        AwardCells::show(_ui.scAwards.rankCellsKill, model.getAwardList());
        return;
    }
    // The boss's hit points tell the two other endings apart: at 0 or less it has fallen, above 0
    // the activity ended first. The model's hit points must therefore be current when this opens.
    _ui.labDesc->setText(lang(model.getBossHp() <= 0 ? text::DreamBossFallen : text::DreamActivityOver));
    AwardCells::show(_ui.scAwards.rankCells, model.getAwardList());
}
