#include "fragments/ControlSet.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/DfmLiteral.h"
#include "core/Text.h"
#include "fragments/ComponentWriters.h"

namespace scribant {

namespace {

// A negative count becomes 0 before the cast; cast directly, -1 would turn into a huge size and
// spoil the sum given to ReserveComponents.
size_t Count(int n) { return static_cast<size_t>(std::max(n, 0)); }

// Whether `name` is prefix + suffix + n for some n from 1 to count, written
// without leading zeros, folding ASCII case.
bool IsNumberedName(std::string_view name, std::string_view prefix, std::string_view suffix, int count)
{
    // The length test comes first so that the substr calls stay in range and digits holds one to
    // four characters. Four digits also keep n at 9999 or less, so the sum below cannot overflow.
    const size_t head = prefix.size() + suffix.size();
    if (count < 1 || name.size() <= head || name.size() - head > 4) return false;
    if (!EqualsIgnoringAsciiCase(name.substr(0, prefix.size()), prefix) ||
        !EqualsIgnoringAsciiCase(name.substr(prefix.size(), suffix.size()), suffix))
        return false;
    const std::string_view digits = name.substr(head);
    // Refuses both "0" and padded numbers. With prefix "qry", suffix "Main" and count 12,
    // "QRYmain12" matches, while "qryMain0", "qryMain012" and "qryMain13" do not.
    if (digits[0] == '0') return false;
    int n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return n <= count;
}

}  // namespace

// The number follows prefix and suffix, the same spelling IsNumberedName takes apart; a change to
// one must be made in the other.
NumberedText ComponentNames(std::string_view prefix, std::string_view suffix)
{
    return NumberedText(std::string(prefix) + std::string(suffix), "");
}

std::string ComponentName(std::string_view prefix, std::string_view suffix, int n)
{
    return std::string(ComponentNames(prefix, suffix).For(n));
}

int PlacedComponents::Labels() const { return static_cast<int>(Count(placed_.seTLabelNum)); }
int PlacedComponents::Connections() const { return static_cast<int>(Count(placed_.seTAdoConNum)); }
int PlacedComponents::Queries() const { return static_cast<int>(Count(placed_.seTAdoQryNum)); }

bool PlacedComponents::HasConnection(std::string_view name) const
{
    return IsNumberedName(name, "con", placed_.edtAdoConName, placed_.seTAdoConNum);
}

bool PlacedComponents::HasQuery(std::string_view name) const
{
    return IsNumberedName(name, "qry", placed_.edtAdoQryName, placed_.seTAdoQryNum);
}

// Labels have no suffix of their own. Transactions exist only under Lazarus, one for each
// connection, so they borrow its suffix and count: with "Main" and 2, trnMain1 and trnMain2 are
// taken there but free under Delphi.
bool PlacedComponents::Contains(std::string_view name) const
{
    return IsNumberedName(name, "lbl", "", placed_.seTLabelNum) ||
           IsNumberedName(name, "edt", placed_.edtEdtAppend, placed_.seTEditNum) ||
           IsNumberedName(name, "btn", placed_.edtBtnAppend, placed_.seTButtonNum) || HasConnection(name) ||
           HasQuery(name) ||
           (profile_ == OutputProfile::Lazarus &&
            IsNumberedName(name, "trn", placed_.edtAdoConName, placed_.seTAdoConNum));
}

ControlBox PlacedComponents::Extent() const
{
    // Each kind goes down a column from its first to its last: those two
    // bound it. The widest label caption is the longest number's.
    const ControlMetrics& metrics = MetricsOf(profile_);
    ControlBox extent;
    const auto column = [&](int count, int left, int firstTop, int lastTop, int width, int height) {
        if (count <= 0) return;
        extent.Include({left, std::min(firstTop, lastTop), width, std::abs(lastTop - firstTop) + height});
    };
    const int labels = placed_.seTLabelNum, edits = placed_.seTEditNum, buttons = placed_.seTButtonNum;
    const std::string widestCaption = placed_.edtLabelCaption + std::to_string(std::max(labels, 1));
    column(labels, placed_.seLeft, placed_.seTop, placed_.seTop * labels,
           std::max(kLabelWidth, CaptionWidth(widestCaption, profile_)), metrics.labelHeight);
    column(edits, placed_.seLeft + placed_.seTEditLeftAdd, placed_.seTop, placed_.seTop * edits, kEditWidth,
           metrics.editHeight);
    column(buttons, kButtonLeft, ButtonTop(1), ButtonTop(buttons), kButtonWidth, kButtonHeight);
    return extent;
}

ControlSetInputs TrimmedTexts(ControlSetInputs inputs)
{
    // The pointers refer to the by-value parameter, so the caller's inputs stay as they were.
    for (std::string* text : {&inputs.edtLabelCaption, &inputs.edtEdtAppend, &inputs.edtBtnAppend,
                              &inputs.edtBtnCaption, &inputs.edtAdoConName, &inputs.edtAdoQryName})
        *text = Trim(*text);
    return inputs;
}

// Labels and edits go down the form in steps of seTop, the edits to the
// right of the labels; buttons go down a column at kButtonLeft; connections and
// queries go across two rows at the top.
PlacedComponents GenControlSet(FragmentBuffers& buffers, const ControlSetInputs& c, const ComponentStyle& style)
{
    const OutputProfile profile = style.profile;
    ReserveComponents(buffers, Count(c.seTLabelNum) + Count(c.seTEditNum) + Count(c.seTButtonNum) +
                                   Count(c.seTAdoConNum) + Count(c.seTAdoQryNum));
    // The caption is made into a literal once for the whole series, which is why the loop calls
    // the writer that takes a finished value.
    NumberedText labelCaption = NumberedDfmLiteral(c.edtLabelCaption);
    for (int n = 1; n <= c.seTLabelNum; ++n)
        AddLabelWithValue(buffers, n, c.seLeft, c.seTop * n, labelCaption.For(n), profile);
    NumberedText edits = ComponentNames("edt", c.edtEdtAppend);
    for (int n = 1; n <= c.seTEditNum; ++n)
        AddEdit(buffers, c.seLeft + c.seTEditLeftAdd, c.seTop * n, edits.For(n), {}, profile);
    NumberedText buttons = ComponentNames("btn", c.edtBtnAppend);
    NumberedText buttonCaption = NumberedDfmLiteral(c.edtBtnCaption);
    for (int n = 1; n <= c.seTButtonNum; ++n)
        AddButtonWithValue(buffers, kButtonLeft, ButtonTop(n), buttons.For(n), buttonCaption.For(n), profile);
    NumberedText connections = ComponentNames("con", c.edtAdoConName);
    for (int n = 1; n <= c.seTAdoConNum; ++n) AddConnection(buffers, style, ComponentLeft(n), kConnectionTop, connections.For(n));
    // Every query is tied to connection number 1, however many are placed; under Lazarus its
    // transaction follows from this same name.
    const std::string firstConnection = ComponentName("con", c.edtAdoConName, 1);
    NumberedText queries = ComponentNames("qry", c.edtAdoQryName);
    for (int n = 1; n <= c.seTAdoQryNum; ++n)
        AddQuery(buffers, style, ComponentLeft(n), kQueryTop, queries.For(n), firstConnection);
    // Keeps the very texts the names were built from, so later name lookups agree with what was
    // written.
    return PlacedComponents(c, profile);
}

PlacedComponents actCtrlsSetExecute(FragmentBuffers& buffers, const ControlSetInputs& inputs,
                                    const ComponentStyle& style)
{
    // Trimming has to happen before generation, because GenControlSet puts the texts into
    // identifiers as they stand and a stray blank would end up inside a name.
    return GenControlSet(buffers, TrimmedTexts(inputs), style);
}

}  // namespace scribant
