/*
 * Draws the boss window from three sources: the dreamland model for hit points, ranks, cool-down
 * and formation, the play hall for whether the activity is not started, running or ended, and the
 * configuration for the figures on the stage. active() paints the window from what the models
 * already hold, asks for the damage rank and puts the effects on the stage; after that the global
 * events repaint only the parts they touch. onUpdate() carries what depends on the clock or the
 * frame count. deactive() has to undo the figures and effects, so that the next opening builds
 * them afresh.
 */
#include "zelgame/petDreamland/view/PetDreamlandView.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "core/ui/NumberTexts.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "params/petDungeon.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/ui/rich/Markup.h"
#include "schema/award.h"
#include "schema/effect.h"
#include "schema/pet_cfg.h"
#include "schema/pet_dungeon.h"
#include "texts/common.h"
#include "texts/petDreamland.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/global/GameData.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petDreamland/PetDreamlandController.h"
#include "zelgame/petDreamland/PetDreamlandEvents.h"
#include "zelgame/petDreamland/model/PetDreamlandModel.h"
#include "zelgame/petFight/model/vo/PFPetVo.h"
#include "zelgame/petFight/view/PetObject.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace PetDreamlandConst;

constexpr int DREAMLAND = PlayHallDefine::ActivityIdList::PetDreamland;
constexpr int TOP_ROWS = 10;
// The test in onUpdate is strictly greater, so with whole seconds the lines play again on the
// third: after a play at 100, 102 is too early and 103 plays.
constexpr int LINE_SECONDS = 2;
// Counted in frames, not in time, so the pause between attacks follows the frame rate: 300 frames
// last 5 seconds at 60 frames a second.
constexpr int ATTACK_EVERY_FRAMES = 300;
constexpr std::int64_t SECONDS_PER_PRICE = 10;
constexpr float FLASH_SCALE = 2;
/// The window models of pets stand a whole window high; the dreams and the boss are drawn smaller in their slots.
constexpr float MONSTER_SCALE = 0.3F;
constexpr float BOSS_SCALE = 0.55F;
/// The line to the fourth dream runs behind the boss.
constexpr int BELOW_THE_BOSS = 4;
enum BossPage { HitPoints = 0, Defeated = 1, Closed = 2 };
enum TimePage { Remaining = 0, Opening = 1 };
enum RankPage { Ranked = 0, Unranked = 1 };
constexpr std::array<Directions, FIGHT_NUM> FACING{Directions::RightUp, Directions::Right,    Directions::RightDown,
                                                   Directions::Down,    Directions::LeftDown, Directions::Left,
                                                   Directions::LeftUp};
// Rotation and scale of the line to each dream, picked by stage number: stage 2 turns by -90 with
// scale 2.2, stage 4 stays unturned at 1.5.
constexpr std::array<float, FIGHT_NUM> LINE_TURN{-120, -90, -60, 0, 60, 90, 120};
constexpr std::array<float, FIGHT_NUM> LINE_SCALE{1.5F, 2.2F, 1.5F, 1.5F, 1.5F, 2.2F, 1.5F};

PetDreamlandModel& dreamModel() {
    return PetDreamlandController::getModel();
}

const PlayHallModel& hall() {
    return PlayHallController::getModel();
}

std::int64_t now() {
    return GameData::get().getServerTime();
}

void drawRankRow(Ptr<zel::Label> rank, Ptr<zel::Label> name, Ptr<zel::Label> damage, const DreamlandRankEntry& entry) {
    rank->setText(RankMark::placeText(entry.rank));
    name->setText(entry.name);
    damage->setText(NumberTexts::toChangeFightShow(entry.damage));
}

/// The boss pet's figure: its dress, or its first window model when the dress has no effect of its own.
int bossFigure() {
    // Returns 0 when the pet isn't in the table, or when neither its dress nor a model is there to
    // show; showStage and removeStage both take 0 as no figure.
    const auto pet = conf(table::pet_cfg).find(ConfigManager::getSystemParam(param::DreamlandBossPet));
    if (!pet) return 0;
    if (ConfigManager::getEffect(pet->dress)) return pet->dress;
    return pet->model.empty() ? 0 : pet->model.front();
}

}  // namespace

// The constructor and destructor are defined here because the header only declares PetObject, and
// the unique_ptr members need the complete type to delete it.
PetDreamlandView::PetDreamlandView(const ViewContext& context) : View(context) {}

PetDreamlandView::~PetDreamlandView() = default;

