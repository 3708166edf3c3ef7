// The constants of the xinfa boxes: the ladder's special places, the colours, the items and the pictures.
#pragma once

#include <array>
#include <string>

namespace PetSkillBoxDefine {

constexpr int BOX_COUNT = 5;
/// The box that the advance reaches with a key or gold.
constexpr int HIGHER_POS = 4;
/// From this colour on a won skill counts as high: it has its own gain window, and it stops an open-all run.
constexpr int HIGHER_COLOR = 4;
/// The newbie index at which the guided openings are over.
constexpr int GUIDE_OVER_IDX = 6;
constexpr int KEY_COST_NUM = 1;
constexpr int KEY_ITEMTID = 2220001;
constexpr int XF_CHIP_LIMIT_TIME_ITEM = 2230001;
/// The level from which the ladder opens all at once, until super open is available.
constexpr int OPEN_ALL_LEVEL = 75;
/// The skill chips from which the chip shop has something to offer.
constexpr int CHIP_EXCHANGE_MARK = 20;

// Box states.
constexpr int STATE_CLOSED = 0;
constexpr int STATE_LEFT = 1;
constexpr int STATE_CURRENT = 2;

// Skill colours.
constexpr int WHITE = 0;
constexpr int GREEN = 1;
constexpr int BLUE = 2;
constexpr int PURPLE = 3;
constexpr int ORANGE = 4;
constexpr int RED = 5;

// The open types of a request.
constexpr int OPEN_WITH_STONES = 0;
constexpr int OPEN_ADVANCE = 1;

/// The box pictures of a box in state 0, 1 and 2, and just opened.
const std::array<std::string, 4>& boxPictures(int box);
/// The help text of a box.
int boxTips(int box);
/// The guide's text for a newbie index, 0 to 5.
int guideDesc(int newbieIndex);

}  // namespace PetSkillBoxDefine
