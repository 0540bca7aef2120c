/*
 * Decides from the filter's four lists whether a contact counts. The other transform, with its
 * ancestors if asked, becomes a candidate list, whose tags are gathered once; objects are then
 * compared by identity and tags by exact text.
 */
#include "game/foundation/util/ComponentCallbackFunction.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"

namespace game {
namespace {

// An empty string counts as blank too, since all_of is true for an empty range.
bool isBlank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

std::vector<const eng::Transform*> candidatesOf(const eng::Transform& other, bool withAncestors) {
    std::vector<const eng::Transform*> out{&other};
    if (withAncestors)
        for (const eng::Transform* t = other.parent(); t; t = t->parent()) out.push_back(t);
    return out;
}

}  // namespace

bool ComponentCallbackFunction::isInvokable(const ColliderCallbackInterface& filter, const eng::Transform& other) {
    auto candidates = candidatesOf(other, filter.affectToParent);
    auto tags = getTags(candidates);
    // Once either ignore list has entries, the accept lists are not read. Ignoring the tag "Wall"
    // and accepting "Player" therefore lets an "Enemy" through.
    if (!filter.ignoreTransforms.empty()) {
        if (isCollide(filter.ignoreTransforms, candidates)) return false;
        return filter.ignoreTags.empty() || !isExist(tags, filter.ignoreTags);
    }
    if (!filter.ignoreTags.empty()) return !isExist(tags, filter.ignoreTags);
    if (!filter.acceptTransforms.empty() && isCollide(filter.acceptTransforms, candidates)) return true;
    if (!filter.acceptTags.empty() && isExist(tags, filter.acceptTags)) return true;
    // Reached when no accept entry matched, so only a filter with no entries at all passes here.
    return filter.acceptTransforms.empty() && filter.acceptTags.empty();
}

std::vector<std::string> ComponentCallbackFunction::getTags(std::span<const eng::Transform* const> transforms) {
    std::vector<std::string> tags;
    for (const eng::Transform* t : transforms)
        if (t && !t->gameObject().tag().empty()) tags.push_back(t->gameObject().tag());
    return tags;
}

bool ComponentCallbackFunction::isCollide(std::span<const eng::Ref<eng::Transform>> list,
                                          std::span<const eng::Transform* const> candidates) {
    // Entries whose object is gone are skipped, but they still make the list non-empty: an accept
    // list of only dead entries refuses contacts unless a tag matches.
    return std::any_of(list.begin(), list.end(), [&](const eng::Ref<eng::Transform>& r) {
        const eng::Transform* t = r.get();
        return t && std::find(candidates.begin(), candidates.end(), t) != candidates.end();
    });
}

bool ComponentCallbackFunction::isExist(std::span<const std::string> tags, std::span<const std::string> list) {
    return std::any_of(tags.begin(), tags.end(), [&](const std::string& tag) { return isExist(tag, list); });
}

bool ComponentCallbackFunction::isExist(std::string_view tag, std::span<const std::string> list) {
    // A blank tag never matches, even when the list holds the same blank text.
    return !isBlank(tag) && std::find(list.begin(), list.end(), tag) != list.end();
}

bool ComponentCallbackFunction::isExist(std::string_view tag, std::span<const eng::Ref<eng::Transform>> list) {
    return !isBlank(tag) && std::any_of(list.begin(), list.end(), [&](const eng::Ref<eng::Transform>& r) {
               return r && r->gameObject().tag() == tag;
           });
}

}  // namespace game
