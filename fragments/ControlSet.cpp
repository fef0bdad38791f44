#include "fragments/ControlSet.h"

#include <algorithm>
#include <charconv>

#include "core/Text.h"
#include "fragments/ComponentWriters.h"
#include "core/DfmLiteral.h"

namespace scribant {

namespace {

size_t Count(int n) { return static_cast<size_t>(std::max(n, 0)); }

// Whether `name` is prefix + suffix + n for some n from 1 to count, written
// without leading zeros, folding ASCII case.
bool IsNumberedName(std::string_view name, std::string_view prefix, std::string_view suffix, int count)
{
    const size_t head = prefix.size() + suffix.size();
    if (count < 1 || name.size() <= head || name.size() - head > 4) return false;
    if (!EqualsIgnoringAsciiCase(name.substr(0, prefix.size()), prefix) ||
        !EqualsIgnoringAsciiCase(name.substr(prefix.size(), suffix.size()), suffix))
        return false;
    const std::string_view digits = name.substr(head);
    if (digits[0] == '0') return false;
    int n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return n <= count;
}

}  // namespace

std::string ComponentName(std::string_view prefix, std::string_view suffix, int n)
{
    std::string name;
    name.reserve(prefix.size() + suffix.size() + 11);
    name += prefix;
    name += suffix;
    char digits[16];
    name.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
    return name;
}

int PlacedComponents::Labels() const { return static_cast<int>(Count(options_.LabelNum)); }
int PlacedComponents::Connections() const { return static_cast<int>(Count(options_.AdoConNum)); }
int PlacedComponents::Queries() const { return static_cast<int>(Count(options_.AdoQryNum)); }

bool PlacedComponents::HasConnection(std::string_view name) const
{
    return IsNumberedName(name, "con", options_.AdoConName, options_.AdoConNum);
}

bool PlacedComponents::HasQuery(std::string_view name) const
{
    return IsNumberedName(name, "qry", options_.AdoQryName, options_.AdoQryNum);
}

bool PlacedComponents::Contains(std::string_view name) const
{
    return IsNumberedName(name, "lbl", "", options_.LabelNum) ||
           IsNumberedName(name, "edt", options_.EdtAppend, options_.EditNum) ||
           IsNumberedName(name, "btn", options_.BtnAppend, options_.ButtonNum) || HasConnection(name) ||
           HasQuery(name);
}

ControlSetOptions ControlSetOptionsFrom(const ControlSetInputs& in)
{
    return {in.seTLabelNum,          in.seTEditNum,         in.seTButtonNum,       in.seTAdoConNum,
            in.seTAdoQryNum,         in.seLeft,             in.seTop,              in.seTEditLeftAdd,
            Trim(in.edtLabelCaption), Trim(in.edtEdtAppend), Trim(in.edtBtnAppend), Trim(in.edtBtnCaption),
            Trim(in.edtAdoConName),  Trim(in.edtAdoQryName)};
}

// Labels and edits go down the form in steps of BaseTop, the edits to the
// right of the labels; buttons go down a column at 400; connections and
// queries go across two rows at the top.
PlacedComponents GenControlSet(FragmentBuffers& buffers, const ControlSetOptions& o)
{
    ReserveComponents(buffers, Count(o.LabelNum) + Count(o.EditNum) + Count(o.ButtonNum) + Count(o.AdoConNum) +
                                   Count(o.AdoQryNum));
    NumberedDfmLiteral labelCaption(o.LabelCaption);
    for (int n = 1; n <= o.LabelNum; ++n)
        AddLabelWithValue(buffers, n, o.BaseLeft, o.BaseTop * n, labelCaption.For(n));
    for (int n = 1; n <= o.EditNum; ++n)
        AddEdit(buffers, o.BaseLeft + o.EditLeftAdd, o.BaseTop * n, ComponentName("edt", o.EdtAppend, n));
    NumberedDfmLiteral buttonCaption(o.BtnCaption);
    for (int n = 1; n <= o.ButtonNum; ++n)
        AddButtonWithValue(buffers, 400, 25 * n, ComponentName("btn", o.BtnAppend, n), buttonCaption.For(n));
    for (int n = 1; n <= o.AdoConNum; ++n)
        AddAdoConnection(buffers, 30 * n, 10, ComponentName("con", o.AdoConName, n));
    const std::string firstConnection = ComponentName("con", o.AdoConName, 1);
    for (int n = 1; n <= o.AdoQryNum; ++n)
        AddAdoQuery(buffers, 30 * n, 30, ComponentName("qry", o.AdoQryName, n), firstConnection);
    return PlacedComponents(o);
}

PlacedComponents actCtrlsSetExecute(FragmentBuffers& buffers, const ControlSetInputs& inputs)
{
    return GenControlSet(buffers, ControlSetOptionsFrom(inputs));
}

}  // namespace scribant
