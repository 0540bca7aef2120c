#pragma once
// The properties a fuzz target asserts: a broken one names itself on the sanitizer's report stream
// (still open when the fuzzer closes stderr) and aborts, so the fuzzer keeps the input as a crash.
#include <sanitizer/common_interface_defs.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void fail(const char* property, const char* file, int line) {
    char summary[512];
    std::snprintf(summary, sizeof summary, "property broken: %s (%s:%d)", property, file, line);
    __sanitizer_report_error_summary(summary);
    std::abort();
}

/// The input as text (any bytes, not necessarily UTF-8).
inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The input as bytes.
inline std::span<const std::uint8_t> bytes(const std::uint8_t* data, std::size_t size) {
    return {data, size};
}

}  // namespace fuzz

/// Aborts with the property's text when it does not hold.
#define FUZZ_CHECK(property) ((property) ? void(0) : ::fuzz::fail(#property, __FILE__, __LINE__))
