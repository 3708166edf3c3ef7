// The bonds between pets: which effects each character has activated and how far it has trained each complete bond.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

namespace dev {

struct Strength;

class Fetters : public Topic {
public:
    explicit Fetters(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override;

    /// Every bond pet in the manual and the training materials: what a new character needs to try every page.
    void giveKit(Session& session);

private:
    void onActivate(Session& session, const CS_FETTER_ACTIVE& request);
    void onUpgrade(Session& session, const CS_FETTER_TRAIN_UPGRADE& request);
    void onBreak(Session& session, const CS_FETTER_TRAIN_BREAK& request);
    void addBonuses(Character& character, Strength& strength);

    static void sendAll(Session& session);
    /// Takes the cost and answers with the gains, or refuses with a code; then sends the new record.
    template <class Answer>
    void train(Session& session, int bondId, bool isBreak);
};

}  // namespace dev
