/*
 * Keeps the last state the server told and works out from it what the player can do now. Each
 * update writes its fields first and announces last, so listeners that read the model back find
 * the new values. Whether a level-up or the day's award is due is computed on demand from the
 * config and never stored.
 */
#include "zelgame/trump/model/TrumpModel.h"

#include "core/mvc/BaseController.h"
#include "params/trump.h"
#include "protocol/TrumpProtocol.h"
#include "schema/trump.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/trump/TrumpEvents.h"

void TrumpModel::initTrumpInfo(const SC_TRUMP_INFO& packet) {
    // Replaces the whole state, which also empties both collections, so ways of an earlier packet
    // don't linger. The announcement comes from updateWays, once everything else is filled in.
    _state = {.level = packet.level,
              .exp = packet.exp,
              .fight = packet.fight,
              .power = packet.power,
              .isGotWard = packet.got_award};
    _state.retrieveWays.insert(packet.retrieve_ways.begin(), packet.retrieve_ways.end());
    updateWays(packet.ways);
}

void TrumpModel::updatePower(int power, std::int64_t fight) {
    _state.power = power;
    _state.fight = fight;
    announce();
}

void TrumpModel::updateExp(int level, std::int64_t exp) {
    _state.level = level;
    _state.exp = exp;
    announce();
}

void TrumpModel::updateWays(const std::vector<TrumpWayRecord>& ways) {
    // Counts are set, not added: a stored 2 and a record of 3 give 3. Ways absent from the list
    // keep their count.
    for (const TrumpWayRecord& record : ways) _state.ways[record.way] = record.count;
    announce();
}

void TrumpModel::changeRetrieveWays(int way) {
    _state.retrieveWays.erase(way);
    announce();
}

void TrumpModel::updateIsGotWard(bool isGot) {
    _state.isGotWard = isGot;
    announce();
}

Ptr<const TrumpDataRow> TrumpModel::getLevelRow() const {
    return conf(table::trump_data).find(_state.level);
}

Ptr<const TrumpDataRow> TrumpModel::getNextLevelRow() const {
    // A level without a row has no next one either, even if the table holds a row for the
    // following number.
    return getLevelRow() ? conf(table::trump_data).find(_state.level + 1) : nullptr;
}

bool TrumpModel::canLevelUp() const {
    // The price stands in the present level's row: if row 3 asks for 500, then 500 is enough at
    // level 3, provided row 4 exists. A next row implies a present one, so the second lookup isn't
    // empty.
    return getNextLevelRow() && _state.exp >= getLevelRow()->exp;
}

bool TrumpModel::canGetDayAward() const {
    return !_state.isGotWard && _state.power >= ConfigManager::getSystemParam(param::TrumpDayAwardExp);
}

void TrumpModel::announce() const {
    fireGlobalEvent(Event::TrumpEnterIconRed{});
    fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = FuncId::Trump, .show = canLevelUp()});
}
