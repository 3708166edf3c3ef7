#include "zelgame/hud/view/chat/HudBottomMiddle.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <vector>

#include "core/GameMode.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/hud/view/status/HudTopLeftView.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/render_objects/FigureParts.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/scene_objects/NpcSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/tip/TipController.h"

namespace {

/// How often the mark of the player's action looks where his plate stands.
constexpr double EFFECT_PLACING_SECONDS = 0.2;

/// On the right the mark stands at least this much lower, under the labels of the second line of activity buttons,
/// and lower still under a third line that reaches over it.
constexpr float RIGHT_SIDE_DROP = 40;
/// Between the mark and the buttons above it.
constexpr float BUTTON_CLEARANCE = 6;
/// The mark's third place, on the left about its own breadth farther from the middle: on the right a place as far out
/// would stand over the activity buttons' fold arrow and the notices under it.
constexpr float FARTHER_OUT = 200;
/// The mark's last place, on the left as far in as brings it over the screen's middle: where the portraits leave the
/// third place no room, and the camera held at a map's edge brings the player's plate to the left and his leader's to
/// the right.
constexpr float OVER_THE_MIDDLE = -250;

/// What a figure's plate covers on the screen; nothing when it has none.
engine::Rect plateOf(const Ptr<ActorSo>& figure) {
    const auto plate = figure ? FigureUtil::titleOf(*figure) : nullptr;
    return plate ? plate->getElements().shownBox() : engine::Rect{};
}

/// What an NPC's plate and the task mark over it cover on the screen together.
engine::Rect markedPlateOf(const NpcSo& npc) {
    const auto plate = FigureUtil::titleOf(npc);
    if (!plate) return {};
    const engine::Rect name = plate->getElements().shownBox();
    const engine::Rect mark = plate->getElements().markBox();
    return name.isEmpty() ? mark : mark.isEmpty() ? name : name.united(mark);
}

/// Where the figure stands on the screen: the room that taps on it take, from its feet.
engine::Rect bodyOf(const Ptr<ActorSo>& figure) {
    const auto body = figure ? figure->getRo()->getParts<Parts::Body>() : nullptr;
    if (!body || !body->getNode()) return {};
    const engine::Rect room = figure->getRo()->getCheckRect();
    return {body->getNode()->getWorldBoundingBox().origin() + room.origin(), room.size()};
}

bool leavesInSight(const engine::Rect& area, std::span<const engine::Rect> plates) {
    return std::ranges::none_of(
        plates, [&area](const engine::Rect& plate) { return !plate.isEmpty() && area.intersects(plate); });
}

/// How much lower than `area` it must stand to leave each of the frames above it.
float dropUnder(engine::Rect area, const std::vector<engine::Rect>& frames) {
    float drop = 0;
    for (bool moved = true; moved;) {
        moved = false;
        for (const engine::Rect& frame : frames) {
            if (!area.intersects(frame)) continue;
            const float more = area.y + area.height + BUTTON_CLEARANCE - frame.y;
            area.y -= more;
            drop += more;
            moved = true;
        }
    }
    return drop;
}

}  // namespace

void HudBottomMiddle::bindAllEvents() {
    bindEvent(_ui.conMsg.bg.shrink, &HudBottomMiddle::toggleExpanded);
    bindEvent(_ui.handup, &HudBottomMiddle::toggleAutoBattle);
    bindEvent(_ui.wtEffect.follow, &HudBottomMiddle::askToStopFollowing);
}

void HudBottomMiddle::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateBottomMiddleChatVisible>([this](const auto& event) { showChat(event.show); });
    addGlobalEventHandler<Event::ChatViewVisible>([this](const auto& event) { setVisible(event.show); });
    addGlobalEventHandler<Event::BehaviorChange>(&HudBottomMiddle::refreshAutoBattle);
    addGlobalEventHandler<Event::UpdateMainPlayerActionEffect>(&HudBottomMiddle::refreshActionEffect);
}

