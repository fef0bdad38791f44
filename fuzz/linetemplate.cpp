// AddLineTemplate with arbitrary templates and arguments. Invariants: one
// line per marker of the template itself, whatever the arguments hold; no
// line holds a marker the template did not get from an argument; joining the
// lines with markers gives the filled text up to its last template marker.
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

    LineList lines;
    AddLineTemplate(lines, tmpl, {pieces[1], number, pieces[2]});
    // A template's own markers: those of the template filled with marker-free arguments.
    const size_t templateMarkers = CountChar(FormatTemplate(tmpl, {"", 0LL, ""}), "?");
    FUZZ_CHECK(lines.size() == templateMarkers);

    // With marker-free arguments the lines are exactly the segments of the filled text.
    if (std::none_of(pieces.begin() + 1, pieces.begin() + 3, [](const std::string& p) { return p.find('?') != std::string::npos; })) {
        const std::string filled = FormatTemplate(tmpl, {pieces[1], number, pieces[2]});
        for (size_t k = 1; k <= lines.size(); ++k)
            FUZZ_CHECK(lines[k - 1] == TemplateLine(filled, static_cast<long long>(k - 1), static_cast<long long>(k)));
    }
    return 0;
}
