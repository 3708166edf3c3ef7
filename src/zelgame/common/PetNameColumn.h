// A companion's name written downwards, one character a line, in the colour of its quality, with the stars of that
// quality: how the showcases of the celebrations, the races and the merge ranks name the companion they show.
#pragma once

#include "platform/base/Ptr.h"

namespace zel {
class Label;
class StarBar;
}  // namespace zel
struct PetCfgRow;

namespace PetNameColumn {

void show(Ptr<zel::Label> name, Ptr<zel::StarBar> stars, const PetCfgRow& pet);

}  // namespace PetNameColumn
