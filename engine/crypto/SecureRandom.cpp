#include "engine/crypto/SecureRandom.hpp"

#include <sys/random.h>

#include <cerrno>
#include <random>

#include "engine/core/Log.hpp"

namespace eng::crypto {

Bytes secureRandomBytes(std::size_t count) {
    Bytes out(count);
    std::size_t filled = 0;
    while (filled < count) {
        ssize_t n = getrandom(out.data() + filled, count - filled, 0);
        if (n > 0) {
            filled += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            // No kernel source (very old kernels, seccomp): the library's device still gives entropy.
            log::warn("getrandom unavailable; using std::random_device");
            std::random_device device;
            for (; filled < count; ++filled) out[filled] = static_cast<std::uint8_t>(device());
        }
    }
    return out;
}

}  // namespace eng::crypto
