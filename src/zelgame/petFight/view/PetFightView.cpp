/*
 * Dresses the battle screen for the kind of fight and has the TurnPlayer replay the report on it.
 * Opening the view first resets the shared widgets and picks one look (PvP, stage strip or
 * dreamland), then starts the player and the updates that drive it. While the fight goes on,
 * updateReportInfo() and startSubstitute() change the round, skill name, fury bars and bench.
 * _setup and _currentPetIndex are kept after the setup, because a substitution in a dreamland
 * fight redraws the row of pets from them.
 */
#include "zelgame/petFight/view/PetFightView.h"

#include <algorithm>
#include <array>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/NumberTexts.h"
#include "core/ui/WidgetEffects.h"
#include "core/ui/WidgetMarks.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/ui/rich/Markup.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "schema/pet_dungeon.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "texts/petFight.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/pet/topics/PetLooks.h"
#include "zelgame/petFight/PetFightUtil.h"
#include "zelgame/petFight/turnPlayer/TurnPlayer.h"
#include "zelgame/props/model/vo/ItemTemplate.h"
#include "zelgame/scene/view/FlyTextUtil.h"
#include "zelgame/tip/TipController.h"

namespace {

using PetFightConst::FightType::Dungeon;
using PetFightConst::FightType::PetAwaken;
using PetFightConst::FightType::PetBoss;

constexpr int START_EFFECT = 70130;
constexpr float HEAD_SCALE = 0.8F;
constexpr double BENCH_SECONDS = 1;
constexpr int RANDOM_BACKGROUNDS = 3;
const char* const PVP_BACKGROUND = "jpg/img_turnbattlescene04.jpg";
const char* const PVP_TITLE = "<text>竞技</text>";

// The strip of a stage fight.
constexpr int DUNGEON_STAGES = 10;
constexpr int PET_BOSS_STAGES = 5;
constexpr int AWAKEN_STAGES = 4;
// Nine steps of 80 between ten stages make up STRIP_LENGTH, so a dungeon chapter spans the same
// stretch as the shorter ones.
constexpr double DUNGEON_STAGE_STEP = 80;
constexpr double STRIP_LENGTH = 720;
// Left free at both ends of the bar, whose full value is therefore 720 + 2 * 20 = 760.
constexpr double STRIP_START = 20;
constexpr float PLAY_TIPS_MARGIN = 140;
// The values go to scFightType->setState() as they are, so they have to match the order of the
// layout's states.
enum StripState { StagePoints = 0, AwakenPoints = 1, PetPoints = 2 };

// The fury bars' heads.
constexpr float ATTACK_HEAD_START = 18;
// The defender's bar is mirrored: its head runs down from 380 to 5, while the attacker's runs up
// from 18 to 393.
constexpr float DEFEND_HEAD_START = 380;
constexpr float HEAD_RUN = 375;

std::string randomDungeonBackground() {
    return "jpg/img_turnbattlescene0" + std::to_string(game().random().between(1, RANDOM_BACKGROUNDS)) + ".jpg";
}

/// The awakening stages' backgrounds by their row's number; 0 and others are the dungeon's random ones.
std::string awakenBackground(int battleMap) {
    static constexpr std::array<const char*, 4> PICTURES{
        "jpg/img_turnbattlescene_Ice.jpg", "jpg/img_turnbattlescene_Fire.jpg", "jpg/img_turnbattlescene_Thunder.jpg",
        "jpg/img_turnbattlescene_Posion.jpg"};
    // Numbers count from 1: 1 is the ice picture, 4 the last one, and 0 or 5 gives an empty name,
    // on which the caller keeps the background it has.
    if (battleMap < 1 || battleMap > static_cast<int>(PICTURES.size())) return {};
    return nth(PICTURES, battleMap);
}

// Zero means that the type has no stage strip of its own; initView() chooses the look by that.
int stagesPerChapter(int fightType) {
    switch (fightType) {
        case Dungeon: return DUNGEON_STAGES;
        case PetBoss: return PET_BOSS_STAGES;
        case PetAwaken: return AWAKEN_STAGES;
        default: return 0;
    }
}

}  // namespace

