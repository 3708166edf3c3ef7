// One talent in the list of the talent book.
#pragma once

#include "layout/GiftBookCell.h"

class PetInfoVo;

namespace TalentCell {

/// Its kind is collected, and the player has activated it.
bool isActive(const PetInfoVo& talent);
bool isCollected(const PetInfoVo& talent);
/// Whether it has an award to claim from time to time.
bool hasAward(const PetInfoVo& talent);

void fill(const layout::GiftBookCell& cell, int talentId, const PetInfoVo& talent);
/// The countdown, and the marks of an award that is due or has been fetched.
void showAward(const layout::GiftBookCell& cell, const PetInfoVo& talent);

}  // namespace TalentCell
