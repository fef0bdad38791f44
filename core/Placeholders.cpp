#include "core/Placeholders.h"

#include <initializer_list>
#include <utility>

#include "core/Text.h"
#include "fragments/DfmLiteral.h"

namespace scribant {

namespace {

using Step = std::pair<std::string_view, std::string>;

// Each step runs over the text the previous step produced.
std::string ApplySteps(std::string_view text, std::initializer_list<Step> steps)
{
    std::string result(text);
    for (const auto& [name, value] : steps) result = ReplacePlaceholder(result, name, value);
    return result;
}

// Every placeholder begins with "<#", which has no case; searching for it
// first keeps the scan at memchr speed over large buffer texts.
size_t FindIgnoringCase(std::string_view text, std::string_view placeholder, size_t from)
{
    for (size_t at = from; (at = text.find("<#", at)) != std::string_view::npos; ++at)
        if (EqualsIgnoringAsciiCase(text.substr(at, placeholder.size()), placeholder)) return at;
    return std::string_view::npos;
}

}  // namespace

std::string ReplacePlaceholder(std::string_view text, std::string_view name, std::string_view value)
{
    const std::string placeholder = "<#" + std::string(name) + ">";
    std::string result;
    size_t from = 0;
    for (size_t at; (at = FindIgnoringCase(text, placeholder, from)) != std::string_view::npos;
         from = at + placeholder.size()) {
        result.append(text.substr(from, at - from));
        result.append(value);
    }
    result.append(text.substr(from));
    return result;
}

std::string BufferText(const LineList& lines)
{
    size_t size = 0;
    for (const auto& line : lines) size += line.size() + kCrLf.size();
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += kCrLf;
        text += line;
    }
    return text;
}

std::string FillDpr(std::string_view text, const SessionState& s)
{
    return ApplySteps(text, {{"PrgName", s.PrgName},
                             {"UnitName", s.UnitName},
                             {"FormName", s.FormName},
                             {"TFormName", s.FormClass}});
}

std::string FillPas(std::string_view text, const SessionState& s)
{
    const FragmentBuffers& b = s.Buffers;
    return ApplySteps(text, {{"UnitName", s.UnitName},
                             {"FormName", s.FormName},
                             {"TFormName", s.FormClass},
                             {"AddUseGlobal", s.AddUseGlobal},
                             {"AddUseLocal", s.AddUseLocal},
                             {"AddControl", BufferText(b.ControlDecls)},
                             {"AddPrivateData", BufferText(b.PrivateData)},
                             {"AddPrivateFunc", BufferText(b.PrivateFuncs)},
                             {"AddPublicData", BufferText(b.PublicData)},
                             {"AddPublicFunc", BufferText(b.PublicFuncs)},
                             {"AddGlobalFunc", BufferText(b.GlobalFuncs)},
                             {"AddFormFunc", BufferText(b.FormFuncs)},
                             {"AddFormFuncHead", BufferText(b.FormFuncHeads)}});
}

std::string FillDfm(std::string_view text, const SessionState& s)
{
    return ApplySteps(text, {{"FormCaption", DfmStringValue(s.FormCaption)},
                             {"FormName", s.FormName},
                             {"TFormName", s.FormClass},
                             {"AddControlDfm", BufferText(s.Buffers.ControlDfm)}});
}

}  // namespace scribant
