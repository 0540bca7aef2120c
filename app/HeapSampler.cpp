/*
 * In address-sanitizer builds a background thread rewrites one line of heap figures until the
 * sampler's destruction stops and joins it; other builds start no thread.
 */
#include "app/HeapSampler.hpp"

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>

#include "engine/core/Resources.hpp"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace app {

HeapSampler::HeapSampler(std::string path) {
#if defined(__SANITIZE_ADDRESS__)
    worker_ = std::jthread([path = std::move(path)](std::stop_token stop) {
        // Kept in the target's own folder, since a rename cannot cross file systems.
        const std::string part = path + ".part";
        while (!stop.stop_requested()) {
            if (std::FILE* f = std::fopen(part.c_str(), "w")) {
                std::fprintf(f, "%zu %zu\n", __sanitizer_get_current_allocated_bytes() / 1024,
                             eng::Resources::keptBuilds());
                std::fclose(f);
                std::error_code ignored;
                std::filesystem::rename(part, path, ignored);
            }
            // A stop request does not cut this sleep short, so destroying the sampler can block
            // for about 50 ms.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
#else
    (void)path;
#endif
}

}  // namespace app
