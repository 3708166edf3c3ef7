// The controller of the GM console, in which a game master types commands for the server.
#pragma once

#include <string>
#include <vector>

#include "core/mvc/BaseController.h"

class GmModel;
struct GmCommandEntry;

namespace Event {
/// The server's list of commands has arrived.
struct GmCommandUpdate {};
/// The server has answered a command.
struct GmCommandAnswered {};
}  // namespace Event

class GmController : public Controller<GmController, GmModel> {
public:
    void openEnter() override;
    /// The next character's list is the server's to give.
    void backLogin() override;
    void reqGmList();
    void onSCGmList(const std::vector<GmCommandEntry>& list);
    void onGmAnswer(const std::string& reply);

private:
    void addAllGlobalEventHandler() override;
    void onEnterSceneEnd() { reqGmList(); }
};
