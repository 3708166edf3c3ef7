/*
 * Shows a title's picture and combat value, and on a tap opens the character window at that title
 * before closing itself. The active method stores the id and turns away one without a row, which
 * refreshView depends on when it reads the row.
 */
#include "zelgame/guide/view/NewTitleView.h"

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "platform/base/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "schema/title.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/guide/GuideShowcases.h"

namespace {

constexpr int TITLE_PANEL_EFFECT = 70110;
constexpr engine::Vec2 TITLE_PANEL_EFFECT_OFFSET{25, 20};

}  // namespace

void NewTitleView::bindAllEvents() {
    bindEvent(_ui.wtPanel.btnGet, &NewTitleView::onGetClick);
}

void NewTitleView::active(int titleId) {
    _titleId = titleId;
    if (!ConfigManager::getTitle(titleId)) {
        log_error("title {} has no row", titleId);
        return close();
    }
    refreshView();
}

void NewTitleView::refreshView() {
    const auto title = ConfigManager::getTitle(_titleId);
    _ui.wtPanel.blabFightPowerVal->setText(title->combat);
    // Both effects are added at the first showing and stay on their widgets, so opening the window
    // for another title changes the picture and the number without stacking effects.
    if (!std::exchange(_hasEffects, true)) {
        UIUtil::addEffect(_ui.wtPanel.btnGet, ShowcaseLook::BUTTON_GLOW);
        UIUtil::addEffect(_ui.wtPanel, TITLE_PANEL_EFFECT, {.offset = TITLE_PANEL_EFFECT_OFFSET});
    }
    // The row holds the bare file name: a res of "hero" gives icons/title/hero.png.
    _ui.wtPanel.wtTitleModel->setPictureName("icons/title/" + title->res + ".png");
    _ui.wtPanel.wtTitleModel->sizeToPicture();
}

void NewTitleView::onGetClick() {
    CharacterController::get().openSubView(CharacterDefine::ViewIndex::Title, _titleId);
    close();
}
