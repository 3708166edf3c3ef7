// Releasing a pet and tearing pet cards down, and what the two give back.
#pragma once

#include <string>
#include <vector>

#include "core/mvc/RequestLatch.h"
#include "platform/base/Owner.h"

struct PetDecomposeEntry;
struct SC_DECOMPOSE_PET;
struct SC_GET_DECOMPOSE_PET;
struct SC_GET_DECOMPOSE_PET_AWARD;
struct SC_PET_DROP;
struct SC_PRE_VIEW_DROP_PET;

class PetReleaseControl {
public:
    /// Refuses, or asks with the best reason to keep the pet.
    void giveUpPet(const std::string& petId);
    void onSCPetDrop(const SC_PET_DROP& packet);
    void csPreviewDropPetAwards(const std::string& petId);
    void onSCPreViewDropPet(const SC_PRE_VIEW_DROP_PET& packet);

    void csGetDecomposePet();
    void onSCGetDecomposePet(const SC_GET_DECOMPOSE_PET& packet);
    void csGetDecomposePetAward(const std::vector<PetDecomposeEntry>& cards);
    void onSCGetDecomposePetAward(const SC_GET_DECOMPOSE_PET_AWARD& packet);
    void csDecomposePet(const std::vector<PetDecomposeEntry>& cards);
    void onSCDecomposePet(const SC_DECOMPOSE_PET& packet);

protected:
    void forgetReleaseQuestion() { _releaseQuestion.dropCallbacks(); }

    /// One tear-down in flight: a second would ask for the cards that the first takes. Freed by its answer, its
    /// refusal, or in time where the server's lock stopped it without naming it.
    RequestLatches _tearingDown;

private:
    Owner _releaseQuestion;
};
