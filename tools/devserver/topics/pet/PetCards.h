// Tearing pet cards down into what their table yields.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

namespace dev {

class PetCards : public Topic {
public:
    explicit PetCards(Server& server);

private:
    void onList(Session& session, const CS_GET_DECOMPOSE_PET&);
    void onPreview(Session& session, const CS_GET_DECOMPOSE_PET_AWARD& request);
    void onTearDown(Session& session, const CS_DECOMPOSE_PET& request);

    /// The cards of the bag that a tear-down yields something for.
    static SC_GET_DECOMPOSE_PET listOf(Session& session);
};

}  // namespace dev
