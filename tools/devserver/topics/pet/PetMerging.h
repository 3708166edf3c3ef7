// Merging two of a character's pets: the preview of the merged pet, and the merge, which keeps the main pet and
// gives back what the sub pet wore (equipment of each kind and xinfa) and part of its experience.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

namespace dev {

class PetMerging : public Topic {
public:
    explicit PetMerging(Server& server);

    /// The main pet as the merge would leave it, and what would come back.
    struct Outcome {
        PetRecord pet;
        std::vector<RewardRecord> refund;
    };
    static Outcome merged(const PetRecord& main, const PetRecord& sub, const PetRecord& head);

private:
    void onPreview(Session& session, const CS_PET_MERGE_PREVIEW& request);
    void onMerge(Session& session, const CS_PET_MERGE& request);
    /// The three pets when they are the sender's, main and sub differ and the head is one of them.
    struct Pair {
        Ptr<PetRecord> main;
        Ptr<PetRecord> sub;
        Ptr<PetRecord> head;
    };
    static std::optional<Pair> pairOf(Session& session, const std::string& mainId, const std::string& subId,
                                      const std::string& headId, int packetId);
};

}  // namespace dev
