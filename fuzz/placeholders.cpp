// Placeholder filling with arbitrary templates and values. Invariants: a
// template that fills completely with empty values also fills completely
// with values holding no "<", "#" or ">" (values never disturb the search);
// a text without "<#" is never changed.
#include "core/Placeholders.h"
#include "fuzz/FuzzInput.h"

using namespace scribant;

namespace {

bool HoldsPlaceholder(const std::string& text, std::string_view name)
{
    return ReplacePlaceholder(text, name, "") != text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto pieces = fuzz::Pieces(data, size);
    pieces.resize(5);
    SessionState s;
    s.PrgName = pieces[1];
    s.FormName = pieces[2];
    s.FormCaption = pieces[3];
    s.Buffers.ControlDecls = {pieces[4]};
    const std::string& tmpl = pieces[0];

    const std::string dpr = FillDpr(tmpl, s);
    const std::string pas = FillPas(tmpl, s);
    const std::string dfm = FillDfm(tmpl, s);
    bool plainValues = true;
    for (size_t i = 1; i < pieces.size(); ++i) plainValues = plainValues && pieces[i].find_first_of("<#>") == std::string::npos;
    SessionState empty;
    empty.PrgName = empty.UnitName = empty.FormName = empty.FormClass = empty.FormCaption = "";
    auto complete = [](const std::string& text) { return text.find("<#") == std::string::npos; };
    if (plainValues && complete(FillDpr(tmpl, empty)) && complete(FillPas(tmpl, empty)) && complete(FillDfm(tmpl, empty))) {
        for (auto name : {"PrgName", "UnitName", "FormName", "TFormName"}) FUZZ_CHECK(!HoldsPlaceholder(dpr, name));
        for (auto name : {"UnitName", "FormName", "AddControl", "AddFormFunc", "AddFormFuncHead"})
            FUZZ_CHECK(!HoldsPlaceholder(pas, name));
        for (auto name : {"FormCaption", "FormName", "AddControlDfm"}) FUZZ_CHECK(!HoldsPlaceholder(dfm, name));
    }
    // A text without "<#" is never changed.
    if (tmpl.find("<#") == std::string::npos) FUZZ_CHECK(dpr == tmpl && pas == tmpl && dfm == tmpl);
    return 0;
}
