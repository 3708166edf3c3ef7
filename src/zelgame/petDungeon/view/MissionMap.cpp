/*
 * Draws one chapter of missions onto the window's map. place positions the nine nodes and draw
 * does not, so place must have run for the same chapter; draw grays and marks the nodes, lays the
 * trail, and fills the title, the awards and the showcase. Stage numbers run on through the
 * chapters, and comparing them with the next stage decides what is passed, current or ahead. The
 * showcase's effect number and label homes are remembered between draws, so that each draw can
 * undo the last one.
 */
#include "zelgame/petDungeon/view/MissionMap.h"

#include <cmath>
#include <numbers>

#include "core/managers/ConfigManager.h"
#include "core/ui/NumberTexts.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/award.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/Motions.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/petDungeon/model/PetDungeonStages.h"

namespace {

using namespace PetDungeonConst;

constexpr float FIGURE_RAISE = 20;
/// A companion's figure stands taller than an item's picture: its name and stamp go this much higher, over its
/// head, and its power this much lower, under its feet.
constexpr float FIGURE_LABEL_SPREAD = 70;
constexpr float DEGREES_PER_RADIAN = 180 / std::numbers::pi_v<float>;
constexpr float BOB_DISTANCE = 10;
constexpr double BOB_SECONDS = 0.5;
enum TrailState { TrailPassed = 0, TrailAhead = 1 };
enum AwardState { ShowcaseWon = 0, ShowcaseOpen = 1 };

/// The maps' points are laid out for a whole page; the bottom bar and the title take a band of it, so heights are
/// fitted between them.
constexpr float PAGE_HEIGHT = 540;
constexpr float BOTTOM_BAND = 96;
constexpr float TOP_BAND = 44;

engine::Vec2 toVec(Point point) {
    // 540 - 96 - 44 leaves 400, so a point at height 0 lands at 96, one at 270 at 96 + 200 = 296,
    // and one at 540 at 496, where the title's band begins.
    const float height = PAGE_HEIGHT - BOTTOM_BAND - TOP_BAND;
    return {static_cast<float>(point.first), BOTTOM_BAND + static_cast<float>(point.second) * height / PAGE_HEIGHT};
}

}  // namespace

void MissionMap::place(int chapter) {
    const int map = mapOfChapter(chapter);
    for (int node = 1; node <= MissionsOnMap; ++node)
        nth(_ui.wtNodes.mission, node)->setPosition(toVec(nth(nth(MissionPos, map), node)));
}

void MissionMap::draw(int chapter, Ptr<zel::Widget> page) {
    const int next = PetDungeonStages::nextStage(PetDungeonModel::get().getTopStage());
    _ui.wtNodes.wtShowcase->setPosition(toVec(nth(AwardPetPos, mapOfChapter(chapter))));
    drawNodes(chapter, next);
    drawTrail(chapter, page);
    drawTitle(chapter, next);
    // Chapter 3 looks up row 192003; without a row the awards are empty.
    AwardCells::showNamedRow(_ui.wtBottom.awardRow, [&] {
        const auto row = conf(table::award).find(ChapterAwardShowBase + chapter);
        return row ? row->index : std::vector<RewardRecord>();
    }());
    drawShowcase(chapter, next);
    _ui.btnLeft->setVisible(chapter > 1);
    _ui.btnRight->setVisible(chapter < PetDungeonStages::getDungeonChapterMax());
}

void MissionMap::drawNodes(int chapter, int next) {
    // Stays 0 when the next stage is in another chapter or is the tenth mission, which has no
    // node.
    _currentNode = 0;
    for (int node = 1; node <= MissionsOnMap; ++node) {
        // Node 3 of chapter 2 is stage 3 + 1 * 10 = 13.
        const int stage = node + (chapter - 1) * MissionNumPerChapter;
        const auto& widget = nth(_ui.wtNodes.mission, node);
        widget->setGrayEnabled(stage > next);
        widget.imgArrow->setVisible(stage == next);
        widget.imgLight->setVisible(stage == next);
        widget.labNum->setText(std::to_string(node));
        if (stage == next) _currentNode = node;
    }
}

void MissionMap::drawTrail(int chapter, Ptr<zel::Widget> page) const {
    if (!page) return;
    const Layout::ChapterPage cells{page};
    const int next = PetDungeonStages::nextStage(PetDungeonModel::get().getTopStage());
    const int map = mapOfChapter(chapter);
    for (int node = 1; node <= MissionsOnMap; ++node) {
        const int stage = node + (chapter - 1) * MissionNumPerChapter;
        // The mark lies on the way on from its mission, to the next or to the showcase, and turns along it: the
        // missions wind over the map, and the trail shows the order in which they come.
        const engine::Vec2 from = toVec(nth(nth(MissionPos, map), node));
        const engine::Vec2 to =
            toVec(node < MissionsOnMap ? nth(nth(MissionPos, map), node + 1) : nth(AwardPetPos, map));
        const auto& mark = nth(cells.trail, node);
        mark->setPosition((from + to) / 2);
        // A way from (100, 100) to (200, 200) has an angle of 45 degrees and is set as -45.
        mark->setRotation(-std::atan2(to.y - from.y, to.x - from.x) * DEGREES_PER_RADIAN);
        // The mark belongs to the mission it leads away from, so the next stage's own mark is
        // still ahead.
        mark->setState(stage >= next ? TrailAhead : TrailPassed);
    }
}

