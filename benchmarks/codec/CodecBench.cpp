/*
 * Times this program's own decoding against stock libraries: a bag of items against libprotobuf,
 * and a baked table against a JSON parse. Both inputs are encoded once, outside the timing. Each
 * side checks what it read inside the timed work, so a misread fails the figure. The stock side
 * comes first in the ratio, so a larger figure means that ours is quicker.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "Bench.h"
#include "BenchBag.pb.h"
#include "platform/base/Guard.h"
#include "platform/net/codec/TableFile.h"
#include "records/BenchBag.h"
#include "records/BenchGoods.h"

// A member left out of these lists would be missing from the JSON text, which would then be
// shorter to parse.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RewardRecord, tid, num, bind, color, equip_level, deadline, sex, sort)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BenchGoodsRow, id, name, description, type, subtype, level, defaultcolor, max_stack,
                                   price, scale, effect_param, award)

namespace {

constexpr int BAG_ITEM_COUNT = 200;
constexpr std::size_t TABLE_JSON_BYTES = 3'000'000;

// Derives the varying fields from the slot, so items differ yet repeat from run to run. Slot 100
// gives count 2, strength 0, quality 4 and fight 97,700.
BenchItem makeBagItem(int slot) {
    return {.id = 7'000'000'000 + slot,
            .tid = 1'010'000 + slot,
            .count = slot % 99 + 1,
            .slot = slot,
            .bound = slot % 2 == 0,
            .expiry = 1'800'000'000,
            .strength = slot % 20,
            .quality = slot % 6,
            .fight = slot * 977,
            .source = "副本掉落",
            .attributes = {{201, slot * 13}, {202, 450}, {205, 12'000}},
            .gems = {2'050'001, 2'050'002}};
}

BenchGoodsRow makeGoodsRow(int id) {
    return {.id = id,
            .name = fmt::format("礼包{}", id),
            .description = "打开后可获得铜钱、强化石与坐骑进阶丹。",
            .type = id % 9,
            .subtype = id % 30,
            .level = id % 120,
            .defaultcolor = id % 6,
            .max_stack = 999,
            .price = id * 3,
            .scale = 0.7,
            .effect_param = {id, 1},
            .award = {{.tid = 10012, .num = 50'000, .bind = 1, .sort = 1},
                      {.tid = 2'030'001, .num = 5, .bind = 1, .sort = 2},
                      {.tid = 2'010'001, .num = 2, .color = 3, .sort = 3}}};
}

}  // namespace

BENCH_FIGURE(decode_speedup, bench::atLeast(1.5)) {
    BenchBag bag{.capacity = BAG_ITEM_COUNT};
    for (int slot = 1; slot <= BAG_ITEM_COUNT; ++slot) bag.items.push_back(makeBagItem(slot));
    const std::string bytes = ZV::encode(bag);

    const auto decodeStock = [&] {
        // Made anew in each run, as on the other side, so that both pay for filling an empty bag.
        stock::BenchBag read;
        ensure(read.ParseFromString(bytes) && read.items_size() == BAG_ITEM_COUNT, "libprotobuf misread the bag");
    };
    const auto decodeOurs = [&] {
        BenchBag read;
        ensure(ZV::decode(bytes, read) && read.items.size() == BAG_ITEM_COUNT, "the codec misread the bag");
    };
    return bench::timeRatio(decodeStock, decodeOurs);
}

BENCH_FIGURE(table_load_speedup, bench::atLeast(10)) {
    std::string json = "[";
    std::vector<std::string> rows;
    // The size of the JSON text decides how many rows there are; both forms receive the same ones.
    for (int id = 10'001; json.size() < TABLE_JSON_BYTES; ++id) {
        json += nlohmann::json(makeGoodsRow(id)).dump() + ",";
        rows.push_back(ZV::encode(makeGoodsRow(id)));
    }
    // Overwrites the comma after the last row, which JSON does not allow.
    json.back() = ']';
    const std::string file = ZV::packTableFile(rows);

    const auto parseJson = [&] { ensure(nlohmann::json::parse(json).size() == rows.size(), "rows were lost"); };
    const auto loadBaked = [&] {
        Table<BenchGoodsRow> goods;
        ensure(goods.load(ZV::unpackTableFile(file).value()) && goods.find(10'001), "the baked table did not load");
    };
    return bench::timeRatio(parseJson, loadBaked);
}
