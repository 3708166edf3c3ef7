/*
 * Decides in lookOf() whether a place shows as a medal or as text, and applies that choice to the
 * widgets, so every way of showing a place follows the same rule.
 */
#include "zelgame/common/RankMark.h"

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "layout/RankMark.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/TextWidget.h"
#include "texts/common.h"

namespace {
constexpr int SharedMedalBase = 1;
}

RankMark::Look RankMark::lookOf(int place, int medalStateBase) {
    // With a base of 1, places 1 to 3 give states 1 to 3; place 4 gives the text "4".
    if (place > 0 && place <= MedalPlaces) return {.medalState = place - 1 + medalStateBase};
    return {.text = placeText(place)};
}

std::string RankMark::placeText(int place) {
    return place > 0 ? fmt::format("{}", place) : lang(text::NotRanked);
}

void RankMark::show(Ptr<zel::StatePicture> medal, Ptr<zel::TextWidget> number, int place, int medalStateBase) {
    const Look look = lookOf(place, medalStateBase);
    showMedal(medal, place, medalStateBase);
    number->setVisible(!look.medalState);
    // Empty for a medal place, so a reused row keeps no old number.
    number->setText(look.text);
}

void RankMark::showMedal(Ptr<zel::StatePicture> medal, int place, int medalStateBase) {
    const Look look = lookOf(place, medalStateBase);
    medal->setVisible(look.medalState.has_value());
    if (look.medalState) medal->setState(*look.medalState);
}

void RankMark::show(const layout::RankMark& mark, int place) {
    show(mark.medal, mark.place, place, SharedMedalBase);
}
