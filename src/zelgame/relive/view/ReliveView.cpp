/*
 * Offers a dead player the ways to revive and counts down to an automatic one. active() starts
 * either a locked wait, with both buttons disabled, or the open count; a wait that ends turns into
 * the open count, whose end requests the birth point. The buttons' choices go through relive(),
 * which sends the request and closes the window. _isWaiting tells the countdown's callbacks which
 * phase they are in.
 */
#include "zelgame/relive/view/ReliveView.h"

#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/managers/SystemParam.h"
#include "core/utils/Lang.h"
#include "params/scene_control.h"
#include "platform/base/Utf8.h"
#include "platform/ui/rich/Markup.h"
#include "texts/common.h"
#include "texts/relive.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/relive/ReliveController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/worldBoss/model/WorldBossModel.h"

namespace {

constexpr int REVIVE_POTION_ID = 18010001;
constexpr int AUTO_RELIVE_SECONDS = 15;
constexpr int KILLED_BY_MONSTER = 1;
/// The kill line of a death by no hand (a fall, the poison, a command), whose killer's name comes blank.
constexpr std::string_view NO_KILLER_LINE = "你被击败了";

int potionCount() {
    return ModelManager::getModel<BagModel>().getCntByItemTId(REVIVE_POTION_ID);
}

std::string potionCostText() {
    const int count = potionCount();
    return fmt::format("需要 : 复活药 {}/1", count > 0 ? std::to_string(count) : "<font color='#aa0000'>0</font>");
}

/// Only the bosses' maps count deaths.
std::optional<int> deathCount() {
    if (MapTypeUtil::isInBoss()) return ModelManager::getModel<WorldBossModel>().getDieCount();
    if (MapTypeUtil::isInBossFamily()) return ModelManager::getModel<BossFamilyModel>().getDieCount();
    return {};
}

// An owner of 0 means that nobody holds the totem; without that test a player whose camp is 0
// would pass for its holder.
bool holdsTotem() {
    const int owner = ModelManager::getModel<AreaWarModel>().getTotemBelong();
    return owner != 0 && owner == MainPlayData::get().camp;
}

}  // namespace

void ReliveView::bindAllEvents() {
    bindEvent(_ui.btn_relivenow, &ReliveView::onReliveHere);
    bindEvent(_ui.btn_relivepoint, [this] { relive(ReliveType::BIRTH_POINT); });
    bindEvent(_ui.wtDeath, [this] {
        const auto help = MapTypeUtil::isInBoss() ? text::WorldBossDeathHelp : text::BossFamilyDeathHelp;
        TipController::get().showHelp(lang(help), _ui.wtDeath->getDerivedPosition());
    });
}

void ReliveView::active(const std::string& killerName, int deadType, std::int64_t freeReliveTime) {
    // freeReliveTime is a moment on the server's clock. At time 1000, a value of 1020 locks the
    // buttons for 20 seconds; a value of 1000 or less starts the open count of 15 at once.
    const std::int64_t wait = freeReliveTime - GameData::get().getServerTime();
    startCountdown(wait > 0 ? wait : AUTO_RELIVE_SECONDS, wait > 0);
    // Comes after startCountdown(), since in the area war it replaces the potion text that the
    // open count has just set.
    showMapRules();
    showKiller(killerName, deadType);
}

void ReliveView::showKiller(const std::string& name, int deadType) {
    // Tested before the blank name, so the beast's line appears whatever name came with the death.
    const bool isNewYearBeast = deadType == KILLED_BY_MONSTER && MapTypeUtil::isInBossFamily() &&
                                NewYearActivityController::get().isNewYearBeastActivityOpen();
    if (isNewYearBeast) return _ui.label_killtip->setText(lang(text::KilledByMonster, "年兽"));
    // Named nobody rather than a gap where the name would stand.
    if (Utf8::isBlankText(name)) return _ui.label_killtip->setText(std::string(NO_KILLER_LINE));
    const auto line = deadType == KILLED_BY_MONSTER ? text::KilledByMonster : text::KilledByPlayer;
    // Escaped so that tag characters in a player's name show as text and are not read as markup.
    _ui.label_killtip->setText(lang(line, zel::escapeMarkup(name)));
}

