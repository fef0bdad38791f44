// Placeholder filling with arbitrary templates and values. Invariants: each
// fill equals its steps applied one by one with ReplacePlaceholder (the
// one-pass filling, and the form fill built in its control buffer, are only
// faster ways to the same text); a template that
// fills completely with empty values also fills completely with values
// holding no "<", "#" or ">"; a text without "<#" is never changed.
#include <initializer_list>
#include <utility>

#include "core/DfmLiteral.h"
#include "core/Placeholders.h"
#include "fuzz/FuzzInput.h"

using namespace scribant;

namespace {

bool HoldsPlaceholder(const std::string& text, std::string_view name)
{
    return ReplacePlaceholder(text, name, "") != text;
}

std::string OneByOne(std::string text, std::initializer_list<std::pair<std::string_view, std::string>> steps)
{
    for (const auto& [name, value] : steps) text = ReplacePlaceholder(text, name, value);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto pieces = fuzz::Pieces(data, size);
    pieces.resize(5);
    ProjectNames s;
    s.PrgName = pieces[1];
    s.FormName = pieces[2];
    s.FormCaption = pieces[3];
    s.AddUseGlobal = pieces[1];
    s.AddUseLocal = pieces[2];
    FragmentBuffers b;
    b.ControlDecls = {pieces[4]};
    b.ControlDfm = {pieces[4]};
    const std::string controls(b.ControlDecls.Text());
    const std::string& tmpl = pieces[0];

    const std::string dpr = FillDpr(tmpl, s);
    FragmentBuffers copied = b;
    const std::string pas = FillPas(tmpl, s, copied);
    const std::string dfm = FillDfm(tmpl, s, copied);
    FUZZ_CHECK(dfm == OneByOne(tmpl, {{"FormCaption", DfmStringValue(s.FormCaption)}, {"FormName", s.FormName},
                                      {"TFormName", s.FormClass}, {"AddControlDfm", controls}}));
    // The fills, built in a control buffer after a head, give the same texts
    // whether the head fits what goes before the buffer or not.
    for (const bool fits : {true, false}) {
        FragmentBuffers taking;
        taking.ControlDecls.ReserveHead(fits ? UnitControlsOffset(tmpl, s, b) : 1);
        taking.ControlDecls.reserve(1, pas.size());
        taking.ControlDecls.push_back(pieces[4]);
        taking.ControlDfm.ReserveHead(fits ? FormControlsOffset(tmpl, s, b) : 1);
        taking.ControlDfm.reserve(1, dfm.size());
        taking.ControlDfm.push_back(pieces[4]);
        FUZZ_CHECK(FillPas(tmpl, s, taking) == pas);
        FUZZ_CHECK(FillDfm(tmpl, s, taking) == dfm);
    }
    FUZZ_CHECK(dpr == OneByOne(tmpl, {{"PrgName", s.PrgName}, {"UnitName", s.UnitName}, {"FormName", s.FormName},
                                      {"TFormName", s.FormClass}}));
    FUZZ_CHECK(pas == OneByOne(tmpl, {{"UnitName", s.UnitName}, {"FormName", s.FormName}, {"TFormName", s.FormClass},
                                      {"AddUseGlobal", s.AddUseGlobal}, {"AddUseLocal", s.AddUseLocal},
                                      {"AddControl", controls}, {"AddPrivateData", ""},
                                      {"AddPrivateFunc", ""}, {"AddPublicData", ""}, {"AddPublicFunc", ""},
                                      {"AddGlobalFunc", ""}, {"AddFormFunc", ""}, {"AddFormFuncHead", ""}}));
    bool plainValues = true;
    for (size_t i = 1; i < pieces.size(); ++i) plainValues = plainValues && pieces[i].find_first_of("<#>") == std::string::npos;
    ProjectNames empty;
    empty.PrgName = empty.UnitName = empty.FormName = empty.FormClass = empty.FormCaption = "";
    FragmentBuffers none;
    auto complete = [](const std::string& text) { return text.find("<#") == std::string::npos; };
    if (plainValues && complete(FillDpr(tmpl, empty)) && complete(FillPas(tmpl, empty, none)) &&
        complete(FillDfm(tmpl, empty, none))) {
        for (auto name : {"PrgName", "UnitName", "FormName", "TFormName"}) FUZZ_CHECK(!HoldsPlaceholder(dpr, name));
        for (auto name : {"UnitName", "FormName", "AddControl", "AddFormFunc", "AddFormFuncHead"})
            FUZZ_CHECK(!HoldsPlaceholder(pas, name));
        for (auto name : {"FormCaption", "FormName", "AddControlDfm"}) FUZZ_CHECK(!HoldsPlaceholder(dfm, name));
    }
    // A text without "<#" is never changed.
    if (tmpl.find("<#") == std::string::npos) FUZZ_CHECK(dpr == tmpl && pas == tmpl && dfm == tmpl);
    return 0;
}
