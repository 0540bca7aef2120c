#pragma once
// Soak runs judge memory by the bytes the program holds, which a sanitizer build can tell: its
// resident pages move with the allocator's quarantine and caches, leak or no leak.
#include <string>
#include <thread>

namespace app {

class HeapSampler {
public:
    /// Starts writing the live heap in kB and the count of kept builds (Resources::keptBuilds) to
    /// `path` twenty times a second (replacing the file each time, so a reader never sees half a
    /// line). Does nothing where the allocator cannot tell.
    explicit HeapSampler(std::string path);

private:
    std::jthread worker_;
};

}  // namespace app