void HudBottomMiddle::active() {
    clearView();
    if (_effectPlacing == 0) _effectPlacing = setTimer(EFFECT_PLACING_SECONDS, [this](double) { placeActionEffect(); });
    if (MapTypeUtil::isInPeakCompetitionSingleCombat()) showChat(false);
    _lines.refreshRedDot();
}

void HudBottomMiddle::onShow() {
    View::onShow();
    refreshAutoBattle();
    _notices.refreshFriendTags();
    _exp.update();
    refreshActionEffect();
}

void HudBottomMiddle::showChat(bool visible) {
    _ui.conMsg->setVisible(visible);
    _ui.friends->setVisible(visible);
}

void HudBottomMiddle::toggleExpanded() {
    _isExpanded = !_isExpanded;
    _lines.setExpanded(_isExpanded);
    _voice.setExpanded(_isExpanded);
}

void HudBottomMiddle::toggleAutoBattle() {
    OnHookController& autoBattle = OnHookController::get();
    if (autoBattle.getIsAutoBattle()) {
        autoBattle.switchOff();
        refreshAutoBattle();
    } else if (autoBattle.startHookByCondition()) {
        _ui.handup->setState(1);
    }
}

void HudBottomMiddle::refreshAutoBattle() {
    _ui.handup->setState(OnHookController::get().getIsAutoBattle() ? 1 : 0);
}

void HudBottomMiddle::refreshActionEffect() {
    const int action = HudController::get().getCurShowedActionType().value_or(HudDefine::ActionNone);
    if (std::exchange(_shownAction, action) == action) return;
    _ui.wtEffect.follow->setVisible(action == HudDefine::ActionFollowCaptain);
    _ui.wtEffect->destroyChild("MainPlayerAction");
    if (action == HudDefine::ActionNone) return;
    const int effectId = HudDefine::ActionTypeToEffectId.at(static_cast<std::size_t>(action));
    UIUtil::addEffect(_ui.wtEffect, effectId)->setName("MainPlayerAction");
    placeActionEffect();
}

void HudBottomMiddle::placeActionEffect() {
    if (_shownAction == HudDefine::ActionNone) return;
    const std::vector<engine::Rect> plates = platesToLeaveInSight();
    const std::array<EffectPlace, 4> laidOut{{{.onRight = false},
                                              {.onRight = true, .drop = rightSideDrop()},
                                              {.onRight = false, .outward = FARTHER_OUT},
                                              {.onRight = false, .outward = OVER_THE_MIDDLE}}};
    const auto leaves = [&](const EffectPlace& place, std::span<const engine::Rect> those) {
        return leavesInSight(actionEffectArea(place), those);
    };
    // None under the player's and his pet's portraits, which would hide the mark's button; the layout's own where
    // every place would.
    const std::vector<engine::Rect> portraits = portraitFrames();
    std::vector<EffectPlace> places;
    std::ranges::copy_if(laidOut, std::back_inserter(places),
                         [&](const EffectPlace& place) { return leaves(place, portraits); });
    if (places.empty()) places.push_back(laidOut.front());
    // The mark keeps its place while it leaves every plate in sight, so that it does not hop as the leader walks
    // round; otherwise it takes the first place that does, else one that leaves the plates and stands over his figure
    // alone, or at least leaves the player's own plate.
    const auto firstLeaving = [&](std::span<const engine::Rect> those) -> const EffectPlace* {
        const auto found = std::ranges::find_if(places, [&](const EffectPlace& place) { return leaves(place, those); });
        return found != places.end() ? &*found : nullptr;
    };
    const auto isPresent = [this](const EffectPlace& place) {
        return place.onRight == _effectPlace.onRight && place.outward == _effectPlace.outward;
    };
    const auto kept = std::ranges::find_if(places, isPresent);
    const EffectPlace& present = kept != places.end() ? *kept : places.front();
    const EffectPlace* chosen = kept != places.end() && leaves(present, plates) ? &present : firstLeaving(plates);
    if (!chosen) chosen = firstLeaving(std::span(plates).first(plates.size() - 1));
    if (!chosen) chosen = firstLeaving(std::span(plates).first(1));
    if (!chosen) chosen = &present;
    if (isPresent(*chosen) && chosen->drop == _effectPlace.drop) return;
    _effectPlace = *chosen;
    moveActionEffect();
}

