// The recipe language: one line names an asset and lists the layers that make it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "art/draw/Color.h"
#include "art/draw/Geometry.h"

namespace art {

/// One step of a recipe: a kind, its plain words and its `key=value` options. Readers throw on a malformed value.
class Layer {
public:
    explicit Layer(std::string kind) : _kind(std::move(kind)) {}

    void addWord(std::string word) { _words.push_back(std::move(word)); }
    void set(const std::string& key, std::string value) { _options[key] = std::move(value); }

    /// Becomes a layer of the other's kind, with its words and those of its options that this one does not set.
    void inherit(const Layer& base);

    const std::string& kind() const { return _kind; }
    /// The plain word at an index from 0; the first form requires it.
    const std::string& word(std::size_t index) const;
    std::string word(std::size_t index, std::string_view fallback) const;

    const std::vector<std::string>& words() const { return _words; }

    bool has(const std::string& key) const;
    std::string text(const std::string& key, std::string_view fallback = "") const;
    double number(const std::string& key, double fallback) const;
    int integer(const std::string& key, int fallback) const { return static_cast<int>(number(key, fallback)); }
    bool flag(const std::string& key, bool fallback = false) const { return number(key, fallback) != 0; }
    /// A list with commas, of the fallback's length; a single number stands for all of them.
    std::vector<double> numbers(const std::string& key, std::vector<double> fallback) const;
    Color color(const std::string& key, std::string_view fallback) const;
    std::vector<Color> colors(const std::string& key, std::string_view fallback) const;

    /// Throws for an option that nothing has asked for, which is a misspelling.
    void rejectUnreadOptions() const;

private:
    std::string _kind;
    std::vector<std::string> _words;
    std::map<std::string, std::string> _options;
    mutable std::set<std::string> _asked;
};

struct Recipe {
    std::string name;
    std::string place;  ///< "file:line"
    std::string line;   ///< with its patterns filled in
    std::vector<Layer> layers;
};

/// One recipe for each line and each member of a family. Throws with file and line.
std::vector<Recipe> parseRecipes(std::string_view source, std::string_view fileName);

/// Reads lines that hold one layer each and no name, as those of a map do.
std::vector<Recipe> parseSteps(std::string_view source, std::string_view fileName);

std::vector<std::string> split(std::string_view text, char separator);
double parseNumber(std::string_view text);
/// "x,y"
Point parsePoint(std::string_view text);

}  // namespace art
