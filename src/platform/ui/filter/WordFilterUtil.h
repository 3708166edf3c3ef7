// Masks forbidden words in a text, in time linear in the text however many keywords there are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class FileSystem;

namespace zel {

struct FilterResult {
    /// Every character of a forbidden word is "*".
    std::string text;
    /// Words that overlap count once.
    int count = 0;
};

/// Latin letters match in either case.
class WordFilterUtil {
public:
    /// Replaces the keywords. Blanks around a keyword are dropped, and so are empty ones.
    void loadKeywords(std::string_view text, std::string_view separator);
    /// False, with the keywords unchanged, when the file cannot be read.
    bool loadKeywordsFromFile(const FileSystem& files, std::string_view name, std::string_view separator);

    FilterResult filter(std::string_view text) const;

private:
    /// A state of the Aho-Corasick automaton: the start of at least one keyword.
    struct Prefix {
        int parent = 0;
        char32_t last = 0;
        int length = 0;
        /// The longest proper suffix that is a prefix too.
        int fallback = 0;
        /// The length of the longest keyword that ends here; 0 for none.
        int match = 0;
    };

    void addKeyword(std::string_view keyword);
    void linkFallbacks();
    int step(int state, char32_t character) const;

    std::vector<Prefix> _prefixes{Prefix{}};
    std::unordered_map<std::uint64_t, int> _edges;
};

}  // namespace zel
