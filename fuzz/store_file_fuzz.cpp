// The preference store's file as it may be found on disk (damaged, truncated, written by another
// program): opening it always gives a store that keeps what is written to it, and a file that
// cannot serve is moved aside rather than lost.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace fs = std::filesystem;

namespace {

/// A folder of this process's own in memory where possible (the store syncs every commit).
const fs::path& folder() {
    static const fs::path dir = [] {
        const fs::path shm = "/dev/shm";
        return (fs::is_directory(shm) ? shm : fs::temp_directory_path()) /
               ("bowstring-store-fuzz-" + std::to_string(getpid()));
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::log::setQuiet(true);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(folder(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fs::remove_all(folder());
    fs::create_directories(folder());
    const fs::path file = folder() / eng::PreferenceStore::kFileName;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    {
        const auto store = eng::PreferenceStore::open(folder());
        FUZZ_CHECK(store != nullptr);
        // Whatever the file held, reads give a value and the store takes new values.
        (void)store->getInt("coin");
        (void)store->getFloat("coin");
        (void)store->getString("coin");
        FUZZ_CHECK(store->setString("coin", "12"));
        FUZZ_CHECK(store->setInt("score", 7));
        FUZZ_CHECK(store->getString("coin") == "12" && store->getInt("score") == 7);
        FUZZ_CHECK(store->save());
        // A file that was kept must be the store on disk, not one living in memory.
        FUZZ_CHECK(store->file() == file);
    }
    // What was written is on disk for the next run.
    const auto again = eng::PreferenceStore::open(folder());
    FUZZ_CHECK(again->getString("coin") == "12" && again->getInt("score") == 7);
    return 0;
}
