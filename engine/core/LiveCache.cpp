#include "engine/core/LiveCache.hpp"

#include <vector>

#include "engine/core/Component.hpp"

namespace eng::detail {

namespace {
struct LiveCaches {
    std::vector<LiveCache*> all;
    /// Per component class index, the caches its components belong in (filled on first notice).
    std::vector<std::vector<LiveCache*>> byClass;
    std::vector<bool> known;
};
LiveCaches& liveCaches() {
    static auto* caches = new LiveCaches;
    return *caches;
}
void markStale(LiveCache& cache) {
    cache.stale = true;
    ++cache.version;
}
}  // namespace

LiveCache::LiveCache() {
    LiveCaches& caches = liveCaches();
    caches.all.push_back(this);
    // Classes seen so far may belong in the new list: which lists they belong in is worked out again
    // at their next notice.
    caches.known.assign(caches.known.size(), false);
}

void noticeLiveChange(Component& c) {
    LiveCaches& caches = liveCaches();
    std::size_t k = c.classIndex();
    if (k >= caches.known.size()) {
        caches.known.resize(k + 1, false);
        caches.byClass.resize(k + 1);
    }
    if (!caches.known[k]) {
        caches.byClass[k].clear();
        for (LiveCache* cache : caches.all)
            if (cache->holds(c)) caches.byClass[k].push_back(cache);
        caches.known[k] = true;
    }
    for (LiveCache* cache : caches.byClass[k]) markStale(*cache);
}

void noticeLiveLeave(Component& c) {
    LiveCaches& caches = liveCaches();
    const std::size_t k = c.classIndex();
    if (k < caches.known.size() && caches.known[k]) {
        for (LiveCache* cache : caches.byClass[k]) markStale(*cache);
        return;
    }
    for (LiveCache* cache : caches.all) markStale(*cache);
}

void noticeLiveReset() {
    for (LiveCache* cache : liveCaches().all) markStale(*cache);
}

}  // namespace eng::detail
