// The geolocation services' answers: whatever a service sends, the parsers give a two-letter code
// A-Z or nothing.
#include "fuzz/FuzzCheck.hpp"
#include "game/services/geo/IPTracerAsset.hpp"

namespace {

bool isCode(const std::string& code) {
    return code.empty() ||
           (code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view answer = fuzz::text(data, size);
    FUZZ_CHECK(isCode(game::IPTracerAsset::jsonField(answer, "country")));
    FUZZ_CHECK(isCode(game::IPTracerAsset::jsonField(answer, "countryCode")));
    FUZZ_CHECK(isCode(game::IPTracerAsset::htmlCode(answer)));
    return 0;
}
