// The items that the player could put to use now. The quick-use popup shows the first and takes it off.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"

class PetInfoVo;
class PropsVo;

struct GetPropNotifiEntry {
    Shared<PropsVo> data;
    // All three for pet equipment; for an experience book only the pet's position, from 1.
    Shared<PetInfoVo> pet{};
    int index = 0;
    std::string id{};
    /// For a stack that is offered unit by unit: its size, and how many prompts this entry still stands for.
    std::int64_t showCount = 0;
    std::int64_t repeats = 1;
};

class PromptQueue {
public:
    /// Takes one prompt off the front.
    void takeFirst() {
        if (!entries.empty() && --entries.front().repeats <= 0) entries.erase(entries.begin());
    }

    std::vector<GetPropNotifiEntry> entries;
};
