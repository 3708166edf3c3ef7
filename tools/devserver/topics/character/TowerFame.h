// The fame titles that the tower wins: each floor that a title asks for gives it once passed, with its attributes.
#pragma once

#include "devserver/server/Server.h"

namespace dev {

struct DupRun;
struct Strength;

class TowerFame : public Topic {
public:
    explicit TowerFame(Server& server);

private:
    void onPassed(Session& session, const DupRun& run);
    void addBonuses(Character& character, Strength& strength);
};

}  // namespace dev
