// What each player has chosen about flying, as it is kept on the device.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseModel.h"

class MiniMapModel : public BaseModel {
public:
    /// Whether far points of the map are flown to.
    static bool getIsAutoUseFlyShoes();
    static void setIsAutoUseFlyShoes(bool isOn);

    /// Whether to pay gold for a flight, if the question of that key was answered for the day.
    static std::optional<bool> getGoldAnswer(const std::string& key);
    /// No answer has the question asked again.
    static void setGoldAnswer(const std::string& key, std::optional<bool> pays);
};