PetFightView::PetFightView(const ViewContext& context)
    : View(context), _turnPlayer(std::make_unique<TurnPlayer>(*this)) {}

// Defined here, where TurnPlayer is a complete type, as the unique_ptr needs it to delete the
// player.
PetFightView::~PetFightView() = default;

void PetFightView::bindAllEvents() {
    bindEvent(_ui.wtBattle.btnSkip, [this] { _turnPlayer->skip(); });
    bindEvent(_ui.wtBattle.btnClose, [this] { close(); });
    bindEvent(_ui.wtBattle.wtLevelReward, &PetFightView::onLevelRewardClicked);
}

void PetFightView::active(const PetBattleReport& report, const FightSetup& setup) {
    _ui.wtBattle.btnClose->setVisible(true);
    _ui.wtBattle.start->setVisible(true);
    _ui.wtBattle.bench->setVisible(false);
    initBattle(report, setup);
    _ui.wtBattle.scFightType.pass.passProgress.pb->setAnimEnabled(false);
}

// Stops the updates along with clearing the player, so that onUpdate() does not go on driving a
// replay that has been cleared.
void PetFightView::deactive() {
    FlyTextUtil::clearTurn();
    _turnPlayer->clearAll();
    enableUpdate(false);
    WidgetEffects::removeEffect(_ui.wtBattle.start, START_EFFECT);
}

// The order matters: initView() sets both fury bars to 0, and startFight() then fills them with
// the report's starting values.
void PetFightView::initBattle(const PetBattleReport& report, const FightSetup& setup) {
    initView(report, setup);
    startFight(report);
}

void PetFightView::initView(const PetBattleReport& report, const FightSetup& setup) {
    const auto& battle = _ui.wtBattle;
    battle.btnSkip->setVisible(false);
    battle.StateContainer_play->setVisible(false);
    battle.topBar.turncount.roundNum->setText(lang(text::RoundN, 1));
    battle.skillName->setText("");
    setFury(true, 0);
    setFury(false, 0);
    battle.scFightType->setVisible(true);
    battle.wtPlayTips->setVisible(false);
    battle.topBar.labPlayerName->setText(report.attack_camp.player_name);
    battle.topBar.labEnemyName->setText(report.defend_camp.player_name);
    // Stored before the looks are set up, since showDreamlandPoints() reads it, both now and at
    // later substitutions.
    _setup = setup;
    const bool isStoredDungeon = setup.type == PetFightConst::FightType::Report && setup.pass() > 0;
    // The arguments are tested before the type, so dreamland arguments win whatever the type. A
    // stored report gets the dungeon strip only with a pass above 0; otherwise it falls through to
    // the PvP look.
    if (const auto* dreamland = std::get_if<FightSetup::Dreamland>(&setup.args)) return setUpDreamland(*dreamland);
    if (stagesPerChapter(setup.type) > 0) return setUpStageFight(setup, stagesPerChapter(setup.type));
    if (isStoredDungeon) return setUpStageFight(setup, DUNGEON_STAGES);
    setUpPvp();
}

void PetFightView::setUpPvp() {
    const auto& battle = _ui.wtBattle;
    _ui.fightArea.imgBg->setPictureName(PVP_BACKGROUND);
    // Set directly, because PVP_TITLE is markup already and setTitle() would escape its tags.
    battle.topBar.labelTitle->setText(PVP_TITLE);
    battle.scFightType->setVisible(false);
    battle.wtLevelReward->setVisible(false);
}

void PetFightView::setUpStageFight(const FightSetup& setup, int stages) {
    const auto& battle = _ui.wtBattle;
    const int pass = setup.pass();
    // Background and hidden reward are defaults that the steps below may replace: an awakening
    // stage can bring its own picture, and a dungeon stage shows the reward again if its chapter
    // has one.
    _ui.fightArea.imgBg->setPictureName(randomDungeonBackground());
    battle.scFightType->setState(setup.type == PetAwaken ? AwakenPoints : StagePoints);
    battle.wtLevelReward->setVisible(false);
    if (setup.type == PetAwaken) {
        setUpAwakenStage(pass);
    } else if (setup.type == PetBoss) {
        setTitle(lang(text::StageN, pass));
    } else {
        setUpDungeonStage(pass);
    }
    showStagePoints(pass, stages);
}