void PetDreamlandView::onCreate() {
    const auto preview = ConfigManager::getAwardInfo(ConfigManager::getSystemParam(param::DreamlandAwardPreview));
    AwardCells::showNamedRow(_ui.root.previewStrip, preview ? preview->index : std::vector<RewardRecord>());
}

void PetDreamlandView::bindAllEvents() {
    bindEvent(_ui.root.btn_close, [this] { close(); });
    bindEvent(_ui.root.btnFight, &PetDreamlandView::onFight);
    bindEvent(_ui.root.btnFormation, [] { PetDreamlandController::get().openFormationView(); });
    bindEvent(_ui.root.btnAward, [] { PetDreamlandController::get().openAwardView(); });
    bindEvent(_ui.root.scRank.btnRank, [] { PetDreamlandController::get().openRankView(); });
    bindEvent(_ui.root.scRank.btnRank2, [] { PetDreamlandController::get().openRankView(); });
    bindEvent(_ui.root.wtCd.btnClearCd, &PetDreamlandView::onClearCd);
    bindEvent(_ui.root.btnShop, [] { ShopController::get().openEnter(ShopDefine::ViewTab::ForceFeats); });
    bindEvent(_ui.root.btnHelp, [this] {
        TipController::get().showHelp(lang(text::DreamlandHelp), _ui.root.btnHelp->getScreenCenter());
    });
}

void PetDreamlandView::addAllGlobalEventHandler() {
    // The activity's phase decides the rank panel's state, the time panel, the boss panel and the
    // fight button, so a notice repaints these four together.
    addGlobalEventHandler<Event::UpdateActivityNotice>([this] {
        drawRankPanel();
        drawTime();
        drawBoss();
        drawFightButton();
    });
    addGlobalEventHandler<Event::UpdatePetDreamlandCD>(&PetDreamlandView::drawCooldown);
    addGlobalEventHandler<Event::UpdatePetDreamlandTop10Rank>(&PetDreamlandView::drawTopTen);
    // The player's own rank also decides which of the ten rows gets his style, so the list is
    // redrawn along with his own row.
    addGlobalEventHandler<Event::UpdatePetDreamlandMyRank>(&PetDreamlandView::drawRanks);
    addGlobalEventHandler<Event::UpdatePetDreamlandBossHp>([this] {
        drawBoss();
        drawFightButton();
    });
    addGlobalEventHandler<Event::UpdatePetDreamlandFormation>(&PetDreamlandView::drawPets);
}

void PetDreamlandView::active() {
    // Zero makes both differences in onUpdate large, so the first update after opening writes the
    // time left and plays the lines without waiting.
    _lastRefresh = 0;
    _lastLines = 0;
    enableUpdate(true);
    drawRankPanel();
    drawBoss();
    drawTime();
    drawFightButton();
    drawPets();
    drawTopTen();
    drawMine();
    drawCooldown();
    _frames = 0;
    PetDreamlandController::get().sendGetDamageRank();
    showStage();
}

void PetDreamlandView::deactive() {
    enableUpdate(false);
    removeStage();
    // The figures are destroyed and their slots emptied, so drawPets creates new ones at the next
    // opening instead of reusing a destroyed object.
    for (auto& pet : _pets) {
        if (pet) pet->destroy();
        pet.reset();
    }
}

void PetDreamlandView::drawBoss() {
    const auto& model = dreamModel();
    const bool alive = model.getBossHp() > 0;
    const auto& panel = _ui.root.arena.scBoss;
    // The phase and the remaining hit points choose the page together: with hit points left an
    // ended activity shows Closed and a running one HitPoints, with none left both show Defeated.
    // Before the start the page is HitPoints whatever the model holds. If no phase applies, the
    // panel keeps the page it had.
    if (hall().checkIsActivityEnd(DREAMLAND)) {
        panel->setState(alive ? Closed : Defeated);
    } else if (hall().checkIsActivityIng(DREAMLAND)) {
        panel->setState(alive ? HitPoints : Defeated);
    } else if (hall().checkIsActivityNoStart(DREAMLAND)) {
        panel->setState(HitPoints);
    }
    panel.labKiller->setText(model.getLastKillName());
    // A maximum of 0 is raised to 1, so the bar isn't given an empty range.
    panel.pbHp->setValue(static_cast<double>(model.getBossHp()),
                         static_cast<double>(std::max<std::int64_t>(1, model.getBossHpMax())));
    panel.labHp->setText(std::to_string(model.getBossHpPercent()) + "%");
}

