#include "fragments/ControlSet.h"

#include <algorithm>

#include "core/Text.h"
#include "fragments/ComponentWriters.h"

namespace scribant {

namespace {

// A name or caption for the n-th component of a kind: the base text and n.
std::string Numbered(const std::string& text, int n) { return text + DecimalText(n); }

size_t Count(int n) { return static_cast<size_t>(std::max(n, 0)); }

}  // namespace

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
int GenControlSet(FragmentBuffers& buffers, const ControlSetOptions& o)
{
    ReserveComponents(buffers, Count(o.LabelNum) + Count(o.EditNum) + Count(o.ButtonNum) + Count(o.AdoConNum) +
                                   Count(o.AdoQryNum));
    for (int n = 1; n <= o.LabelNum; ++n)
        AddLabel(buffers, n, o.BaseLeft, o.BaseTop * n, Numbered(o.LabelCaption, n));
    for (int n = 1; n <= o.EditNum; ++n)
        AddEdit(buffers, o.BaseLeft + o.EditLeftAdd, o.BaseTop * n, Numbered(o.EdtAppend, n));
    for (int n = 1; n <= o.ButtonNum; ++n)
        AddButton(buffers, 400, 25 * n, Numbered(o.BtnAppend, n), Numbered(o.BtnCaption, n));
    for (int n = 1; n <= o.AdoConNum; ++n)
        AddAdoConnection(buffers, 30 * n, 10, Numbered(o.AdoConName, n));
    const std::string firstConnection = "con" + Numbered(o.AdoConName, 1);
    for (int n = 1; n <= o.AdoQryNum; ++n)
        AddAdoQuery(buffers, 30 * n, 30, Numbered(o.AdoQryName, n), firstConnection);
    return static_cast<int>(Count(o.LabelNum));
}

int actCtrlsSetExecute(FragmentBuffers& buffers, const ControlSetInputs& inputs)
{
    return GenControlSet(buffers, ControlSetOptionsFrom(inputs));
}

}  // namespace scribant
