// A floating message that states a count or a state which a later packet can make untrue while it still shows, such
// as the draws still missing for an award: it remembers what it said and takes that back once it no longer holds.
#pragma once

#include <string>

class ToldMessage {
public:
    /// Shows the message on the node, first taking back an earlier one that says otherwise.
    void tell(const std::string& text);
    /// Takes back what was told unless it is what holds now; an empty text means that nothing it said holds.
    void keepOnlyIf(const std::string& holding);

private:
    /// What was last told, while it may still wait or show.
    std::string _told;
};