void PetDreamlandView::drawTime() {
    const bool running = hall().checkIsActivityIng(DREAMLAND);
    _ui.root.scTime->setState(running ? Remaining : Opening);
    _ui.root.scTime.labOpening->setText(lang(text::DreamOpensAt));
}

void PetDreamlandView::drawFightButton() {
    const auto& button = _ui.root.btnFight;
    if (hall().checkIsActivityEnd(DREAMLAND)) {
        button->setEnabled(false);
        button->setGrayEnabled(true);
        _ui.root.labOver->setVisible(true);
        return;
    }
    button->setEnabled(true);
    const bool dead = PetDreamlandController::get().isBossDead();
    button->setGrayEnabled(dead);
    if (!dead) _ui.root.labOver->setVisible(false);
}

void PetDreamlandView::drawRankPanel() {
    _ui.root.scRank->setState(hall().checkIsActivityIng(DREAMLAND) ? Ranked : Unranked);
}

void PetDreamlandView::drawTopTen() {
    const auto& ranks = dreamModel().getTop10RankList();
    _ui.root.scRank.lvTop->clearItems();
    // Rows are added from rank 1 on and stop at the first missing rank: with ranks 1, 2 and 4 in
    // the model, two rows appear.
    for (int rank = 1; rank <= TOP_ROWS && ranks.contains(rank); ++rank) {
        const auto row = _ui.root.scRank.lvTop->addItem<layout::BeautyDreamtaleMain::Root::ScRank::RankRow>();
        // The player's place among the ten looks as his own row below them.
        if (dreamModel().isOwnRank(rank)) row->setStyle(RankMark::OwnRowStyle);
        drawRankRow(row.labRank, row.labName, row.labDamage, ranks.at(rank));
    }
}

void PetDreamlandView::drawRanks() {
    drawTopTen();
    drawMine();
}

void PetDreamlandView::drawMine() {
    const auto& mine = _ui.root.scRank.wtMine;
    const auto& entry = dreamModel().getMyRankInfo();
    mine->setVisible(entry.has_value());
    if (entry) drawRankRow(mine.labRank, mine.labName, mine.labDamage, *entry);
}

void PetDreamlandView::drawCooldown() {
    // getFightCD is a moment on the server's clock, not a length. At 1030 with the clock at 1000,
    // 30 seconds are left; at zero or less the widget is hidden.
    const std::int64_t left = dreamModel().getFightCD() - now();
    _ui.root.wtCd->setVisible(left > 0);
    if (left > 0)
        _ui.root.wtCd.labCd->setText(lang(text::DreamCooldown, Time::getRemainTime4(static_cast<double>(left))));
}

void PetDreamlandView::drawPets() {
    auto& pets = PetModel::get();
    for (int position = 1; position <= FIGHT_NUM; ++position) {
        auto& figure = _pets.at(static_cast<std::size_t>(position - 1));
        const auto entry = dreamModel().getFormationInfo(position);
        const auto pet = entry ? pets.getPetInfo(entry->id) : nullptr;
        // An empty position and an entry whose pet isn't in the pet model both end here. The
        // figure is only hidden, so it can be shown again without being built anew.
        if (!pet) {
            if (figure) figure->setVisible(false);
            continue;
        }
        if (!figure) {
            auto vo = std::make_shared<PFPetVo>(pet->getType(), pet->getDress());
            vo->setDir(FACING.at(static_cast<std::size_t>(position - 1)));
            figure = std::make_unique<PetObject>(vo);
            figure->createRenderObject(nth(_ui.root.arena.petSlot, position));
        } else {
            figure->getVo()->setDress(pet->getDress());
            figure->getVo()->setConfigId(pet->getType());
            figure->setVisible(true);
        }
        figure->doIdle();
    }
}

