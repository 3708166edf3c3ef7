// The server's GM commands, by the module that they belong to.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/SysProtocol.h"

class GmModel : public BaseModel {
public:
    void updateGmList(const std::vector<GmCommandEntry>& list);

    std::map<std::string, std::vector<GmCommandEntry>> commands;
    /// The modules in the order of their first command.
    std::vector<std::string> commandIndex2Key;
    /// The server's answer to the last command, in its own markup, kept where no other line of the chat pushes it out.
    std::string lastAnswer;
};
