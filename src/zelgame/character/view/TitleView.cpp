/*
 * Lists the titles by suit, shows the attributes and remaining time of the selected one, and lets
 * the player wear it, take it off or find out how to get it. One suit is unfolded at a time:
 * refreshListView rebuilds all headers and adds cells for _selectedSuit only. Selecting another
 * title keeps the cells, moves the marks and redraws the details. The countdown and the figure
 * live as long as the page is open and are ended in deactive().
 */
#include "zelgame/character/view/TitleView.h"

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "schema/title.h"
#include "texts/character.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/common/AttributeLines.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/tip/TipController.h"

namespace {

// The values are the state numbers of buttonstate, in the order of its buttons: button1 takes the
// title off, button2 wears it, button3 leads to where it is found.
enum TitleButton { TitleTakeOff, TitleWear, TitleGet };

std::string titlePicture(const TitleRow& row) {
    return "icons/title/" + row.res + ".png";
}

// The presence of an expiry counts, not its value: a title stored with 0 is owned and has no
// countdown.
bool ownsTitle(int titleId) {
    return CharacterController::getModel().getTitleLimitTimeByTid(titleId).has_value();
}

// Under a minute only the seconds are given. Otherwise they are dropped: 93784 seconds are 1 day,
// 2 hours and 3 minutes, with 4 seconds left out.
std::string titleTimeText(std::int64_t seconds) {
    constexpr int MINUTE = 60;
    constexpr int HOUR = 60 * MINUTE;
    constexpr int DAY = 24 * HOUR;
    if (seconds < MINUTE) return lang(text::TitleSecondsLeft, 0, 0, seconds);
    return lang(text::TitleDaysLeft, seconds / DAY, seconds % DAY / HOUR, seconds % HOUR / MINUTE);
}

}  // namespace

void TitleView::bindAllEvents() {
    bindEvent(_ui.buttonstate.button1, [this] { CharacterController::get().requestWearTitle(_selectedTitle, false); });
    bindEvent(_ui.buttonstate.button2, [this] { CharacterController::get().requestWearTitle(_selectedTitle, true); });
    bindEvent(_ui.buttonstate.button3,
              [this] { PropsController::get().openGetWayLink({.id = confById(table::title, _selectedTitle)->link}); });
}

void TitleView::active(std::optional<int> titleId) {
    auto row = ConfigManager::getTitle(titleId.value_or(MainPlayData::get().getCurTitle()));
    // Without a row for the asked or worn title, for instance when none is worn, the first title
    // of the first type is selected, so there is always something to show.
    if (!row) row = confById(table::title, confById(table::title_type, 1)->title_id_list.at(0));
    _selectedTitle = row->id;
    _selectedSuit = row->title_type;
    refreshListView();
    refreshAttributeView();
    _figure = UIUtil::createPlayerFigure(_ui.player);
    _figure.updateFigure(MainPlayData::get().dress);
}

void TitleView::deactive() {
    // The countdown's callbacks write to this page's label, so it must not run on after closing.
    _limitTime.stop();
    _figure.removeFigure();
}

void TitleView::refreshListView() {
    const CharacterModel& model = CharacterController::getModel();
    // The stored cells refer to items of the list, so both are emptied together.
    _cells.clear();
    _ui.listview->clearItems();
    // The suit number is the row's place in the table, counted from 1. It is compared with
    // title_type of the selected title, so the order of the table has to agree with those numbers.
    for (int suit = 1; const TitleTypeRow& row : conf(table::title_type)) {
        const auto header = _ui.listview->addItem(_ui.listview->cloneTemplate("suitgrid")).as<zel::Checkbox>();
        header->setName(fmt::format("type{}", suit));
        header->setText(fmt::format("{}({}/{})", row.name, model.getTitleCountByType(suit), row.title_id_list.size()));
        header->setSelected(suit == _selectedSuit);
        bindEvent(header, [this, suit] { onSuitClick(suit); });
        if (suit == _selectedSuit) {
            for (const int titleId : model.getShownTitles(suit)) addTitleCell(titleId);
        }
        ++suit;
    }
    markCells();
}

