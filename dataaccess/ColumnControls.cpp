/*
 * Walks the table's columns and the layout's rows in step, adding a label and an edit to the
 * buffers for each pair.
 */
#include "dataaccess/ColumnControls.h"

namespace scribant {

void PlaceColumnControls(FragmentBuffers& buffers, const TableCode& table, const FormLayout& layout,
                         int firstLabelNumber, EditText editText, OutputProfile profile)
{
    // Two components per column: the label and the edit.
    ReserveComponents(buffers, 2 * table.columns.size());
    // Ends with the shorter of the two lists.
    for (size_t i = 0; i < table.columns.size() && i < layout.rows.size(); ++i) {
        const ColumnCode& column = table.columns[i];
        const FormLayout::Row& row = layout.rows[i];
        AddLabel(buffers, firstLabelNumber + static_cast<int>(i), row.label.left, row.label.top, column.name, profile,
                 row.label.width);
        AddEdit(buffers, row.edit.left, row.edit.top, column.edit, RenamedComment(column.edit, "edt", column.name),
                profile, editText);
    }
}

}  // namespace scribant