// On the right the mark and its button stand as they do on the left, mirrored across the middle.
void HudBottomMiddle::moveActionEffect() {
    const zel::Box& box = _ui.wtEffect->getBox();
    const zel::Box& button = _ui.wtEffect.follow->getBox();
    if (!_laidOutOffset) _laidOutOffset = box.offset;
    if (!_laidOutButtonOffset) _laidOutButtonOffset = button.offset;
    const engine::Vec2 laidOut = *_laidOutOffset;
    const engine::Vec2 buttonOffset = *_laidOutButtonOffset;
    const float side = _effectPlace.onRight ? -1 : 1;
    // Laid out left of the middle: farther out is farther left.
    _ui.wtEffect->setAlignment(box.anchor.value_or(zel::Anchor::Top),
                               {side * (laidOut.x - _effectPlace.outward), laidOut.y - _effectPlace.drop});
    _ui.wtEffect.follow->setAlignment(_effectPlace.onRight ? zel::Anchor::Right : zel::Anchor::Left,
                                      {side * buttonOffset.x, buttonOffset.y});
}

// His own plate first: the one to leave in sight where no place leaves them all. His own figure last: the mark
// stands beside him rather than over him, where a place leaves the plates too. The NPCs' names and task marks, which
// always show, are left in sight as well: walking to one, the player comes to stand beside it.
std::vector<engine::Rect> HudBottomMiddle::platesToLeaveInSight() const {
    const auto self = SceneController::getMainPlayerSo();
    std::vector<engine::Rect> plates{plateOf(self)};
    // Following, the player walks a little behind his leader, whose plate can then stand anywhere round his own.
    const auto leader =
        _shownAction == HudDefine::ActionFollowCaptain ? TeamController::get().getModel().getLeader() : nullptr;
    if (leader) plates.push_back(plateOf(SceneController::getActorSo(leader->id)));
    if (const auto scene = SceneView::instance()) {
        for (const auto& npc : scene->getAllNpcs()) plates.push_back(markedPlateOf(*npc));
    }
    plates.push_back(bodyOf(self));
    return plates;
}

std::vector<engine::Rect> HudBottomMiddle::portraitFrames() {
    const auto topLeft = game().ui().getOpenedUI<HudTopLeftView>();
    return topLeft ? topLeft->shownPartFrames() : std::vector<engine::Rect>{};
}

// The activity buttons run to two or three lines, by what is open: the mark stands under those over it.
float HudBottomMiddle::rightSideDrop() {
    const auto topRight = game().ui().getOpenedUI<HudTopRightView>();
    const std::vector<engine::Rect> frames = topRight ? topRight->shownButtonFrames() : std::vector<engine::Rect>{};
    return RIGHT_SIDE_DROP + dropUnder(actionEffectArea({.onRight = true, .drop = RIGHT_SIDE_DROP}), frames);
}

engine::Rect HudBottomMiddle::actionEffectArea(const EffectPlace& place) {
    const engine::Rect mark = _ui.wtEffect->getDerivedRect();
    engine::Rect area = _ui.wtEffect.follow->isVisible() ? mark.united(_ui.wtEffect.follow->getDerivedRect()) : mark;
    const float middle = getRootWidget()->getDerivedRect().center().x;
    const auto mirrored = [middle](engine::Rect shown) {
        shown.x = 2 * middle - shown.right();
        return shown;
    };
    // Back where the layout stands it, on the left, and from there to the place.
    if (_effectPlace.onRight) area = mirrored(area);
    area.x += _effectPlace.outward - place.outward;
    area.y += _effectPlace.drop - place.drop;
    return place.onRight ? mirrored(area) : area;
}

void HudBottomMiddle::askToStopFollowing() {
    TipController::get().showConfirm(lang(text::PromptTitle), "您确定退出组队跟随状态吗？",
                                     {*this, [] { TeamController::get().reqTeamFollowState(0); }});
}
