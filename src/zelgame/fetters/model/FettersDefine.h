// The fixed values of the bonds between pets.
#pragma once

#include <string>
#include <string_view>

namespace FettersDefine {

/// Whether a bond's next effect can be activated.
enum FetterActiveState { CanActive = 1, Waiting = 3, Complete = 4 };
/// What the training window's right panel shows for a bond; one page a value.
enum FetterTrainState { Upgrade = 0, Break = 1, TopLevel = 2, Closed = 3 };

struct TabImages {
    std::string_view img_beChoose;
    std::string_view img_unBeChoose;
};
/// The training window's tab pictures of a bond, chosen and at rest; empty for a bond without them.
TabImages TAB_IMG(int fetterId);
/// The label of a bond's colour class, 1 to 5; empty outside.
std::string FETTER_COLOR(int fetterType);

/// Training materials are of this kind.
inline constexpr int MATERIAL_TYPE = 2;
inline constexpr int MATERIAL_SUBTYPE = 50;

}  // namespace FettersDefine