// Reads the button's enabled state, so it has to run after that is set. Without the totem the
// button is greyed but not disabled, so that a click still reaches onReliveHere() and gets the
// reason.
void ReliveView::showHereButton() {
    const bool isAreaWar = MapTypeUtil::isInAreaWarMap();
    _ui.btn_relivenow->setText(isAreaWar ? "中间复活" : "原地复活");
    // Grey also while the wait locks it.
    _ui.btn_relivenow->setGrayEnabled(!_ui.btn_relivenow->isEnabled() || (isAreaWar && !holdsTotem()));
}

void ReliveView::showMapRules() {
    if (MapTypeUtil::isInAreaWarMap()) _ui.labelCost->setText("中间复活点需占领图腾");

    // Where deaths are not counted the label is given 0, but its whole widget is hidden.
    const auto deaths = deathCount();
    _ui.wtDeath->setVisible(deaths.has_value());
    _ui.wtDeath.labDeathAccount->setText(deaths.value_or(0));
}

void ReliveView::startCountdown(std::int64_t seconds, bool isWaiting) {
    // Set before the countdown starts, because both of its callbacks choose by it.
    _isWaiting = isWaiting;
    setWidgetEnabled(_ui.btn_relivenow, !isWaiting);
    setWidgetEnabled(_ui.btn_relivepoint, !isWaiting);
    _ui.labelCountDown->setVisible(isWaiting);
    _ui.labelCost->setVisible(!isWaiting);
    _ui.label_autorelive->setVisible(!isWaiting);
    showHereButton();
    // The count to the birth point asks for the potion, in the war too once a wait has gone before it.
    if (!isWaiting) _ui.labelCost->setText(potionCostText());
    // The wait's end starts the count to the birth point at once.
    _countdown.start(
        seconds, [this](std::int64_t left) { showCountdown(left); },
        [this] { _isWaiting ? startCountdown(AUTO_RELIVE_SECONDS, false) : reliveAtBirthPoint(); });
}

void ReliveView::showCountdown(std::int64_t secondsLeft) {
    if (!_isWaiting) return _ui.label_autorelive->setText(fmt::format("{}秒后回到出生点", secondsLeft));
    const auto deaths = deathCount();
    // On a map that does not count deaths the wait runs with an empty line.
    _ui.labelCountDown->setText(deaths ? lang(text::ReliveWaitAfterDeaths, *deaths, secondsLeft) : std::string());
}

// While the player still counts as dead the window stays, and the controller closes it when the
// revival is announced; only an open help tip is closed here. A player already up needs no window,
// so it closes at once.
void ReliveView::reliveAtBirthPoint() {
    ReliveController::get().reqPlayerRelive(ReliveType::BIRTH_POINT);
    if (!MainPlayerStateUtil::getPlayerIsDied()) return close();
    TipController::get().closeHelp();
}

// In the area war only the totem decides, and neither potion nor gold is asked for. Elsewhere a
// potion at hand revives in place without a question, and only without one is gold offered, after
// a confirmation.
void ReliveView::onReliveHere() {
    if (MapTypeUtil::isInAreaWarMap()) {
        if (holdsTotem()) return relive(ReliveType::MIDDLE_POINT);
        return TipController::get().showMsgOnNode("中间复活图腾未占领，不能复活");
    }
    if (potionCount() > 0) return relive(ReliveType::IN_PLACE);

    const int cost = ConfigManager::getSystemParam(param::ReliveGoldCost);
    // The gold is checked on confirming and not when the question opens, since the amount may
    // change in between.
    const auto pay = [this, cost] {
        if (TipController::get().isGoldEnough(cost, TipDefine::GoldCostType::Gold, true)) relive(ReliveType::IN_PLACE);
    };
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::ReliveWithGoldAsk, cost), {whileOpen(), pay});
}

void ReliveView::relive(int reliveType) {
    // The controller delays the request under its own owner, so closing this window right after
    // does not cancel it.
    ReliveController::get().reqPlayerRelive(reliveType);
    close();
}
