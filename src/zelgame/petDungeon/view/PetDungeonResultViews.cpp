/*
 * Shows how a pet fight ended, in one window for a win or a collected run and one for a defeat.
 * The win window takes state, awards and stage in active(), works out the experience first because
 * the pet rows need it, and then fills the rows, the awards and the end panel. Rows open with the
 * levels cached before the fight, and a timer counts them up to the present ones. showModel() and
 * clearModel() work as a pair around the one figure remembered in _modelEffect. Apart from
 * replaying, the buttons go through leave(), which closes the fight view as well.
 */
#include "zelgame/petDungeon/view/PetDungeonResultViews.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/ui/rich/Markup.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "schema/pet_dungeon.h"
#include "texts/common.h"
#include "texts/petDungeon.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/Motions.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/model/PetDungeonExpGain.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/petDungeon/model/PetDungeonStages.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityController.h"
#include "zelgame/petFight/PetFightController.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using PetDungeonConst::MissionNumPerChapter;
using PetDungeonConst::Status::Auto;

constexpr float HEAD_SCALE = 0.8F;
constexpr double NEXT_FIGHT_DELAY = 1;
constexpr double BAR_RATE = 0.5;
constexpr double COUNT_TICK = 0.05;
constexpr int TICKS_FOR_ALL = 40;
constexpr float AWARD_BOB_DISTANCE = 10;
constexpr double AWARD_BOB_SECONDS = 0.5;
constexpr double FULL_BAR = 100;
/// The model area is a small corner of the window.
constexpr float FIGURE_SCALE = 0.4F;
enum Shine { Gained = 0, Empty = 1, Standing = 2 };
enum ButtonPage { OneFight = 0, Collection = 1 };
enum EndPage { AllCleared = 0, NextAward = 1 };
enum DescPage { BestBanked = 0, StagesToGo = 1 };
enum AwardPage { Figure = 0, Cell = 1 };

PetDungeonModel& model() {
    return PetDungeonModel::get();
}

const std::vector<FormationMember>& formation() {
    return PetModel::get().getFormationInfo(PetConst::FormationType::Dungeon);
}

/// The pet that a card holds.
Ptr<const PetCfgRow> petOfCard(int itemTid) {
    const auto item = conf(table::item_data).find(itemTid);
    // Gives null for an unknown item, for one that is no pet card and for a card without
    // parameters. The first parameter is the pet's id.
    if (!item || item->type != BagDefine::ItemType::GirlCard || item->effect_param.empty()) return {};
    return conf(table::pet_cfg).find(item->effect_param.front());
}

std::string_view qualityColour(int quality) {
    // The clamp keeps the index within 0 and MaxTypeNumber, since .at() throws beyond the table: a
    // quality of -1 takes entry 0.
    return Quality::PropNameColor.at(static_cast<std::size_t>(std::clamp(quality, 0, Quality::MaxTypeNumber)));
}

}  // namespace

void PetDungeonGetAwardView::bindAllEvents() {
    for (const auto& button : {_ui.scButtons.btnConfirm, _ui.scButtons.btnConfirmAuto})
        bindEvent(button, [this] { leave(); });
    for (const auto& button : {_ui.scButtons.btnReturn, _ui.scButtons.btnReturnAuto}) {
        bindEvent(button, [this] {
            leave();
            if (!PetDungeonController::get().isEnterOpen()) PetDungeonController::get().openEnter();
        });
    }
    bindEvent(_ui.scButtons.btnNext, [this] {
        leave();
        PetDungeonController::get().sendStartFight();
        PetDungeonController::get().closeEnter();
    });
    bindEvent(_ui.scEnd.scAward.modelArea, &PetDungeonGetAwardView::onModelClicked);
    bindEvent(_ui.gdAward, zel::ItemAdd, &PetDungeonGetAwardView::onAwardAdd);
}

