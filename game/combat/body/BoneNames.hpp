#pragma once
// Bone names are matched ignoring ASCII case by the joint copy and the body lookups.
#include <algorithm>
#include <string_view>

namespace game {

class BoneNames {
public:
    /// Whether the two names are equal ignoring ASCII case.
    static bool equalsIgnoringCase(std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), sameLetter);
    }
    /// Whether `name` contains `part` ignoring ASCII case.
    static bool containsIgnoringCase(std::string_view name, std::string_view part) {
        return std::search(name.begin(), name.end(), part.begin(), part.end(), sameLetter) != name.end();
    }

private:
    static bool sameLetter(char a, char b) { return lower(a) == lower(b); }
    static char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
};

}  // namespace game