void PetFightView::setTitle(const std::string& title) {
    // Escaped, so that markup characters in a configured name are shown as text and cannot break
    // the surrounding tag.
    _ui.wtBattle.topBar.labelTitle->setText("<text align='center'>" + zel::escapeMarkup(title) + "</text>");
}

// Passes count from 1 through all chapters, hence the -1 before dividing and the +1 after. Pass 20
// gives chapter 2, stage 10 and last pass 20; pass 21 gives chapter 3, stage 1 and last pass 30. A
// chapter in the pass's row takes precedence over the computed one.
void PetFightView::setUpDungeonStage(int pass) {
    const auto row = conf(table::pet_dungeon_config).find(pass);
    const int chapter = row ? row->chapter : floorDiv(pass - 1, DUNGEON_STAGES) + 1;
    setTitle(lang(text::ChapterN, NumberTexts::toChineseNumber(chapter)) +
             std::to_string(floorMod(pass - 1, DUNGEON_STAGES) + 1) + "关");
    const int last = (floorDiv(pass - 1, DUNGEON_STAGES) + 1) * DUNGEON_STAGES;
    // The reward belongs to the chapter's last stage, so the same one is shown throughout the
    // chapter. The row is kept for onLevelRewardClicked().
    _levelReward = conf(table::pet_dungeon_config).find(last);
    const bool shown = _levelReward && _levelReward->award_show != 0;
    _ui.wtBattle.wtLevelReward->setVisible(shown);
    if (shown) showLevelRewardIcon(_levelReward->award_show);
}

void PetFightView::showLevelRewardIcon(int itemTid) {
    const auto picture = _ui.wtBattle.wtLevelReward.petIcon;
    const auto item = conf(table::item_data).find(itemTid);
    if (!item) return picture->setPictureName("");
    // A card item names its pet in its first parameter, and that pet's head is shown. With no
    // parameter or no such pet, the item's own icon is used.
    const auto pet = item->type == BagDefine::ItemType::GirlCard && !item->effect_param.empty()
                         ? conf(table::pet_cfg).find(item->effect_param.front())
                         : Ptr<const PetCfgRow>{};
    if (pet) return WidgetMarks::setAvatar(picture, pet->head);
    picture->setPictureName(ItemTemplate(itemTid).getIconPath());
}

void PetFightView::onLevelRewardClicked() {
    // The row is empty until a dungeon stage with a configured last pass has been set up, so it is
    // tested before its fields are read.
    if (!_levelReward || _levelReward->award_show == 0) return;
    if (_levelReward->award_show_fight == 0) return TipController::get().openBeautyHeartTips(_levelReward->award_show);
    TipController::get().showTipsWithEffectByItemid(_levelReward->award_show);
}

void PetFightView::setUpAwakenStage(int pass) {
    const auto row = conf(table::pet_awake_normal_config).find(pass);
    // Without a row the fight still opens, with the random background, a numbered title and the
    // tips left hidden by initView().
    if (!row) {
        log_error_once("awakening stage {} has no row", pass);
        return setTitle(lang(text::StageN, pass));
    }
    const auto background = awakenBackground(row->battle_map);
    if (!background.empty()) _ui.fightArea.imgBg->setPictureName(background);
    setTitle(row->name);
    const auto& tips = _ui.wtBattle.wtPlayTips;
    tips->setVisible(!row->battle_describe.empty());
    tips.rlabTipsText->setText(zel::escapeMarkup(row->battle_describe));
    // Read after the text is set, so that both halves of the backing follow this stage's text: a
    // label 260 wide gives 400.
    const float width = tips.rlabTipsText->getWidth() + PLAY_TIPS_MARGIN;
    tips.swMask.imgBg1->setWidth(width);
    tips.swMask.imgBg2->setWidth(width);
}