void TitleView::addTitleCell(int titleId) {
    const auto row = confById(table::title, titleId);
    const auto cell = _ui.listview->addItem<layout::Title::Titlegrid>();
    _cells.emplace(titleId, cell);
    // The cell is already in _cells at this point, so the names start at title1.
    cell->setName(fmt::format("title{}", _cells.size()));
    cell.icon->setPictureName(titlePicture(*row));
    cell.icon->setGrayEnabled(!ownsTitle(titleId));
    cell.limit->setVisible(row->time != 0);
    cell.limit->setGrayEnabled(!ownsTitle(titleId));
    bindEvent(cell, [this, titleId] { onTitleClick(titleId); });
}

void TitleView::markCells() {
    for (const auto& [titleId, cell] : _cells) {
        cell.ware->setVisible(titleId == MainPlayData::get().getCurTitle());
        cell.choose->setVisible(titleId == _selectedTitle);
    }
}

void TitleView::refreshAttributeView() {
    const auto row = confById(table::title, _selectedTitle);
    _ui.fight->setText(AttributeLines::fightText(row->combat));
    _ui.titleimg->setPictureName(titlePicture(*row));
    _ui.path->setText(std::string(rawText(row->get_path_desc)));

    std::vector<AttributeLine> lines;
    for (const TitleAttr& attr : row->attr) {
        auto name = CharacterDefine::Attr(attr.type);
        // An attribute without a name is logged and left out, and the others are still shown.
        if (name.empty()) {
            log_warn("the title {} has the unknown attribute {}", _selectedTitle, attr.type);
        } else {
            lines.push_back({std::move(name), std::to_string(attr.val)});
        }
    }
    AttributeLines::show(_ui.attribute, lines);

    const bool isWorn = _selectedTitle == MainPlayData::get().getCurTitle();
    _ui.buttonstate->setState(!ownsTitle(_selectedTitle) ? TitleGet : isWorn ? TitleTakeOff : TitleWear);
    // A title that is neither owned nor has a link offers nothing to do, so the buttons are
    // hidden.
    _ui.buttonstate->setVisible(ownsTitle(_selectedTitle) || row->link != 0);
    startLimitTime();
}

void TitleView::startLimitTime() {
    const std::int64_t expiry = CharacterController::getModel().getTitleLimitTimeByTid(_selectedTitle).value_or(0);
    // The label may still show the title selected before, so it is hidden and the old countdown
    // stopped before anything else. An expiry of 0 ends here, both for titles not owned and for
    // those without a limit.
    _ui.time->setVisible(false);
    _limitTime.stop();
    if (expiry == 0) return;
    _limitTime.start(
        expiry,
        [this](std::int64_t left) {
            _ui.time->setVisible(true);
            _ui.time->setText(titleTimeText(left));
        },
        [this] { _ui.time->setVisible(false); }, {.overrun = 1});
}

void TitleView::onSuitClick(int suit) {
    // Clicking the open suit folds it up: 0 matches no suit, since they count from 1.
    _selectedSuit = suit == _selectedSuit ? 0 : suit;
    refreshListView();
}

// The first click selects a title; a click on the selected one opens the tips of its item,
// provided it names one that exists in the item table.
void TitleView::onTitleClick(int titleId) {
    if (titleId != _selectedTitle) {
        _selectedTitle = titleId;
        markCells();
        refreshAttributeView();
        return;
    }
    const auto itemTid = findNth(confById(table::title, titleId)->item, 1);
    if (itemTid && conf(table::item_data).find(*itemTid)) TipController::get().showTipsWithEffectByItemid(*itemTid);
}

// The worn title is read from MainPlayData, so that must already hold the new one when this is
// called. An id of 0 means that the title was taken off.
void TitleView::titleChange(int titleId) {
    markCells();
    refreshAttributeView();
    TipController::get().showMsgOnNode(lang(titleId != 0 ? text::TitleWorn : text::TitleTakenOff));
}
