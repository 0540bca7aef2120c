#pragma once
// The game started as app/main.cpp starts it with --headless and --seed, on a data folder of its own:
// what every benchmark of a whole mode or scene runs on.
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Platform.hpp"
#include "engine/render/RendererKind.hpp"

namespace bench {

/// A new empty folder under the temporary directory named after `stem`; empty when none could be
/// made (the platform then keeps its data in memory).
std::filesystem::path freshDataDir(std::string_view stem);
/// The content registered and the platform started headless on `dataDir` with the virtual clock, the
/// seed and the renderer (none: no drawing); null when it could not start.
std::unique_ptr<eng::Platform> startHeadless(const std::filesystem::path& dataDir, unsigned seed,
                                             std::optional<eng::RendererKind> renderer = std::nullopt);

}  // namespace bench