void PetDungeonGetAwardView::active(int state, const std::vector<RewardRecord>& awards, int stage) {
    _state = state;
    // Kept as a member because the grid asks for its cells by index in onAwardAdd(), which has no
    // other way to the list.
    _awards = awards;
    _stage = stage;
    const auto& controller = PetDungeonController::get();
    _gained = state == Auto ? controller.getAutoFightExpAdd() : controller.getFightExpAdd(stage);
    _ui.scButtons->setState(state == Auto ? Collection : OneFight);
    showPets();
    showAwards();
    showStage();
    _ui.scButtons.btnNext->setEnabled(false);
    // whileOpen() goes with the callback since the window can be closed within that second, and
    // the button must not be touched then.
    game().timer().delayCallback(NEXT_FIGHT_DELAY, {whileOpen(), [this] { _ui.scButtons.btnNext->setEnabled(true); }});
    _ui.labExp->setText("+" + std::to_string(_gained));
}

// The timer writes to the pet rows, so it must not outlive the showing.
void PetDungeonGetAwardView::deactive() {
    clearModel();
    killTimer(_countTimer);
    _countTimer = {};
}

void PetDungeonGetAwardView::leave() {
    PetFightController::get().closeFightView();
    close();
}

void PetDungeonGetAwardView::showPets() {
    _ui.lvPets->clearItems();
    const auto& before = model().getFightFormationLvCache();
    for (const FormationMember& member : formation()) {
        const auto pet = PetModel::get().getPetInfo(member.id);
        // A member whose pet is not found gets no row. countLevels() skips by the same test, which
        // keeps its row index in line.
        if (!pet) continue;
        const auto row = _ui.lvPets->addItem<layout::BattleSuccess::PetRow>();
        PetController::showPetHead(row.head, PetLooks::headIcon(*pet), pet->getQuality(), HEAD_SCALE);
        const auto recorded = before.find(member.id);
        row.labLevel->setText(lang(text::LevelN, recorded != before.end() ? recorded->second : pet->getLevel()));
        // Animation is off so that the bar drops to zero at once; it comes on again below for the
        // climb to the new value.
        row.pbExp->setAnimEnabled(false);
        row.pbExp->setValue(0, FULL_BAR);
        // Without a level from before the fight there is nothing to count from, so the row keeps
        // the present level and an empty bar.
        if (recorded == before.end()) {
            row.imgShine->setState(Empty);
            continue;
        }
        const PetExpGain gain = PetDungeonExpGain::ofWin(pet->getLevel(), pet->getExp(), _gained);
        row.imgShine->setState(gain.percent == 0 ? Empty : gain.levels > 0 ? Gained : Standing);
        row.pbExp->setAnimEnabled(true);
        row.pbExp->setAnimSecond(BAR_RATE);
        // Levelling up adds one full bar: 30 percent after a new level asks for 130 of 100.
        // Several levels add the same single 100.
        row.pbExp->setValue(gain.percent + (gain.levels > 0 ? FULL_BAR : 0), FULL_BAR);
    }
    startLevelCountUp();
}

void PetDungeonGetAwardView::startLevelCountUp() {
    // Stops a count still running from an earlier active(), so that two timers do not step the
    // same rows.
    killTimer(_countTimer);
    _countTimer = {};
    _ticks = 0;
    _levelsShown = 0;
    int most = 0;
    const auto& before = model().getFightFormationLvCache();
    for (const FormationMember& member : formation()) {
        const auto pet = PetModel::get().getPetInfo(member.id);
        const auto recorded = before.find(member.id);
        if (pet && recorded != before.end()) most = std::max(most, pet->getLevel() - recorded->second);
    }
    if (most <= 0) return;
    // The pet with the most new levels sets the pace: 7 levels give 40 / 7 = 5 ticks each, 35
    // ticks or 1.75 seconds in all. Above 40 levels the division gives 0, so the floor of one tick
    // applies; a zero would break the remainder in countLevels().
    _ticksPerLevel = std::max(1, TICKS_FOR_ALL / most);
    _countTimer = setTimer(COUNT_TICK, [this](double) { countLevels(); });
}

