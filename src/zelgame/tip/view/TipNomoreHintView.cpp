/*
 * Remembers a ticked check box as the server time of the tick, stored per player and question.
 * isTickedToday compares that moment's date with today's, so a tick lapses by itself when the date
 * changes. The second window here stores nothing and only reports the box to its caller.
 */
#include "zelgame/tip/view/TipNomoreHintView.h"

#include "core/GameMode.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/base/Preferences.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/tip/view/ChoiceView.h"

namespace {

constexpr auto NOT_TICKED = "0";

std::string storeKeyOf(const std::string& key) {
    return MainPlayData::get().playerId + key;
}

}  // namespace

bool TipNomoreHintView::isTickedToday(const std::string& key) {
    // A stored text that is not a number counts as 0, the same as not ticked.
    const auto tickedAt = parseInteger(game().preferences().getString(storeKeyOf(key), NOT_TICKED));
    return Time::IsSameDate(tickedAt.value_or(0), GameData::get().getServerTime());
}

void TipNomoreHintView::active(const std::string& key) {
    ChoiceView::active();
    _storeKey = storeKeyOf(key);
    _ui.checkBox->setSelected(isTickedToday(key));
}

void TipNomoreHintView::deactive() {
    const bool isTicked = _ui.checkBox->isSelected();
    // Written at every closing: taking the tick away overwrites the earlier time, and leaving it
    // on renews it.
    game().preferences().setString(_storeKey, isTicked ? std::to_string(GameData::get().getServerTime()) : NOT_TICKED);
    game().preferences().flush();
}

void TipNomoreHintInGameView::bindAllEvents() {
    ChoiceView::bindAllEvents();
    bindEvent(_ui.checkBox, [this] { runCopyOf(_check, _ui.checkBox->isSelected()); });
}

void TipNomoreHintInGameView::active() {
    ChoiceView::active();
    _ui.checkBox->setSelected(false);
}
