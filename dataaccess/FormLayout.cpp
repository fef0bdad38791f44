#include "dataaccess/FormLayout.h"

#include <algorithm>

#include "fragments/ComponentWriters.h"
#include "fragments/ControlSet.h"

namespace scribant {

namespace {

constexpr int kLabelLeft = 80;
// A label's column is at least this wide, so short captions keep their edits
// at 180, and its edit stands this far to its right.
constexpr int kLabelColumnWidth = 92;
constexpr int kLabelEditGap = 8;
// Between the control set and the rows, and between two pair columns.
constexpr int kRowsGap = 16;
constexpr int kPairGap = 24;
// Rows below the control set need room for this many, else they go beside it.
constexpr size_t kRowsWorthBelow = 5;
// The buttons stand a little apart from what is left of them, one row each.
constexpr int kButtonGap = 16;
constexpr int kButtonStep = 30;

// A row's edit fits the step with a few pixels to spare: an LCL edit sizes
// itself to its font, so Lazarus rows need more room than Delphi's.
int RowStep(OutputProfile profile) { return profile == OutputProfile::Lazarus ? 30 : 24; }
int FirstRowTop(OutputProfile profile) { return profile == OutputProfile::Lazarus ? 30 : 20; }

struct RowsStart {
    int left;
    int top;
};

RowsStart StartOfRows(const ControlBox& set, size_t columns, OutputProfile profile)
{
    const RowsStart alone{kLabelLeft, FirstRowTop(profile)};
    if (set.Empty()) return alone;
    const int below = set.Bottom() + kRowsGap;
    const int wanted = static_cast<int>(std::min(columns, kRowsWorthBelow));
    if (below + (wanted - 1) * RowStep(profile) + MetricsOf(profile).editHeight <= kMaxRowsBottom)
        return {kLabelLeft, below};
    return {set.Right() + kPairGap, alone.top};
}

// Lays the rows out in pair columns of `perColumn` rows each.
void LayOutRows(FormLayout& layout, const TableCode& table, RowsStart start, OutputProfile profile)
{
    const ControlMetrics& metrics = MetricsOf(profile);
    const int step = RowStep(profile);
    const size_t perColumn =
        static_cast<size_t>(std::max(1, (kMaxRowsBottom - metrics.editHeight - start.top) / step + 1));
    std::vector<int> captions;
    captions.reserve(table.columns.size());
    for (const ColumnCode& column : table.columns) captions.push_back(CaptionWidth(column.name, profile));
    layout.rows.reserve(table.columns.size());
    int left = start.left;
    for (size_t first = 0; first < captions.size(); first += perColumn) {
        const size_t end = std::min(captions.size(), first + perColumn);
        const int labelColumn =
            std::max(kLabelColumnWidth, *std::max_element(captions.begin() + first, captions.begin() + end));
        const int editLeft = left + labelColumn + kLabelEditGap;
        for (size_t i = first; i < end; ++i) {
            const int top = start.top + static_cast<int>(i - first) * step;
            layout.rows.push_back({{left, top, std::max(kLabelWidth, captions[i]), metrics.labelHeight},
                                   {editLeft, top, kEditWidth, metrics.editHeight}});
        }
        left = editLeft + kEditWidth + kPairGap;
    }
}

}  // namespace

FormLayout LayOutForm(const PlacedComponents& placed, const TableCode* table, size_t buttons, OutputProfile profile)
{
    FormLayout layout;
    ControlBox all = placed.Extent();
    if (table) {
        const RowsStart start = StartOfRows(all, table->columns.size(), profile);
        LayOutRows(layout, *table, start, profile);
        for (const FormLayout::Row& row : layout.rows) {
            all.Include(row.label);
            all.Include(row.edit);
        }
        const int left = all.Right() + kButtonGap;
        for (size_t i = 0; i < buttons; ++i)
            layout.buttons.push_back({left, start.top + static_cast<int>(i) * kButtonStep, kButtonWidth, kButtonHeight});
        for (const ControlBox& button : layout.buttons) all.Include(button);
    }
    if (!all.Empty()) {
        layout.clientWidth = all.Right() + kFormMargin;
        layout.clientHeight = all.Bottom() + kFormMargin;
    }
    return layout;
}

}  // namespace scribant
