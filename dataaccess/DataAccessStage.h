#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/FragmentBuffers.h"
#include "core/Inputs.h"
#include "core/Message.h"
#include "dataaccess/FormLayout.h"
#include "dataaccess/TableButtons.h"
#include "dataaccess/TableCode.h"
#include "dataaccess/TableColumns.h"
#include "fragments/ControlSet.h"

namespace scribant {

// The methods of the chosen table, named for the form, before anything is
// written: generate reads the table first so it knows every unit the unit
// will name before it writes the controls.
struct DataAccessPlan {
    std::string tableName;  // as the user named it, trimmed
    std::string query;      // the query and connection the methods use, trimmed
    std::string connection;
    TableCode code;
    std::vector<TableButton> buttons;  // none unless the inputs ask for them

    // Whether the Lazarus methods need the Variants unit, which the Lazarus
    // templates do not name: the float writer takes a Variant, and the
    // buttons' readers give Null for an empty edit of a nullable column.
    bool NeedsVariants() const;
    // What the user should know of the methods: why a table without a key
    // gets no update or delete, or nothing.
    std::optional<Message> Notice() const;
};

// The columns of the table named in `inputs` (trimmed), read from `columns`
// (a front end's source: the database, or a column list); nothing when no
// table is named or there is no source. Throws ScribantError naming the
// table when it has no columns (it may no longer exist).
std::optional<TableColumns> ReadChosenTable(const DataAccessInputs& inputs, ColumnSource* columns);

// Names the methods, edits and parameters of the table named in `inputs`,
// whose columns are `chosen` (ReadChosenTable), clear of the placed
// components, and the table's buttons when the inputs ask for them. Nothing
// when no table is named. Throws ScribantError naming the table when its
// columns were not read.
std::optional<DataAccessPlan> PlanDataAccess(const DataAccessInputs& inputs, const std::optional<TableColumns>& chosen,
                                             const PlacedComponents& placed, OutputProfile profile);

// The data-access stage: places one label and edit per column where
// `layout` (LayOutForm of the same plan) puts them, the labels numbered after
// the placed labels and the edits empty when the table has buttons, then
// writes the plan's show, insert, update and delete methods for the form
// class, then the table's buttons with their handlers. The query and
// connection the methods work through are added to the form when the
// control set did not place them.
void WriteDataAccess(FragmentBuffers& buffers, const DataAccessPlan& plan, std::string_view formClass,
                     const PlacedComponents& placed, const FormLayout& layout, const ComponentStyle& style = {});

// The notice for a table that has no key to find one row by.
Message KeylessNotice(const std::string& tableName);

}  // namespace scribant
