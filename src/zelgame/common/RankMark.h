// The place of a row on a board: a medal for the first three places, else the number, or the not-ranked text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Ptr.h"

namespace zel {
class StatePicture;
class TextWidget;
}  // namespace zel
namespace layout {
struct RankMark;
}

class RankMark {
public:
    static constexpr int MedalPlaces = 3;
    /// The look of the player's own row on a board, below the list and at his place in it.
    static constexpr std::string_view OwnRowStyle = "row-selected";
    /// The look of every other row.
    static constexpr std::string_view RowStyle = "row";

    struct Look {
        std::optional<int> medalState{};  // none: the text shows instead
        std::string text{};
    };

    /// A place of 0 or below is not on the board. `medalStateBase` is the medal's state for the first place, as the
    /// medal pictures of the list are numbered.
    static Look lookOf(int place, int medalStateBase);
    /// The place as a number, or the not-ranked text for a place of 0 or below.
    static std::string placeText(int place);

    static void show(Ptr<zel::StatePicture> medal, Ptr<zel::TextWidget> number, int place, int medalStateBase);
    /// The state of a place picture that shows a medal for the medal places and a plain face, with the number over it,
    /// for the others.
    static int faceOf(int place, int medalStateBase, int plainFace) {
        return lookOf(place, medalStateBase).medalState.value_or(plainFace);
    }
    /// The medal alone, for a board that shows every place's number beside it; hidden below the medal places.
    static void showMedal(Ptr<zel::StatePicture> medal, int place, int medalStateBase);
    /// The shared mark of "common/rank_mark", whose medals are numbered from 1.
    static void show(const layout::RankMark& mark, int place);
};
