/*
 * Turns server records into the client's lots and record lines, and tells how the player stands on
 * a lot. Both conversions resolve the item id before building anything and give nothing when that
 * fails, so lists made from them hold only known items.
 */
#include "zelgame/auction/model/vo/auctionVo.h"

#include "platform/base/Log.h"
#include "protocol/AuctionProtocol.h"
#include "zelgame/common/KnownItem.h"
#include "zelgame/global/MainPlayData.h"

std::optional<auctionVo> auctionVo::fromRecord(const AuctionLotRecord& record) {
    const auto tid = knownItemTid(record.item_tid, "an auction lot");
    if (!tid) return {};
    // An empty owner is stored as "0", the default of curOwner, so a lot without an owner looks
    // the same however it was made.
    return auctionVo{.index = record.index,
                     .tid = *tid,
                     .num = record.num,
                     .minPrice = record.min_price,
                     .maxPrice = record.max_price,
                     .curPrice = record.cur_price,
                     .incrPrice = record.incr_price,
                     .curOwner = record.cur_owner.empty() ? "0" : record.cur_owner,
                     .isBind = record.bind,
                     .rankingWeight = record.ranking_weight,
                     .partList = {record.player_list.begin(), record.player_list.end()}};
}

bool auctionVo::isHighestBid() const {
    return curOwner == MainPlayData::get().playerId;
}

bool auctionVo::isParted() const {
    return partList.contains(MainPlayData::get().playerId);
}

std::optional<auctionRecordVo> auctionRecordVo::fromRecord(const AuctionLogRecord& record) {
    // Repeats are recognised by the log id and the next page starts from it, so a line without one
    // cannot be kept.
    if (!record.log_id) {
        log_warn("an auction record line without a log id is skipped");
        return {};
    }
    const auto tid = knownItemTid(record.item_tid, "an auction record line");
    if (!tid) return {};
    return auctionRecordVo{.logId = *record.log_id,
                           .tid = *tid,
                           .num = record.num,
                           .maxPrice = record.max_price,
                           .bargainPrice = record.cur_price,
                           .bargainTime = record.time,
                           .bind = record.bind};
}