// Shows the chapter that holds the pass. Pass 7 with 5 stages gives first = 6, so the points read
// 6 to 10 and the battle icon stands on the second. There must be at least two stages, as the
// spacing and the bar divide by stages - 1.
void PetFightView::showStagePoints(int pass, int stages) {
    const auto& strip = _ui.wtBattle.scFightType.pass;
    const int first = floorDiv(pass - 1, stages) * stages + 1;
    const float stripWidth = strip.stagePoints->getWidth();
    const auto& points = strip.stagePoints.stagepoint;
    const float pointWidth = points.front()->getWidth();
    // Shorter chapters spread their points from edge to edge: on a strip of 720 with points 40
    // wide, 5 stages leave gaps of 130 and a step of 170, with centres from 20 to 700. Ten stages
    // simply share the strip in tenths.
    const float spacing = stages == DUNGEON_STAGES ? 0 : (stripWidth - stages * pointWidth) / (stages - 1);
    const float step = stages == DUNGEON_STAGES ? stripWidth / DUNGEON_STAGES : pointWidth + spacing;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const auto& point = points.at(i);
        point->setVisible(i < stages);
        if (i >= stages) continue;
        point->setPosition(pointWidth / 2 + step * static_cast<float>(i), strip.stagePoints->getHeight() / 2);
        point.stageNum->setText(std::to_string(first + i));
        point.stagepoint->setState(0);
        point.battleIcon->setVisible(first + i == pass);
    }
    double value = 0;
    // Both branches run from 20 on the first stage to 740 on the last. Dungeon pass 23 gives (23 -
    // 21) * 80 + 20 = 180; boss pass 7 gives 1 / 4 * 720 + 20 = 200.
    const int within = floorMod(pass - 1, stages);
    if (stages == DUNGEON_STAGES) {
        value = (pass - first) * DUNGEON_STAGE_STEP + STRIP_START;
    } else {
        value = static_cast<double>(within) / (stages - 1) * STRIP_LENGTH + STRIP_START;
    }
    strip.passProgress.pb->setValue(value, STRIP_LENGTH + 2 * STRIP_START);
    // The head's x is the bar's value itself, so changing the bar's maximum alone would part the
    // two.
    strip.passProgress.progressHead->setPositionX(static_cast<float>(value));
}

void PetFightView::setUpDreamland(const FightSetup::Dreamland& dreamland) {
    // Counted from 1, and set before showDreamlandPoints(), which draws from it.
    _currentPetIndex = dreamland.fightPetIndex;
    const auto row = conf(table::pet_dreamland_config).find(dreamland.fightPetIndex);
    _ui.fightArea.imgBg->setPictureName(row && !row->battle_map.empty() ? row->battle_map : randomDungeonBackground());
    setTitle(row ? row->name : lang(text::StageN, dreamland.fightPetIndex));
    // A dream stage has no award of its own on the battle screen; the dreamland pays by damage.
    _ui.wtBattle.wtLevelReward->setVisible(false);
    _ui.wtBattle.scFightType->setState(PetPoints);
    showDreamlandPoints();
}

// Redraws the whole row from _setup and _currentPetIndex, so it can be called again after the
// index moves. With index 3, points 1 and 2 are disabled, 3 has state 0 and the battle icon, 4 has
// state 1, and later ones show no state. Points beyond the end of the pet list are hidden.
void PetFightView::showDreamlandPoints() {
    const auto* dreamland = std::get_if<FightSetup::Dreamland>(&_setup.args);
    if (!dreamland) return;
    const auto& strip = _ui.wtBattle.scFightType.BeautyDream;
    for (int i = 1; i <= static_cast<int>(strip.dreamlandPoints.point.size()); ++i) {
        const auto& point = nth(strip.dreamlandPoints.point, i);
        const auto member = findNth(dreamland->fightPetList, i);
        point->setVisible(static_cast<bool>(member));
        if (!member) continue;
        PetLooks::showPetHead(point.Icon, PetLooks::dressHeadIcon(member->dress), member->color, HEAD_SCALE);
        point->setEnabled(i >= _currentPetIndex);
        // The pets that have fought already stand greyed.
        point.Icon->setGrayEnabled(i < _currentPetIndex);
        point.spbState->setVisible(i == _currentPetIndex || i == _currentPetIndex + 1);
        point.spbState->setState(i == _currentPetIndex ? 0 : 1);
        point.stagepoint->setState(0);
        point.battleIcon->setVisible(i == _currentPetIndex);
    }
    // A hundred for each pet already passed: index 1 gives 0 and index 3 gives 200 of 600.
    strip.dreamlandProgress.pb->setValue((_currentPetIndex - 1) * 100.0, 600);
}

