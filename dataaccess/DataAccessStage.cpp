/*
 * Turns the table named in the inputs into the form's data-access text in three steps.
 * ReadChosenTable fetches the columns, PlanDataAccess fixes the names and throws when a named
 * table was not read, and WriteDataAccess appends the result to the buffers. Planning writes
 * nothing, so layout and units can be worked out from the plan first. WriteDataAccess needs the
 * same placed components the plan was named against, or names could clash.
 */
#include "dataaccess/DataAccessStage.h"

#include <algorithm>

#include "core/Error.h"
#include "core/Text.h"
#include "dataaccess/ColumnControls.h"
#include "dataaccess/FormScope.h"
#include "dataaccess/GenDataAccess.h"
#include "dataaccess/TextReaders.h"
#include "fragments/ComponentWriters.h"

namespace scribant {

namespace {

// The methods run their statements through these two, so they must exist:
// each one the control set did not place goes after its kind's row.
void AddMissingComponents(FragmentBuffers& buffers, const ComponentStyle& style, const PlacedComponents& placed,
                          std::string_view query, std::string_view connection)
{
    // The new connection takes the slot after those placed, so with two on the form it is laid out
    // as the third; the added query is then given the connection's name.
    if (!placed.HasConnection(connection))
        AddConnection(buffers, style, ComponentLeft(placed.Connections() + 1), kConnectionTop, connection);
    if (!placed.HasQuery(query))
        AddQuery(buffers, style, ComponentLeft(placed.Queries() + 1), kQueryTop, query, connection);
}

}  // namespace

bool DataAccessPlan::NeedsVariants() const
{
    const bool readsNull = !buttons.empty();
    // A floating column needs the unit with or without buttons, a nullable one only with them: a
    // nullable int alone gives false without buttons and true with them. A column that is not
    // written does not count.
    return std::any_of(code.columns.begin(), code.columns.end(), [&](const ColumnCode& c) {
        return c.Written() && (c.kind == &kFloatValue || (readsNull && c.nullable));
    });
}

std::optional<Message> DataAccessPlan::Notice() const
{
    return code.keyed ? std::nullopt : std::optional(KeylessNotice(tableName));
}

Message KeylessNotice(const std::string& tableName) { return Message(MessageId::KeylessTable, {tableName}); }

std::optional<TableColumns> ReadChosenTable(const DataAccessInputs& inputs, ColumnSource* columns)
{
    const std::string tableName = Trim(inputs.edtTabName);
    // A missing source gives nothing here rather than an error; PlanDataAccess then throws for the
    // named table.
    if (tableName.empty() || columns == nullptr) return std::nullopt;
    TableColumns table = columns->ReadColumns(tableName);
    if (table.columns.empty()) throw ScribantError(Message(MessageId::TableHasNoColumns, {tableName}));
    return table;
}

std::optional<DataAccessPlan> PlanDataAccess(const DataAccessInputs& inputs, const std::optional<TableColumns>& chosen,
                                             const PlacedComponents& placed, OutputProfile profile)
{
    std::string tableName = Trim(inputs.edtTabName);
    if (tableName.empty()) return std::nullopt;
    if (!chosen) throw ScribantError(Message(MessageId::NoColumnSource, {tableName}));
    const TableColumns& table = *chosen;
    std::string query = Trim(inputs.edtFuncQryName);
    std::string connection = Trim(inputs.edtFuncConName);
    FormScope scope(placed);
    const std::string transaction = TransactionName(connection);
    // Names that must stay as they are enter the scope before NameTable gets it, so a table's
    // method or edit of the same name takes a suffix instead of colliding.
    for (const std::string_view name :
         {std::string_view(query), std::string_view(connection), std::string_view(transaction), kBeforeConnectHandler})
        scope.Reserve(name);
    for (const std::string_view helper : kValueHelpers) scope.Reserve(helper);
    if (inputs.cbTableButtons)
        for (const std::string_view reader : kTextReaders) scope.Reserve(reader);
    TableCode code = NameTable(tableName, table, scope, query, connection, profile);
    std::vector<TableButton> buttons;
    if (inputs.cbTableButtons) buttons = NameTableButtons(code, scope);
    return DataAccessPlan{std::move(tableName), std::move(query), std::move(connection), std::move(code),
                          std::move(buttons)};
}

void WriteDataAccess(FragmentBuffers& buffers, const DataAccessPlan& plan, std::string_view formClass,
                     const PlacedComponents& placed, const FormLayout& layout, const ComponentStyle& style)
{
    AddMissingComponents(buffers, style, placed, plan.query, plan.connection);
    const EditText editText = plan.buttons.empty() ? EditText::Name : EditText::Empty;
    PlaceColumnControls(buffers, plan.code, layout, placed.Labels() + 1, editText, style.profile);
    const MethodTarget target{formClass, plan.query, plan.connection, plan.code};
    // One model serves the methods and the buttons' handlers, so both work from the same set of
    // methods.
    const TableMethods methods = ModelMethods(plan.code);
    GenDataAccess(buffers, target, methods, style.profile);
    if (plan.buttons.empty()) return;
    GenTableButtons(buffers, target, methods, plan.buttons, layout.buttons, style.profile);
}

}  // namespace scribant