void PetDungeonGetAwardView::countLevels() {
    if (++_ticks % _ticksPerLevel != 0) return;
    ++_levelsShown;
    const auto& before = model().getFightFormationLvCache();
    int index = 0;
    for (const FormationMember& member : formation()) {
        const auto pet = PetModel::get().getPetInfo(member.id);
        if (!pet) continue;
        // The index moves on before the check on the recorded level, because showPets() made rows
        // for unrecorded pets too.
        const auto row = layout::BattleSuccess::PetRow{_ui.lvPets->getItem(index++)};
        const auto recorded = before.find(member.id);
        if (recorded == before.end()) continue;
        // Each pet stops at its own level: one that went from 10 to 12 stays at 12 while another
        // still counts to 15.
        row.labLevel->setText(lang(text::LevelN, std::min(pet->getLevel(), recorded->second + _levelsShown)));
    }
}

void PetDungeonGetAwardView::showAwards() {
    _ui.gdAward->reset(countOf(_awards));
}

void PetDungeonGetAwardView::onAwardAdd(const zel::ItemEvent& event) {
    const layout::BattleSuccess::AwardCell cell{event.item};
    const RewardRecord& award = _awards.at(static_cast<std::size_t>(event.index));
    const auto item = conf(table::item_data).find(award.tid);
    // An award of a template the tables do not know shows an empty cell.
    AwardCells::showOne(cell.icon, award);
    cell.labName->setText(item ? item->name : std::string());
    if (item) UIUtil::setNameColorByStep(cell.labName, item->defaultcolor);
}

void PetDungeonGetAwardView::showStage() {
    _ui.rlabStage->setText("<font align='center'>本次通关：<font color ='#e99e32'>" +
                           PetDungeonController::get().getChapterName(_stage) + "</font></font>");
    // Takes the former figure away before another is shown, as _modelEffect can remember only one
    // to remove.
    clearModel();
    if (_state == Auto) return showBestBanked();
    const auto row = conf(table::pet_dungeon_config).find(_stage);
    const bool firstClear = row && row->award_show != 0 && row->award_show_fight != 0;
    _ui.wtFirstClear->setVisible(firstClear);
    if (firstClear) {
        const auto pet = petOfCard(row->award_show);
        // The name goes into rich text, so its markup characters are escaped lest they be read as
        // tags.
        _ui.wtFirstClear.rlabPetName->setText(
            pet ? fmt::format("<font color='{}'>{}</font>", qualityColour(pet->color), zel::escapeMarkup(pet->name))
                : std::string());
        PropItem::clear(_ui.wtFirstClear.firstCell);
        PropItem::createRewardItem(_ui.wtFirstClear.firstCell, {.tid = row->award_show, .num = 1});
    }
    if (_stage >= PetDungeonStages::getDungeonPassMax()) return _ui.scEnd->setState(AllCleared);
    showNextAward();
}

void PetDungeonGetAwardView::showNextAward() {
    // Counts to the end of the chapter, or of the next one when this stage ended its own. With
    // nine missions a chapter, stage 13 has 5 to go and aims at 18; stage 18 comes to 0, so it
    // takes 9 and aims at 27.
    int toGo = MissionNumPerChapter - PetDungeonStages::missionOf(_stage);
    if (toGo == 0) toGo = MissionNumPerChapter;
    const int target = _stage + toGo;
    _ui.scEnd->setState(NextAward);
    _ui.scEnd.scDesc->setState(StagesToGo);
    _ui.scEnd.scDesc.labCount->setText(std::to_string(toGo));
    _ui.scEnd.imgFirstMark->setVisible(model().getTopStage() < target);
    const auto row = conf(table::pet_dungeon_config).find(target);
    if (!row) {
        _ui.scEnd.scAward->setVisible(false);
        return;
    }
    _ui.scEnd.scAward->setVisible(true);
    if (row->is_piece == 1) {
        _ui.scEnd.scAward->setState(Cell);
        PropItem::clear(_ui.scEnd.scAward.awardCellHolder);
        PropItem::createRewardItem(_ui.scEnd.scAward.awardCellHolder, {.tid = row->award_show, .num = 1});
        return;
    }
    _ui.scEnd.scAward->setState(Figure);
    showModel(target);
}