void PetFightView::startFight(const PetBattleReport& report) {
    // Clears what an earlier replay left in the player before the new report starts.
    _turnPlayer->clearAll();
    _ui.wtBattle.start->setAlpha(1);
    _turnPlayer->start(report);
    setFury(true, report.attack_camp.fury_init);
    setFury(false, report.defend_camp.fury_init);
    enableUpdate(true);
}

void PetFightView::onUpdate(double seconds) {
    _turnPlayer->update(seconds);
}

void PetFightView::setFury(bool isAttack, int value) {
    const auto& top = _ui.wtBattle.topBar;
    const Ptr<zel::ProgressBar> bar = isAttack ? top.furyBarAttack.furyAttack : top.furyBarDefend.furyDefend;
    const Ptr<zel::Label> label = isAttack ? top.furyBarAttack.labelFuryAttack : top.furyBarDefend.labelFuryDefend;
    bar->setValue(value, PetFightConst::FuryMax);
    const Ptr<zel::Picturebox> head = isAttack ? top.furyBarAttack.progressbarHead : top.furyBarDefend.progressbarHead;
    // The head marks the edge of a partly filled bar, so it is hidden when the bar is empty or
    // full.
    head->setVisible(value > 0 && value < PetFightConst::FuryMax);
    // The value is made a float before the division, which keeps the fraction. At half of FuryMax
    // the run is 187.5, putting the attacker's head at 205.5 and the defender's at 192.5.
    const float run = HEAD_RUN * static_cast<float>(value) / PetFightConst::FuryMax;
    head->setPositionX(isAttack ? ATTACK_HEAD_START + run : DEFEND_HEAD_START - run);
    label->setText(lang(text::FuryValue, value));
}

Ptr<zel::Widget> PetFightView::getFightArea() {
    return _ui.fightArea;
}

Ptr<zel::Widget> PetFightView::getTitleTemplate(PetFightConst::CampType camp) {
    if (camp == PetFightConst::CampType::Attacker) return _ui.wtBattle.titleMine;
    return _ui.wtBattle.titleEnemy;
}

void PetFightView::startEffect() {
    const auto start = _ui.wtBattle.start;
    start->setVisible(true);
    WidgetEffects::addEffectRo(
        start, START_EFFECT,
        {.once = true,
         .onDone = {start.get(), [start] { WidgetEffects::findEffect(start, START_EFFECT)->setVisible(false); }}});
}

void PetFightView::setSkipVisible(bool visible) {
    _ui.wtBattle.btnSkip->setVisible(visible);
}

void PetFightView::updateReportInfo(const BattleAction& action) {
    const auto& battle = _ui.wtBattle;
    battle.topBar.turncount.roundNum->setText(lang(text::RoundN, action.round));
    const auto skill = PetFightUtil::buildSkill(action.skill_id);
    // Other skills empty the label, so that a formation skill's name does not stay up during the
    // next action.
    battle.skillName->setText(PetFightUtil::isFormationSkill(skill) ? skill->name : std::string());
    setFury(true, action.attacker_fury);
    setFury(false, action.defender_fury);
}

void PetFightView::startSubstitute() {
    _ui.wtBattle.bench->setVisible(true);
    // A second substitution within the second starts the time anew; the old timer would hide the
    // bench early. If it comes at 0.6, the bench stays until 1.6 instead of 1.0.
    killTimer(_benchTimer);
    _benchTimer = setTimer(BENCH_SECONDS, [this](double) {
        // The timer kills itself on its first call, so the bench is hidden once per substitution.
        killTimer(_benchTimer);
        _ui.wtBattle.bench->setVisible(false);
    });
    if (std::holds_alternative<FightSetup::Dreamland>(_setup.args)) {
        // In a dreamland fight a substitution means that the next pet is up: going from 2 to 3
        // greys the second point and moves the bar from 100 to 200.
        ++_currentPetIndex;
        showDreamlandPoints();
    }
}
