// AddLineTemplate with arbitrary templates and arguments. Invariants: one
// line per marker of the template itself, whatever the arguments hold; a
// prepared template fills exactly as its text does; and, where no line break
// or marker comes from elsewhere, the lines are the filled text's segments.
#include <algorithm>

#include "fragments/LineTemplate.h"
#include "fuzz/FuzzInput.h"

using namespace scribant;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto pieces = fuzz::Pieces(data, size);
    pieces.resize(4);
    const std::string& tmpl = pieces[0];
    const long long number = static_cast<long long>(std::hash<std::string>{}(pieces[3]));

    LineBuffer lines;
    AddLineTemplate(lines, tmpl, {pieces[1], number, pieces[2]});
    // A template's own markers: those of the template filled with marker-free arguments.
    const size_t templateMarkers = CountChar(FormatTemplate(tmpl, {"", 0LL, ""}), "?");
    FUZZ_CHECK(lines.size() == templateMarkers);

    LineBuffer prepared;
    AddLineTemplate(prepared, PreparedTemplate(tmpl), {pieces[1], number, pieces[2]});
    FUZZ_CHECK(prepared.Text() == lines.Text() && prepared.size() == lines.size());

    // With marker-free arguments (and no line break anywhere, which lines never
    // hold) the lines are exactly the segments of the filled text.
    const auto plain = [](const std::string& p) { return p.find_first_of("?\r\n") == std::string::npos; };
    if (std::all_of(pieces.begin() + 1, pieces.begin() + 3, plain) && tmpl.find_first_of("\r\n") == std::string::npos) {
        const std::string filled = FormatTemplate(tmpl, {pieces[1], number, pieces[2]});
        for (size_t k = 1; k <= lines.size(); ++k)
            FUZZ_CHECK(lines[k - 1] == TemplateLine(filled, static_cast<long long>(k - 1), static_cast<long long>(k)));
    }
    return 0;
}
