#pragma once

#include <cstddef>
#include <vector>

#include "core/OutputProfile.h"
#include "dataaccess/TableCode.h"
#include "fragments/ControlGeometry.h"

namespace scribant {

class PlacedComponents;

// Where a table's controls stand on the form, and how large the form's
// client area must be to show everything generated, with a margin.
//
// The column rows (a label, and its edit to the right) go down the form
// below the control set, or beside it when it leaves too little room below.
// A form must fit a 1024 x 768 screen: past kMaxRowsBottom the rows go on in
// a further column of label and edit pairs to the right. Each pair column is
// as wide as its longest caption needs. The table buttons stand in a column
// to the right of everything else, from the first row down. Nothing
// overlaps.
struct FormLayout {
    struct Row {
        ControlBox label;
        ControlBox edit;
    };
    std::vector<Row> rows;           // one per column of the table
    std::vector<ControlBox> buttons; // the table buttons, in order
    int clientWidth = 0;
    int clientHeight = 0;
};

// The lowest a column row's edit may reach, leaving the form's margin
// inside what a 1024 x 768 screen shows below the title bar and above a
// task bar.
inline constexpr int kMaxRowsBottom = 660;
// The blank kept around what a form holds.
inline constexpr int kFormMargin = 16;

// `table` is null when no table is chosen; `buttons` counts its buttons.
FormLayout LayOutForm(const PlacedComponents& placed, const TableCode* table, size_t buttons, OutputProfile profile);

}  // namespace scribant
