// The one placeholder: the body of a function whose feature does not exist yet.
#pragma once

#include <source_location>

/// Logs the calling function once, at debug level.
void notYetBuilt(std::source_location caller = std::source_location::current());

/// Also gives the answer that lets play go on.
template <class Answer>
Answer notYetBuilt(Answer answer, std::source_location caller = std::source_location::current()) {
    notYetBuilt(caller);
    return answer;
}
