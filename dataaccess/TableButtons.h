#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/FragmentBuffers.h"
#include "dataaccess/FormScope.h"
#include "dataaccess/MethodModel.h"
#include "dataaccess/TableCode.h"
#include "fragments/ControlGeometry.h"

namespace scribant {

// What a table button does: run one of the table's methods, or empty the
// column edits for a new row.
enum class TableAction { Show, Insert, Update, Delete, Clear };

// A button that runs one of the table's methods with the values of the
// column edits: btnShowStaff, whose OnClick handler is btnShowStaffClick.
struct TableButton {
    TableAction action;
    std::string name;
    std::string handler;
};

// The buttons of the methods the table has, in the order show, insert,
// update, delete, then the one that empties the edits, named after their
// methods (btnClearStaff after the table) in the form's scope, so no
// component or method of the form shares a name with them.
std::vector<TableButton> NameTableButtons(const TableCode& table, FormScope& formScope);

// Places the buttons (captions 查询, 新增, 修改, 删除, 清空) at `boxes`, one
// for each, as the form's layout has them, declares their handlers
// after the form's component fields, where Delphi's designer puts them, and
// writes each handler, then the text readers they use (GenTextReaders).
//
// Each handler reads the values from the column edits and calls its method.
// A text that is not a value of its column's type stops it before the call,
// with a message naming the column and the text. The outcome is told in a
// message box: the change functions' result, and for show whether a row was
// found. Show empties the edits first and keeps the key typed: the key
// columns are NOT NULL, so a found row always fills the first key edit
// (unless its key is an empty text). Insert writes the new identity value into
// its edit. Delete asks first, No being the default answer.
void GenTableButtons(FragmentBuffers& buffers, const MethodTarget& target, const TableMethods& methods,
                     const std::vector<TableButton>& buttons, const std::vector<ControlBox>& boxes,
                     OutputProfile profile);

}  // namespace scribant
