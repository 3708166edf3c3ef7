/*
 * Keeps the gem of one hole and derives the hole's state from that gem, the worn equipment and the
 * gems in the bag. A new template comes in through parseServerData, which renews the row and the
 * fight value before updateHoleState picks the state. Nothing here listens to the bag or the
 * equipment, so after a change there updateHoleState has to be called again. The level-up answer
 * is stored between tests and dropped when the state changes. Taking off and raising only send
 * requests and leave the gem as it is.
 */
#include "zelgame/equipGem/model/vo/GemHoleVo.h"

#include <fmt/format.h>

#include "core/base/EventBus.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/gemstone.h"
#include "schema/item_data.h"
#include "texts/forging.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/EquipGemEvents.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/equipGem/model/constData/EquipGemDefine.h"
#include "zelgame/equipGem/model/topics/GemTables.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace EquipGemDefine;

/// What a gem of a level is worth in gems of level 1.
std::int64_t levelOneWorth(int level) {
    // Multiplies once for each level above the first: with three gems to a level, level 1 is worth
    // 1, level 2 is worth 3 and level 3 is worth 9.
    std::int64_t worth = 1;
    for (int step = 1; step < level; ++step) worth *= GemLevUpNum;
    return worth;
}

}  // namespace

GemHoleVo::GemHoleVo(int equipPos, int gemPos, std::vector<int> gemsByLevel)
    : _equipPos(equipPos), _gemPos(gemPos), _gemsByLevel(std::move(gemsByLevel)), _state(GemHoleState::Locked) {}

bool GemHoleVo::isOpen() const {
    return _state != GemHoleState::Locked;
}

int GemHoleVo::getCurGemLv() const {
    return _row ? _row->level : 0;
}

std::vector<AttrEntry> GemHoleVo::getAttrList() const {
    return _row ? _row->attrs : std::vector<AttrEntry>{};
}

std::string GemHoleVo::getCurGemIconUrl() const {
    return _gemTid == 0 ? std::string() : fmt::format("icons/gem/{}.png", _gemTid);
}

std::optional<int> GemHoleVo::getNextLevGemTid() const {
    const int level = getCurGemLv();
    // Without the test for level 0 an empty hole would name the level 1 gem as its next one. A
    // type whose list ends before the next level gives none as well.
    if (level == 0 || level >= GemMaxLev) return std::nullopt;
    const auto next = findNth(_gemsByLevel, level + 1);
    return next ? std::optional(*next) : std::nullopt;
}

std::vector<AttrEntry> GemHoleVo::getNextLevAttrList() const {
    const auto next = getNextLevGemTid();
    const auto row = next ? GemTables::gemRow(*next) : nullptr;
    return row ? row->attrs : std::vector<AttrEntry>{};
}

ItemList GemHoleVo::getHoleGemListInBag() const {
    ItemList gems;
    for (auto tid = _gemsByLevel.rbegin(); tid != _gemsByLevel.rend(); ++tid) {
        for (const auto& [id, item] : BagModel::get().getAllItemByTid(*tid)) gems.push_back(item);
    }
    return gems;
}

std::int64_t GemHoleVo::heldOfLevel(int level) const {
    const auto tid = findNth(_gemsByLevel, level);
    return tid ? BagModel::get().getCntByItemTId(*tid) : 0;
}

bool GemHoleVo::checkHasGemInlay() const {
    for (int level = 1; level <= countOf(_gemsByLevel); ++level) {
        if (heldOfLevel(level) > 0) return true;
    }
    return false;
}

// The inlaid gem is one of the three; lower gems count by what they are worth in level 1.
bool GemHoleVo::checkCanLevUp() {
    const int level = getCurGemLv();
    bool canLevUp = false;
    if (level > 0 && level < GemMaxLev) {
        std::int64_t worth = 0;
        // With three gems to a level, an inlaid level 2 gem needs (3 - 1) * 3 = 6 here. One more
        // level 2 gem and three of level 1 give 3 + 3 = 6, which is just enough. Higher gems in
        // the bag are not counted.
        for (int held = 1; held <= level; ++held) worth += heldOfLevel(held) * levelOneWorth(held);
        canLevUp = worth >= (GemLevUpNum - 1) * levelOneWorth(level);
    }
    _canLevUp = canLevUp;
    return canLevUp;
}

