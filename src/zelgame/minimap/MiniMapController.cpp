/*
 * Opens and closes the map window and puts the gold question for a flight. The question goes
 * through the stored answer first, so the caller's callbacks may run before the call returns, or
 * later from the question's own view.
 */
#include "zelgame/minimap/MiniMapController.h"

#include "core/GameMode.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/minimap/model/MiniMapModel.h"
#include "zelgame/minimap/view/MiniMapView.h"
#include "zelgame/minimap/view/UseGoldBuyFlyShoesView.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

void MiniMapController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::OpenMiniMap>(&MiniMapController::openEnter);
    addGlobalEventHandler<Event::MapChange>([] {
        // A map change redraws an open window only; without one there is nothing to refresh.
        if (const auto view = game().ui().findView<MiniMapView>()) view->refleshMapImg();
    });
}

void MiniMapController::openEnter() {
    if (!MainPlayerStateUtil::getPlayerIsFly() && !MainPlayerStateUtil::getPlayerIsChangingMap())
        game().ui().open<MiniMapView>();
}

void MiniMapController::disconnect() {
    game().ui().close<MiniMapView>();
    // The question is a view of its own, so closing the map window is not relied on to close it.
    game().ui().close<UseGoldBuyFlyShoesView>();
}

Ptr<UseGoldBuyFlyShoesView> MiniMapController::showUseFlyShoesView(const std::string& key, bool isTicked,
                                                                   const std::string& text, Callback<> onSure,
                                                                   Callback<> onCancel) {
    // The outer test asks whether there is an answer, *pays what it was: a stored refusal still
    // runs onCancel instead of asking again.
    if (const auto pays = MiniMapModel::getGoldAnswer(key)) {
        (*pays ? onSure : onCancel)();
        return nullptr;
    }
    const auto view = game().ui().open<UseGoldBuyFlyShoesView>(key, isTicked);
    view->setContent(text);
    view->setSure(std::move(onSure));
    view->setCancel(std::move(onCancel));
    return view;
}