void PetDungeonGetAwardView::showBestBanked() {
    _ui.wtFirstClear->setVisible(false);
    _ui.scEnd->setState(NextAward);
    _ui.scEnd.scDesc->setState(BestBanked);
    _ui.scEnd.imgFirstMark->setVisible(false);
    _ui.scEnd.scAward->setState(Figure);
    // Looks down from the top stage for the nearest one with an award to show: with awards at 9
    // and 18 and top stage 13 it settles on 9. If there is none the area stays empty, since
    // showStage() has already cleared it.
    for (int stage = PetDungeonStages::clamp(model().getTopStage()); stage >= 1; --stage) {
        const auto row = conf(table::pet_dungeon_config).find(stage);
        if (row && row->award_show != 0) return showModel(stage);
    }
}

// The row is dereferenced at once, so a caller must first have found it, as both do. The pet's own
// model is used when the fight and model columns are set and the card leads to a pet with a model;
// otherwise the row's effect is shown, and only that one bobs.
void PetDungeonGetAwardView::showModel(int stage) {
    const PetDungeonRow& row = *confById(table::pet_dungeon_config, stage);
    _modelItem = row.award_show;
    const auto pet = row.award_show_fight != 0 && row.award_show_model != 0 ? petOfCard(row.award_show) : nullptr;
    const auto area = _ui.scEnd.scAward.modelArea;
    if (pet && !pet->model.empty()) {
        _modelKind = PetFigure;
        _modelEffect = pet->model.front();
        WidgetEffects::addEffectRo(area, _modelEffect, {.scale = FIGURE_SCALE * static_cast<float>(row.scale)});
        return;
    }
    _modelKind = ItemFigure;
    _modelEffect = row.award_show_model;
    _ui.wtFirstClear->setVisible(false);
    if (_modelEffect == 0) return;
    WidgetEffects::addEffectRo(area, _modelEffect, {.scale = FIGURE_SCALE * static_cast<float>(row.scale)});
    Motions::bob(area, AWARD_BOB_DISTANCE, AWARD_BOB_SECONDS);
}

void PetDungeonGetAwardView::clearModel() {
    const auto area = _ui.scEnd.scAward.modelArea;
    // Comes before the offset is reset, or a bob still running would move the area again.
    area->stopAllActions();
    // A figure stopped mid-bob would start its next bob from there, a little higher each time the window opens.
    area->setOffset({});
    if (_modelEffect != 0) WidgetEffects::removeEffect(area, _modelEffect);
    // Zeroed so that a second call has no effect to remove and a click finds no item.
    _modelEffect = 0;
    _modelItem = 0;
}

void PetDungeonGetAwardView::onModelClicked() {
    if (_modelItem == 0) return;
    if (_modelKind == PetFigure) return void(TipController::get().showTipsWithEffectByItemid(_modelItem));
    TipController::get().showTipsByItemType(PropsController::createPropsVo({.itemTid = _modelItem}));
}

void PetDungeonDefeatView::bindAllEvents() {
    bindEvent(_ui.btnStop, [this] { leave(); });
    bindEvent(_ui.btnReturn, [this] {
        leave();
        if (_formationType != PetConst::FormationType::Dungeon) return;
        if (!PetDungeonController::get().isEnterOpen()) PetDungeonController::get().openEnter();
        PetController::get().openFormationView(PetConst::FormationType::Dungeon);
    });
    // Each mode plays its own last fight again.
    bindEvent(_ui.btnReplay, [this] {
        // close() and not leave(), so this button does not close the fight view before the replay
        // is asked for.
        close();
        if (_formationType == PetConst::FormationType::PetBoss) return PetDungeonActivityController::get().replay();
        PetDungeonController::get().replay();
    });
    bindEvent(_ui.btnEquip, [this] {
        leave();
        PetController::get().openPetEquipView();
    });
    bindEvent(_ui.btnLevelUp, [this] {
        leave();
        PetController::get().openPetGrowUpView({}, {}, {}, 1);
    });
    bindEvent(_ui.btnStarUp, [this] {
        leave();
        PetController::get().openPetSkillView();
    });
}

void PetDungeonDefeatView::active(int formationType) {
    // Read later by the return and replay buttons to tell which kind of fight was lost.
    _formationType = formationType;
    _ui.labTips->setText(lang(text::GrowStrongerTip));
}

void PetDungeonDefeatView::leave() {
    PetFightController::get().closeFightView();
    close();
}
