/*
 * Looks up the two things a bond's looks depend on: its tab pictures by bond id and its class
 * label by colour type. Both lookups answer an unknown value with an empty result instead of
 * failing.
 */
#include "zelgame/fetters/model/FettersDefine.h"

#include <array>
#include <utility>

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"

namespace FettersDefine {
namespace {

// The picture numbers do not follow the ids, as 1001 uses 05 and 1002 uses 01, so they cannot be
// computed from the id.
constexpr std::array<std::pair<int, TabImages>, 6> TAB_IMAGES{{
    {1001, {"img_beautyLotteryTabTextChosen05.png", "img_beautyLotteryTabText05.png"}},
    {1002, {"img_beautyLotteryTabTextChosen01.png", "img_beautyLotteryTabText01.png"}},
    {1003, {"img_beautyLotteryTabTextChosen02.png", "img_beautyLotteryTabText02.png"}},
    {1004, {"img_beautyLotteryTabTextChosen03.png", "img_beautyLotteryTabText03.png"}},
    {1005, {"img_beautyLotteryTabTextChosen04.png", "img_beautyLotteryTabText04.png"}},
    {1006, {"img_beautyLotteryTabTextChosen06.png", "img_beautyLotteryTabText06.png"}},
}};

}  // namespace

TabImages TAB_IMG(int fetterId) {
    for (const auto& [id, images] : TAB_IMAGES) {
        if (id == fetterId) return images;
    }
    return {};
}

std::string FETTER_COLOR(int fetterType) {
    static constexpr std::array CLASSES{text::BondClass1, text::BondClass2, text::BondClass3, text::BondClass4,
                                        text::BondClass5};
    // Keeps the index within the five labels. A bond missing from the table has type 0 and so gets
    // an empty label.
    if (fetterType < 1 || fetterType > countOf(CLASSES)) return {};
    return lang(nth(CLASSES, fetterType));
}

}  // namespace FettersDefine
