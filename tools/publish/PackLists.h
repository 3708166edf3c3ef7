// Lists what each resource pack holds by the tables' word: the models, effects and map fronts whose rows name it.
#pragma once

#include <string>
#include <string_view>

/// The platform folders that a build copies the packs' resources from.
constexpr std::string_view ANDROID_RESOURCES = "res_android";
constexpr std::string_view IOS_RESOURCES = "res_ios";

/// JSON: every pack of ext_cfg, in its order, with the paths below `platformFolder` that belong to it. Reads the
/// tables of the current TableStore. Throws, naming the row, when a row names a pack that ext_cfg lacks, or when
/// two scenes on one map name two packs.
std::string listPackResources(std::string_view platformFolder);
