/*
 * Gives an account a Chinese name that no character on the server holds yet. A hash of the account
 * picks a starting place in the grid of family and given names, and the search walks on from there
 * past taken ones. The result therefore depends on the characters already made, not on the account
 * alone.
 */
#include "live/support/WorldNames.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "devserver/server/Server.h"
#include "devserver/topics/session/Players.h"
#include "platform/base/Guard.h"
#include "platform/base/Utf8.h"

namespace {

// clang-format off
constexpr std::array FAMILIES{
    "韩", "裴", "谢", "燕", "柳", "方", "唐", "孟", "贺", "卫", "霍", "姜", "程", "殷", "闻人", "独孤"};
constexpr std::array MEN{
    "北辰", "惊鸿", "行舟", "清扬", "砚秋", "牧之", "鹤鸣", "晏清", "怀远", "少卿", "云起", "听松",
    "剑秋", "子渊", "慕白", "照野"};
constexpr std::array WOMEN{
    "晚照", "轻罗", "素心", "如烟", "画屏", "月禾", "青黛", "玉笙", "凝香", "小满", "雪鸢", "知微",
    "绾绾", "流萤", "浅夏", "书瑶"};
// clang-format on
static_assert(MEN.size() == WOMEN.size());
// 16 × 16 = 256 for either sex; the assertion above lets the men's count stand for both.
constexpr std::size_t NAMES = FAMILIES.size() * MEN.size();

/// A spread of the account's letters that stays the same from run to run and build to build.
std::uint32_t spreadOf(std::string_view account) {
    constexpr std::uint32_t OFFSET = 2166136261U;
    constexpr std::uint32_t PRIME = 16777619U;
    std::uint32_t hash = OFFSET;
    // 32-bit FNV-1a; the cast stops bytes above 127 from being sign-extended where `char` is
    // signed.
    for (const char letter : account) hash = (hash ^ static_cast<unsigned char>(letter)) * PRIME;
    return hash;
}

// Place 17 for a man gives family 17 / 16 = 1 and given name 17 % 16 = 1: 裴惊鸿.
std::string nameAt(std::size_t place, int sex) {
    const auto& given = sex == GameConsts::SEX_MAN ? MEN : WOMEN;
    return std::string(FAMILIES.at(place / given.size())) + given.at(place % given.size());
}

bool isTaken(dev::Server& server, const std::string& name) {
    return std::ranges::any_of(server.characters().byAccount(),
                               [&](auto& entry) { return dev::baseData(entry.second).name == name; });
}

}  // namespace

bool isWorldName(std::string_view name) {
    constexpr char32_t FIRST_IDEOGRAPH = 0x4E00;
    constexpr char32_t LAST_IDEOGRAPH = 0x9FFF;
    const std::u32string letters = Utf8::decode(name);
    // Counts code points, not bytes, and accepts ideographs outside the lists above too.
    return letters.size() >= 2 && std::ranges::all_of(letters, [](char32_t letter) {
               return letter >= FIRST_IDEOGRAPH && letter <= LAST_IDEOGRAPH;
           });
}

std::string worldNameFor(dev::Server& server, std::string_view account, int sex) {
    const std::size_t first = spreadOf(account) % NAMES;
    for (std::size_t tried = 0; tried < NAMES; ++tried) {
        // Wraps round, so a start at 255 goes on to 0 and each place is tried once.
        std::string name = nameAt((first + tried) % NAMES, sex);
        if (!isTaken(server, name)) return name;
    }
    ensure(false, "every name of the world is taken");
    return {};
}
