#include "core/Placeholders.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/CopyBytes.h"
#include "core/DfmLiteral.h"
#include "core/Text.h"

namespace scribant {

namespace {

// What a step puts in place of its placeholder: a name, or a buffer's whole
// text (CR LF before every line), which the fill may move out of the buffer
// when the buffer is given as `takeable`.
class StepValue {
public:
    StepValue(std::string_view text) : text_(text) {}
    StepValue(const std::string& text) : text_(text) {}
    StepValue(const LineBuffer& lines, LineBuffer* takeable) : text_(lines.Text()), takeable_(takeable) {}

    size_t Size() const { return text_.size(); }
    std::string_view Text() const { return text_; }
    LineBuffer* Takeable() const { return takeable_; }

    // Whether a later step could find a placeholder that this value begins:
    // a "<#" inside it, or a "<" at its end meeting a "#" after it.
    bool MayFormPlaceholder() const { return text_.find("<#") != std::string_view::npos || text_.ends_with('<'); }

private:
    std::string_view text_;
    LineBuffer* takeable_ = nullptr;
};

struct Step {
    std::string_view name;
    StepValue value;
};

std::string PlaceholderOf(std::string_view name) { return "<#" + std::string(name) + ">"; }

// Every placeholder begins with "<#", which has no case; searching for it
// first keeps the scan at memchr speed over large texts.
size_t FindIgnoringCase(std::string_view text, std::string_view placeholder, size_t from)
{
    for (size_t at = from; (at = text.find("<#", at)) != std::string_view::npos; ++at)
        if (EqualsIgnoringAsciiCase(text.substr(at, placeholder.size()), placeholder)) return at;
    return std::string_view::npos;
}

// Each step runs over the text the previous step produced.
std::string ApplyOneByOne(std::string_view text, std::initializer_list<Step> steps)
{
    std::string result(text);
    for (const Step& step : steps) result = ReplacePlaceholder(result, step.name, step.value.Text());
    return result;
}

struct Occurrence {
    size_t at;
    size_t length;
    const StepValue* value;
};

// The placeholders of the text in order, each taken by the first step whose
// name it spells. Nothing when a "<#" begins no step's placeholder or a
// placeholder follows a "<".
std::optional<std::vector<Occurrence>> StepOccurrences(std::string_view text, std::initializer_list<Step> steps)
{
    std::vector<Occurrence> found;
    for (size_t at = 0; (at = text.find("<#", at)) != std::string_view::npos;) {
        const Step* step = std::find_if(steps.begin(), steps.end(), [&](const Step& s) {
            return EqualsIgnoringAsciiCase(text.substr(at, s.name.size() + 3), PlaceholderOf(s.name));
        });
        if (step == steps.end() || (at > 0 && text[at - 1] == '<')) return std::nullopt;
        found.push_back({at, step->name.size() + 3, &step->value});
        at += found.back().length;
    }
    return found;
}

// The value whose buffer the result can be built in: the largest takeable
// one that fills a single placeholder and whose buffer has room for the whole
// result, so no byte of it is copied to new memory. Nothing when none can.
const StepValue* ValueToBuildIn(const std::vector<Occurrence>& found, size_t size)
{
    const StepValue* best = nullptr;
    for (const auto& o : found) {
        const LineBuffer* buffer = o.value->Takeable();
        if (!buffer || buffer->capacity() < size || (best && best->Size() >= o.value->Size())) continue;
        const auto uses = std::count_if(found.begin(), found.end(), [&](const Occurrence& p) { return p.value == o.value; });
        if (uses == 1) best = o.value;
    }
    return best;
}

// Calls `piece` with each part of the result in order, the text between
// placeholders and their values, and with the value a part comes from.
template <typename Piece>
void ForEachPiece(std::string_view text, const std::vector<Occurrence>& found, Piece&& piece)
{
    size_t from = 0;
    for (const auto& o : found) {
        piece(text.substr(from, o.at - from), nullptr);
        piece(o.value->Text(), o.value);
        from = o.at + o.length;
    }
    piece(text.substr(from), nullptr);
}

// Replaces the placeholders in one pass into a text of exactly its final
// size: a buffer's own text, moved into place, when one can hold the result;
// else a new text.
std::string Substitute(std::string_view text, const std::vector<Occurrence>& found)
{
    size_t size = text.size();
    for (const auto& o : found) size = size - o.length + o.value->Size();
    const StepValue* inPlace = ValueToBuildIn(found, size);
    if (!inPlace) {
        std::string result;
        result.reserve(size);
        ForEachPiece(text, found, [&](std::string_view bytes, const StepValue*) { result += bytes; });
        return result;
    }
    size_t at = 0;  // where the taken text belongs
    bool before = true;
    ForEachPiece(text, found, [&](std::string_view bytes, const StepValue* value) {
        before = before && value != inPlace;
        if (before) at += bytes.size();
    });
    const size_t taken = inPlace->Size();
    std::string result = inPlace->Takeable()->TakeTextAt(at);
    result.resize(size);
    char* out = result.data();
    ForEachPiece(text, found, [&](std::string_view bytes, const StepValue* value) {
        out = value == inPlace ? out + taken : CopyBytes(out, bytes.data(), bytes.size());
    });
    return result;
}

// Running the steps one after another gives what one pass over the text gives
// when no step can find a placeholder the text did not hold at the start:
// every "<#" of the text begins a step's placeholder, no placeholder follows a
// "<" (a value beginning with "#" would make a new one), and no value but the
// last step's, which nothing searches, may begin one. The values hold whole
// buffers, so the one pass saves copying them once per later step; any other
// text takes the steps one by one.
std::string ApplySteps(std::string_view text, std::initializer_list<Step> steps)
{
    const bool inert = std::none_of(steps.begin(), steps.end() - 1,
                                    [](const Step& s) { return s.value.MayFormPlaceholder(); });
    std::optional<std::vector<Occurrence>> found;
    if (inert) found = StepOccurrences(text, steps);
    return found ? Substitute(text, *found) : ApplyOneByOne(text, steps);
}

}  // namespace

std::string ReplacePlaceholder(std::string_view text, std::string_view name, std::string_view value)
{
    const std::string placeholder = PlaceholderOf(name);
    std::vector<size_t> found;
    for (size_t at = 0; (at = FindIgnoringCase(text, placeholder, at)) != std::string_view::npos;
         at += placeholder.size())
        found.push_back(at);
    std::string result;
    result.reserve(text.size() + found.size() * value.size());
    size_t from = 0;
    for (size_t at : found) {
        result.append(text.substr(from, at - from));
        result.append(value);
        from = at + placeholder.size();
    }
    result.append(text.substr(from));
    return result;
}

std::string FillDpr(std::string_view text, const ProjectNames& n)
{
    return ApplySteps(text, {{"PrgName", n.PrgName},
                             {"UnitName", n.UnitName},
                             {"FormName", n.FormName},
                             {"TFormName", n.FormClass}});
}

namespace {

// Placeholders of the templates that no generator fills.
constexpr std::string_view kNothing{};

// The step value of one of the buffers, takeable when the fill was given
// them to take.
StepValue BufferValue(const FragmentBuffers& b, FragmentBuffers* taking, LineBuffer FragmentBuffers::*buffer)
{
    return StepValue(b.*buffer, taking ? &(taking->*buffer) : nullptr);
}

// The unit and form fills; `taking` is `b` itself when its texts may be
// moved into the result, else null.
std::string FillPasOf(std::string_view text, const ProjectNames& n, const FragmentBuffers& b,
                      FragmentBuffers* taking)
{
    return ApplySteps(text, {{"UnitName", n.UnitName},
                             {"FormName", n.FormName},
                             {"TFormName", n.FormClass},
                             {"AddUseGlobal", n.AddUseGlobal},
                             {"AddUseLocal", n.AddUseLocal},
                             {"AddControl", BufferValue(b, taking, &FragmentBuffers::ControlDecls)},
                             {"AddPrivateData", kNothing},
                             {"AddPrivateFunc", BufferValue(b, taking, &FragmentBuffers::PrivateFuncs)},
                             {"AddPublicData", kNothing},
                             {"AddPublicFunc", kNothing},
                             {"AddGlobalFunc", kNothing},
                             {"AddFormFunc", BufferValue(b, taking, &FragmentBuffers::FormFuncs)},
                             {"AddFormFuncHead", kNothing}});
}

std::string FillDfmOf(std::string_view text, const ProjectNames& n, const FragmentBuffers& b, FragmentBuffers* taking)
{
    return ApplySteps(text, {{"FormCaption", DfmStringValue(n.FormCaption)},
                             {"FormName", n.FormName},
                             {"TFormName", n.FormClass},
                             {"AddControlDfm", BufferValue(b, taking, &FragmentBuffers::ControlDfm)}});
}

// The size of the filled text before the first <#name> of `text`; 0 when it
// has none.
template <typename Fill>
size_t FilledSizeBefore(std::string_view text, std::string_view name, Fill&& fill)
{
    const size_t at = FindIgnoringCase(text, PlaceholderOf(name), 0);
    return at == std::string_view::npos ? 0 : fill(text.substr(0, at)).size();
}

}  // namespace

std::string FillPas(std::string_view text, const ProjectNames& n, FragmentBuffers& b)
{
    return FillPasOf(text, n, b, &b);
}

std::string FillDfm(std::string_view text, const ProjectNames& n, FragmentBuffers& b)
{
    return FillDfmOf(text, n, b, &b);
}

size_t UnitControlsOffset(std::string_view text, const ProjectNames& n, const FragmentBuffers& b)
{
    return FilledSizeBefore(text, "AddControl", [&](std::string_view before) { return FillPasOf(before, n, b, nullptr); });
}

size_t FormControlsOffset(std::string_view text, const ProjectNames& n, const FragmentBuffers& b)
{
    return FilledSizeBefore(text, "AddControlDfm",
                            [&](std::string_view before) { return FillDfmOf(before, n, b, nullptr); });
}

}  // namespace scribant
