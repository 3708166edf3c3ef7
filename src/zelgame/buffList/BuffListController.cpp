/*
 * Routes every request to explain a buff to one shared BuffListView, which is opened on demand and
 * then refilled for each new tap. The three opening methods pick what is shown and hand on the
 * icon's position. The three closing events shut the window only if it still shows the kind they
 * speak of.
 */
#include "zelgame/buffList/BuffListController.h"

#include "core/GameMode.h"
#include "zelgame/buffList/view/BuffListView.h"
#include "zelgame/hud/HudEvents.h"

namespace {

using HudDefine::BuffType;

BuffListView& openedBuffList() {
    const auto view = game().ui().findView<BuffListView>();
    return view ? *view : *game().ui().open<BuffListView>();
}

// The same window serves all kinds, so without the kind check the pet list's closing event would
// also shut a target list that has since replaced it. A blood bag or the guild's buff matches none
// of the three events.
void closeBuffListOf(BuffType kind) {
    if (const auto view = game().ui().findView<BuffListView>(); view && view->getShowType() == kind) view->close();
}

}  // namespace

void BuffListController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::CloseBuffListView>([] { closeBuffListOf(BuffType::SelfBuffList); });
    addGlobalEventHandler<Event::ClosePetBuffListView>([] { closeBuffListOf(BuffType::PetBuffList); });
    addGlobalEventHandler<Event::CloseTargetBuffListView>([] { closeBuffListOf(BuffType::TargetBuffList); });
}

void BuffListController::openEnter(const std::vector<Shared<BuffVo>>& buffs, BuffType kind, engine::Vec2 anchor) {
    BuffListView& view = openedBuffList();
    view.refreshBuffView(buffs, kind);
    view.setAnchor(anchor);
}

void BuffListController::openNotBuffView(int buffId, std::int64_t remaining, engine::Vec2 anchor) {
    BuffListView& view = openedBuffList();
    view.showNotBuffDetail(buffId, remaining);
    view.setAnchor(anchor);
}

void BuffListController::openGuildBuffView(int buffId, engine::Vec2 anchor) {
    BuffListView& view = openedBuffList();
    view.showGuildBuffDetail(buffId);
    view.setAnchor(anchor);
}
