// What the tips say of an item that is no equipment.
#pragma once

#include <optional>
#include <string>

class PropsVo;

namespace ItemTipTexts {

/// The items that raise a level by one step.
enum class LevelItemKind { PlayerLevel = 1, MountFlight, FeatherFlight };
std::optional<LevelItemKind> levelItemKind(const PropsVo& item);

/// With its placeholders filled.
std::string description(const PropsVo& item);
/// The description of one of the templates that count their record ("{0}" its count, 1 for none); nothing for any
/// other template.
std::optional<std::string> countedDescription(const PropsVo& item);
/// The time that is left now, or for a template how long it lasts; empty without a limit.
std::string timeLimit(const PropsVo& item);

}  // namespace ItemTipTexts
