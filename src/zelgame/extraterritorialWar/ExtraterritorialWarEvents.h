// What the extraterritorial field reports.
#pragma once

namespace Event {

struct UpdateExtraterritorialWarSpecialMonsterPosition {};
struct ShowExtraterritorialWarPoisonCircle {};
struct RemoveExtraterritorialWarPoisonCircle {};

struct UpdateExtraterritorialDupRedDot {};
struct UpdateExtraterritorialWarRedDot {};
}  // namespace Event
