/*
 * Keeps three registries of builders by name, for templates, typed resources and texts. Templates
 * and typed resources are built on first load and cached in their entry. A text builder runs again
 * on every load, and a name with no text builder is read from the asset folder. Each registry is a
 * function-local static, so it exists by the time the first registration reaches it.
 */
#include "engine/core/Resources.hpp"

#include <atomic>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.hpp"

namespace eng {
namespace {
struct TemplateEntry {
    Resources::TemplateBuilder builder;
    std::unique_ptr<GameObject> built;
};
struct Entry {
    std::function<std::shared_ptr<void>()> builder;
    std::shared_ptr<void> cached;
    Resources::Keep keep = Resources::Keep::whileUsed;
};
std::map<std::string, TemplateEntry, std::less<>>& templates() {
    static std::map<std::string, TemplateEntry, std::less<>> t;
    return t;
}
// The outer key is the exact type given at registration, so one name can serve several types and
// the cast from void in load<T> gets back the type that was stored.
std::map<std::type_index, std::map<std::string, Entry, std::less<>>>& typed() {
    static std::map<std::type_index, std::map<std::string, Entry, std::less<>>> t;
    return t;
}
std::map<std::string, std::function<std::string()>, std::less<>>& texts() {
    static std::map<std::string, std::function<std::string()>, std::less<>> t;
    return t;
}
std::atomic<std::size_t> keptBuildCount{0};
}  // namespace

void Resources::addTemplate(std::string name, TemplateBuilder builder) {
    // Registering a name again replaces the entry and destroys a tree already built for it, which
    // ends the pointers loadTemplate gave out.
    templates()[std::move(name)] = {std::move(builder), nullptr};
}

GameObject* Resources::loadTemplate(std::string_view name) {
    auto it = templates().find(name);
    if (it == templates().end()) {
        log::error(fmt::format("Template \"{}\" not found", name));
        return nullptr;
    }
    if (!it->second.built) {
        it->second.built = it->second.builder();
        keptBuildCount.fetch_add(1, std::memory_order_relaxed);
    }
    return it->second.built.get();
}

bool Resources::templateExists(std::string_view name) { return templates().contains(name); }

std::vector<std::string> Resources::templateNames() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : templates()) names.push_back(name);
    return names;
}

void Resources::addRaw(std::type_index type, std::string name, std::function<std::shared_ptr<void>()> builder,
                       Keep keep) {
    typed()[type][std::move(name)] = {std::move(builder), nullptr, keep};
}

std::shared_ptr<void> Resources::loadRaw(std::type_index type, std::string_view name, bool logMissing) {
    auto& table = typed()[type];
    auto it = table.find(name);
    if (it == table.end()) {
        if (logMissing) log::error(fmt::format("Resource \"{}\" not found", name));
        return nullptr;
    }
    // Map iterators survive insertions, so a builder may itself load or register other names.
    if (!it->second.cached) {
        it->second.cached = it->second.builder();
        if (it->second.keep == Keep::always) keptBuildCount.fetch_add(1, std::memory_order_relaxed);
    }
    return it->second.cached;
}

bool Resources::existsRaw(std::type_index type, std::string_view name) {
    auto t = typed().find(type);
    return t != typed().end() && t->second.contains(name);
}

void Resources::releaseUnused() {
    // A count of 1 means that only the cache holds the resource. This is a single pass: if A holds
    // B and B is visited first, B has count 2 and stays until the next call, though A goes now.
    // The entry keeps its builder, so a later load builds the resource again.
    for (auto& [type, table] : typed())
        for (auto& [name, e] : table)
            if (e.keep == Keep::whileUsed && e.cached && e.cached.use_count() == 1) e.cached.reset();
}

std::size_t Resources::keptBuilds() {
    return keptBuildCount.load(std::memory_order_relaxed);
}

bool Resources::isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    // Two dots in a row are refused anywhere, so "a..b" fails as well as "../a".
    if (name.find("..") != std::string_view::npos) return false;
    return name.find('\0') == std::string_view::npos;
}

void Resources::addText(std::string name, std::function<std::string()> builder) {
    texts()[std::move(name)] = std::move(builder);
}

namespace {

std::optional<std::string> readText(std::string_view name, bool logMissing) {
    // Registered texts are looked up before the name check, so their names need not be valid
    // paths.
    if (auto it = texts().find(name); it != texts().end()) return it->second();
    if (!Resources::isSafeName(name)) {
        log::error(fmt::format("Resource name \"{}\" refused", name));
        return std::nullopt;
    }
    // For "menu" this tries menu, menu.txt and menu.json in that order, and the first that opens
    // wins.
    for (const char* ext : {"", ".txt", ".json"}) {
        std::ifstream in(std::string(BOWSTRING_ASSET_DIR) + "/" + std::string(name) + ext, std::ios::binary);
        if (!in) continue;
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    if (logMissing) log::error(fmt::format("Text resource \"{}\" not found", name));
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Resources::loadText(std::string_view name) { return readText(name, true); }

std::optional<std::string> Resources::tryLoadText(std::string_view name) { return readText(name, false); }

}  // namespace eng
