/*
 * Converts text between UTF-8 and UTF-16LE one code point at a time, checking as it goes. The
 * first malformed sequence ends the call with nullopt, so no partial text gets out; empty input
 * gives an empty result.
 */
#include "engine/crypto/Utf16.hpp"

namespace eng::crypto {
namespace {

void putUnit(Bytes& out, std::uint32_t unit) {
    out.push_back(static_cast<std::uint8_t>(unit & 0xff));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

void putUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

}  // namespace

std::optional<Bytes> utf8ToUtf16le(std::string_view text) {
    Bytes out;
    // Enough for any text: one ASCII byte becomes two, and longer sequences do not grow beyond
    // that ratio.
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits tell the length; 0 marks a stray continuation byte or an
        // invalid lead.
        std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
        if (len == 0 || i + len > text.size()) return std::nullopt;
        // Keeps only the lead's payload bits: 5, 4 or 3 for lengths 2, 3 and 4.
        std::uint32_t cp = len == 1 ? lead : lead & (0x7f >> len);
        for (std::size_t k = 1; k < len; ++k) {
            auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xc0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (c & 0x3f);
        }
        static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        // The minimum for each length refuses overlong forms: C0 80 would read as 0, below 0x80.
        // Surrogates and values past 0x10FFFF are not characters either.
        if (cp < kMin[len] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return std::nullopt;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper ten bits 0x3D and lower ten 0x200 give D83D DE00.
            cp -= 0x10000;
            putUnit(out, 0xd800 | (cp >> 10));
            putUnit(out, 0xdc00 | (cp & 0x3ff));
        } else {
            putUnit(out, cp);
        }
        i += len;
    }
    return out;
}

std::optional<std::string> utf16leToUtf8(std::span<const std::uint8_t> bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(bytes.size() / 2);
    auto unit = [&](std::size_t i) { return static_cast<std::uint32_t>(bytes[i] | (bytes[i + 1] << 8)); };
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        std::uint32_t u = unit(i);
        // A low surrogate is consumed together with its high one below, so meeting it here means
        // it stands alone.
        if (u >= 0xdc00 && u <= 0xdfff) return std::nullopt;
        if (u >= 0xd800 && u <= 0xdbff) {
            if (i + 4 > bytes.size()) return std::nullopt;
            std::uint32_t low = unit(i + 2);
            if (low < 0xdc00 || low > 0xdfff) return std::nullopt;
            u = 0x10000 + ((u - 0xd800) << 10) + (low - 0xdc00);
            // Skips the low half; the loop's own step skips the high one.
            i += 2;
        }
        putUtf8(out, u);
    }
    return out;
}

}  // namespace eng::crypto
