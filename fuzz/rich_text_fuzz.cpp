// The text markup: any text splits into non-empty spans of drawable styles, each change of style
// starts a new span, and the spans show the text's own characters in order, tags aside.
#include <cmath>

#include "engine/ui/RichText.hpp"
#include "fuzz/FuzzCheck.hpp"

using eng::TextSpan;

namespace {

bool isDrawable(const TextSpan& span) {
    if (span.text.empty() || span.text.find('\r') != std::string::npos) return false;
    if (span.size != 0 && !(std::isfinite(span.size) && span.size > 0)) return false;
    if (!span.color) return true;
    for (float c : {span.color->r, span.color->g, span.color->b, span.color->a})
        if (!(c >= 0 && c <= 1)) return false;
    return true;
}

bool sameStyle(const TextSpan& a, const TextSpan& b) {
    return a.color == b.color && a.size == b.size && a.bold == b.bold && a.italic == b.italic;
}

/// Whether `part` can be had from `whole` by leaving characters out.
bool isSubsequence(std::string_view part, std::string_view whole) {
    std::size_t at = 0;
    for (char c : part) {
        at = whole.find(c, at);
        if (at == std::string_view::npos) return false;
        ++at;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);
    std::string withoutReturns;
    for (char c : text)
        if (c != '\r') withoutReturns += c;

    const std::vector<TextSpan> spans = eng::RichText::parse(text);
    std::string shown;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        FUZZ_CHECK(isDrawable(spans[i]));
        if (i > 0) FUZZ_CHECK(!sameStyle(spans[i - 1], spans[i]));
        shown += spans[i].text;
    }
    FUZZ_CHECK(isSubsequence(shown, withoutReturns));
    // Without a closing bracket nothing is a tag.
    if (text.find('>') == std::string_view::npos) FUZZ_CHECK(shown == withoutReturns);

    const std::vector<TextSpan> plain = eng::RichText::plain(text);
    FUZZ_CHECK(plain.size() <= 1);
    FUZZ_CHECK((plain.empty() ? std::string() : plain.front().text) == withoutReturns);
    return 0;
}