bool GemHoleVo::getCanLevUpFlag() {
    return _canLevUp ? *_canLevUp : checkCanLevUp();
}

bool GemHoleVo::getHasRedPt() const {
    return _state == GemHoleState::CanInlay || _state == GemHoleState::CanReplace || _state == GemHoleState::CanLevUp;
}

bool GemHoleVo::isOpenByEquipment() const {
    const auto worn = BagModel::get().getPlayerEquipOnBodyByPos(_equipPos);
    return worn && GemTables::holeOpensAt(worn->getMinlv(), _gemPos);
}

bool GemHoleVo::parseServerData(int gemTid) {
    if (gemTid == _gemTid) return false;
    const int old = _gemTid;
    _gemTid = gemTid;
    // The row must be set before updateHoleState runs, because the current level is read from it.
    _row = GemTables::gemRow(gemTid);
    _fight = _row ? GemTables::fightOf(_row->attrs) : 0;
    updateHoleState();
    // Template numbers are compared, not levels, and an empty hole counts as 0, so the first gem
    // put into a hole fires this event too.
    if (gemTid > old) fireGlobalEvent(Event::GemHoleLevUp{.equipPos = _equipPos, .gemPos = _gemPos});
    return true;
}

// A gem keeps its hole open when the equipment goes.
bool GemHoleVo::updateHoleState() {
    int state = GemHoleState::HasInlay;
    if (_gemTid == 0) {
        state = !isOpenByEquipment() ? GemHoleState::Locked
                : checkHasGemInlay() ? GemHoleState::CanInlay
                                     : GemHoleState::NoGem;
    } else {
        bool hasHigher = false;
        // Starts above the inlaid level, so an equal gem in the bag is no replacement. A higher
        // gem wins over levelling up: with level 2 inlaid and a level 4 in the bag the state is
        // CanReplace, even if the lower gems would suffice for a raise.
        for (int level = getCurGemLv() + 1; level <= countOf(_gemsByLevel); ++level) {
            hasHigher = hasHigher || heldOfLevel(level) > 0;
        }
        if (hasHigher) {
            state = GemHoleState::CanReplace;
        } else if (checkCanLevUp()) {
            state = GemHoleState::CanLevUp;
        }
    }
    if (state == _state) return false;
    _state = state;
    // Also drops an answer that checkCanLevUp stored just above, so the next getCanLevUpFlag
    // counts the bag afresh.
    _canLevUp.reset();
    // Only sets a flag on the model; the red dots themselves are not recounted here.
    EquipGemController::getModel().setRedPtCheck();
    return true;
}

void GemHoleVo::takeoffCurGem() const {
    if (_gemTid != 0) EquipGemController::get().reqGemStonePutOff(_equipPos, _gemTid);
}

void GemHoleVo::levupCurGem() {
    if (getCurGemLv() >= GemMaxLev) return TipController::get().showMsgOnNode(lang(text::GemAtTop));
    // An empty hole has level 0, for which checkCanLevUp answers false, so it ends at this message
    // and not at a request.
    if (!getCanLevUpFlag()) return TipController::get().showMsgOnNode(lang(text::GemLevelUpShort));
    EquipGemController::get().reqGemStoneLvUp(_equipPos, _gemTid);
}

void GemHoleVo::clear() {
    // Position, hole number and the gem list stay, so the same record can be filled again. No
    // event is fired and no red dot check is asked for.
    _gemTid = 0;
    _row = nullptr;
    _fight = 0;
    _state = GemHoleState::Locked;
    _canLevUp.reset();
}