void PetDreamlandView::showStage() {
    const auto& dreams = conf(table::pet_dreamland_config);
    const auto& boss = _ui.root.arena.bossSlot;
    // Stages must be numbered from 1 without gaps up to this bound, because the row found for each
    // is used unchecked.
    for (int stage = 1; stage <= std::min(dreams.size(), FIGHT_NUM); ++stage) {
        const PetDreamlandRow& row = *dreams.find(stage);
        const auto slot = nth(_ui.root.arena.monsterSlot, stage);
        // Taking the effect off first keeps the slot at one figure when the stage is shown again
        // without deactive() in between.
        WidgetEffects::removeEffect(slot, row.model);
        if (row.model != 0 && ConfigManager::getEffect(row.model))
            WidgetEffects::addEffectRo(slot, row.model, {.scale = MONSTER_SCALE});
        const auto holder = nth(boss.line, stage);
        holder->setRotation(nth(LINE_TURN, stage));
        holder->setLocalZOrder(stage == BELOW_THE_BOSS ? -1 : 1);
        WidgetEffects::removeEffect(holder, EFFECT_ID_FLASH_LINE);
        WidgetEffects::addEffectRo(holder, EFFECT_ID_FLASH_LINE, {.once = true, .scale = nth(LINE_SCALE, stage)});
    }
    if (const int figure = bossFigure()) WidgetEffects::addEffectRo(boss.figure, figure, {.scale = BOSS_SCALE});
    WidgetEffects::addEffectRo(boss.figure, EFFECT_ID_FLASH, {.scale = FLASH_SCALE});
}

void PetDreamlandView::removeStage() {
    // The effects are removed by id, so the ids here have to match the ones showStage used: the
    // row's model, the flash line, the boss figure and the flash.
    const auto& dreams = conf(table::pet_dreamland_config);
    for (int stage = 1; stage <= std::min(dreams.size(), FIGHT_NUM); ++stage)
        WidgetEffects::removeEffect(nth(_ui.root.arena.monsterSlot, stage), dreams.find(stage)->model);
    const auto& boss = _ui.root.arena.bossSlot;
    for (const auto& line : boss.line) WidgetEffects::removeEffect(line, EFFECT_ID_FLASH_LINE);
    if (const int figure = bossFigure()) WidgetEffects::removeEffect(boss.figure, figure);
    WidgetEffects::removeEffect(boss.figure, EFFECT_ID_FLASH);
}

void PetDreamlandView::onUpdate(double) {
    const std::int64_t time = now();
    if (time - _lastRefresh >= 1) {
        _lastRefresh = time;
        if (hall().checkIsActivityIng(DREAMLAND)) {
            // Held at 0 once the end has passed while the activity still counts as running, so no
            // negative time is shown.
            const std::int64_t left = std::max<std::int64_t>(0, hall().getEndTimestamp(DREAMLAND) - time);
            _ui.root.scTime.labLeft->setText(Time::getRemainTime4(static_cast<double>(left)) + "后结束");
        }
        drawCooldown();
    }
    if (time - _lastLines > LINE_SECONDS) {
        _lastLines = time;
        for (int stage = 1; stage <= FIGHT_NUM; ++stage) {
            const auto line = WidgetEffects::findEffect(nth(_ui.root.arena.bossSlot.line, stage), EFFECT_ID_FLASH_LINE);
            if (line) line->play();
        }
    }
    // A formation longer than the positions that stand on the window has no figure beyond them.
    const int standing = std::min(static_cast<int>(dreamModel().getFormation().size()), FIGHT_NUM);
    // The count goes up every frame, even with no formation, because it stands on the left of the
    // test. active() sets it back to 0, so the first attack comes on frame 300 at the earliest.
    if (++_frames % ATTACK_EVERY_FRAMES == 0 && standing > 0) {
        const int position = game().random().between(1, standing);
        if (const auto& figure = _pets.at(static_cast<std::size_t>(position - 1))) figure->doAttack({});
    }
}

void PetDreamlandView::onFight() {
    if (!hall().checkIsActivityIng(DREAMLAND)) return TipController::get().showMsgOnNode(lang(text::DreamNotInTime));
    dreamModel().setForceHideRedDot(true);
    PetDreamlandController::get().sendStartFight();
}

void PetDreamlandView::onClearCd() {
    const std::int64_t left = dreamModel().getFightCD() - now();
    if (left <= 0) return TipController::get().showMsgOnNode(lang(text::NoCooldownToClear));
    // Every ten seconds begun is charged in full: 25 seconds left give (25 + 9) / 10 = 3 units, 30
    // also give 3 and 31 give 4, each times the configured price. The division has to come before
    // the multiplication, or the rounding to whole units is lost.
    const std::int64_t price = (left + SECONDS_PER_PRICE - 1) / SECONDS_PER_PRICE *
                               ConfigManager::getSystemParam(param::DreamlandPricePerTenSeconds);
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::ClearCooldownAsk, price),
                                     {whileOpen(), [] { PetDreamlandController::get().sendClearCd(); }});
}
