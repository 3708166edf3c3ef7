// How the pet show windows write a kind of pet: its upright name, its ranges, and the attribute lists they show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/ProtocolType.h"

struct PetCfgRow;

namespace PetShowRules {

/// One character a line; a name of two characters has a blank line between them.
std::string verticalName(const std::string& name);
/// "6050~8999(60%~89%)".
std::string intimacyRange(int lowest, int highest);
/// "(每级提升2.5-4.5)" for a range scaled by the factor.
std::string growthText(int aptiMin, int aptiMax, double factor);
/// A name of two characters gets two spaces between them.
std::string spacedName(const std::string& name);
/// The own skill's description without its placeholder.
std::string withoutPlaceholder(std::string text);

/// What the skill gives the player at level 1, without the control-damage attributes. Empty without its rows.
std::vector<AttrEntry> skillGainList(int ownSkillId);
/// The kind's fate attributes without the control-damage ones; with `positiveOnly` also without those of 0 or less.
std::vector<AttrEntry> fateList(const PetCfgRow& pet, bool positiveOnly = false);
/// Ascending by the attributes' display order, keeping the neighbours' exchanges of equals.
std::vector<AttrEntry> sortedByOrder(std::vector<AttrEntry> list);
/// The value, as a percentage for an attribute that is shown so and `percentForm` asks for it.
std::string valueText(const AttrEntry& attr, bool percentForm = true);

}  // namespace PetShowRules
