// The advice of a lost pet fight: the pages of the pet window where the pets can grow stronger.
#pragma once

namespace PetGrowthAdvice {

enum class Page { Equipment, Skill, Merge };

/// Opens that page at once.
void open(Page page);

}  // namespace PetGrowthAdvice
