#pragma once
// Named resources: templates, and any other kind (sprites, sounds, clips, texts, records) built on
// first use by a builder that content registers, cached, and dropped by releaseUnused when unused.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.hpp"

namespace eng {

class Resources {
public:
    using TemplateBuilder = std::function<std::unique_ptr<GameObject>()>;

    /// Registers the builder of a template tree.
    static void addTemplate(std::string name, TemplateBuilder builder);
    /// The template of that name, built once and kept; null with an error line when unknown.
    static GameObject* loadTemplate(std::string_view name);
    static bool templateExists(std::string_view name);
    /// The names of every registered template, in name order.
    static std::vector<std::string> templateNames();

    /// How long a built resource stays cached.
    enum class Keep {
        whileUsed,  ///< until releaseUnused finds nobody else holding it
        always,     ///< for the rest of the run (what costs far more to rebuild than to keep)
    };

    /// Registers a builder of a T under a name.
    template <class T>
    static void add(std::string name, std::function<std::shared_ptr<T>()> builder, Keep keep = Keep::whileUsed) {
        addRaw(typeid(T), std::move(name), [b = std::move(builder)]() -> std::shared_ptr<void> { return b(); }, keep);
    }
    /// The T of that name (built on first use, then shared); null with an error line when unknown.
    template <class T>
    static std::shared_ptr<T> load(std::string_view name) {
        return std::static_pointer_cast<T>(loadRaw(typeid(T), name, true));
    }
    /// The same without the error line (for callers with a fallback).
    template <class T>
    static std::shared_ptr<T> tryLoad(std::string_view name) {
        return std::static_pointer_cast<T>(loadRaw(typeid(T), name, false));
    }
    template <class T>
    static bool exists(std::string_view name) {
        return existsRaw(typeid(T), name);
    }

    /// A text resource: registered texts first, then files under the asset folder. Names that could
    /// leave the asset folder ("..", "\", absolute) are refused.
    static std::optional<std::string> loadText(std::string_view name);
    /// The same without the error line for a missing text (for callers with a fallback).
    static std::optional<std::string> tryLoadText(std::string_view name);
    static void addText(std::string name, std::function<std::string()> builder);

    /// Drops cached resources nobody else holds (templates and resources kept always stay).
    static void releaseUnused();
    /// Templates and always-kept resources built so far: the caches that are never emptied grow
    /// only with it, so soak runs tell a cache filling up from a leak by it. Safe from any thread.
    static std::size_t keptBuilds();
    /// Whether a resource name is safe to turn into a file path.
    static bool isSafeName(std::string_view name);

private:
    static void addRaw(std::type_index type, std::string name, std::function<std::shared_ptr<void>()> builder,
                       Keep keep);
    static std::shared_ptr<void> loadRaw(std::type_index type, std::string_view name, bool logMissing);
    static bool existsRaw(std::type_index type, std::string_view name);
};

}  // namespace eng