void MissionMap::drawTitle(int chapter, int next) {
    const auto& title = _ui.wtTitle;
    title.labMission->setVisible(PetDungeonStages::chapterOf(next) == chapter);
    title.labMission->setText(lang(text::StageN, PetDungeonStages::missionOf(next)));
    title.labChapter->setText(lang(text::ChapterN, NumberTexts::toChineseNumber(chapter)));
    title.labName->setText(PetDungeonStages::getChapterName(chapter));
}

void MissionMap::drawShowcase(int chapter, int next) {
    const auto& showcase = _ui.wtNodes.wtShowcase;
    const ChapterShowcase award = PetDungeonStages::getChapterPetAward(chapter);
    _showcaseItem = award.awardShow;
    // A reward without fight power is kind 1, with the heart and the bobbing; any other is kind 2,
    // with its power shown.
    _showcaseKind = award.fight == 0 ? 1 : 2;
    // Must come before _figureEffect is overwritten below, since the old effect is removed by that
    // number.
    removeFigure();
    showcase.figure->stopAllActions();
    showcase.figure->resetAlignment();
    // Stopped mid-bob, the figure would start its next bob from there.
    showcase.figure->setOffset({});
    if (award.model != 0) {
        _figureEffect = award.model;
        WidgetEffects::addEffectRo(
            showcase.figure, award.model,
            {.offset = _showcaseKind == 1 ? std::optional(engine::Vec2{0, FIGURE_RAISE}) : std::nullopt,
             .scale = static_cast<float>(award.scale)});
    }
    showcase.imgHeart->setVisible(_showcaseKind == 1);
    // Chapter 3 lights its showcase when stage 30 is next, and stamps it won once the top stage
    // reaches 30.
    showcase.imgShowLight->setVisible(next == chapter * MissionNumPerChapter);
    const auto item = conf(table::item_data).find(award.awardShow);
    showcase.labShowName->setText(item ? item->name : std::string());
    if (item) UIUtil::setNameColorByStep(showcase.labShowName, item->defaultcolor);
    const int top = PetDungeonModel::get().getTopStage();
    showcase.spAwardState->setState(chapter * MissionNumPerChapter <= top ? ShowcaseWon : ShowcaseOpen);
    showcase.wtPower->setVisible(_showcaseKind == 2);
    showcase.wtPower.labPower->setText(std::to_string(award.fight));
    placeShowcaseLabels();
    if (_showcaseKind == 1) Motions::bob(showcase.figure, BOB_DISTANCE, BOB_SECONDS);
}

void MissionMap::placeShowcaseLabels() {
    const auto& showcase = _ui.wtNodes.wtShowcase;
    // The homes are read once, before the first shift. Read again after one, they would already
    // hold the 70, and the labels would drift further with each draw of kind 2.
    if (!_labelHomes) {
        _labelHomes = LabelHomes{.name = showcase.labShowName->getPosition(),
                                 .stamp = showcase.spAwardState->getPosition(),
                                 .power = showcase.wtPower->getPosition()};
    }
    // Kind 1 has a spread of 0, which puts shifted labels back home.
    const engine::Vec2 spread{0, _showcaseKind == 2 ? FIGURE_LABEL_SPREAD : 0};
    showcase.labShowName->setPosition(_labelHomes->name + spread);
    showcase.spAwardState->setPosition(_labelHomes->stamp + spread);
    showcase.wtPower->setPosition(_labelHomes->power - spread);
}

void MissionMap::removeFigure() {
    // 0 stands for no figure, so a repeated call removes nothing.
    if (_figureEffect != 0) WidgetEffects::removeEffect(_ui.wtNodes.wtShowcase.figure, _figureEffect);
    _figureEffect = 0;
}

void MissionMap::setAlpha(float alpha) {
    for (const auto& node : _ui.wtNodes.mission) {
        node->setAlpha(alpha);
        // Between 0 and 1 the numbers stay as they were: a fade out from 1 keeps them until 0, and
        // a fade in from 0 leaves them hidden until 1.
        if (alpha <= 0) node.labNum->setVisible(false);
        if (alpha >= 1) node.labNum->setVisible(true);
    }
    _ui.wtTitle->setAlpha(alpha);
    _ui.wtNodes.wtShowcase->setAlpha(alpha);
}
