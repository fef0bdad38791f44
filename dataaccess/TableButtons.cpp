/*
 * Writes the buttons that run a table's data-access methods, and their click handlers.
 * NameTableButtons comes first: it picks the actions and claims component and handler names in the
 * form's scope. GenTableButtons takes that list, places the buttons, declares the handlers and has
 * HandlerWriter write the bodies. A handler reads its arguments from the columns' edits, calls the
 * method and tells the outcome in a message, while clear just empties the edits.
 */
#include "dataaccess/TableButtons.h"

#include "core/CodePage.h"
#include "dataaccess/PascalTexts.h"
#include "dataaccess/TextReaders.h"
#include "fragments/ComponentWriters.h"
#include "fragments/PascalNames.h"
#include "fragments/PascalSnippet.h"
#include "fragments/PascalText.h"

namespace scribant {

namespace {

// What a button says, and what its handler tells (UTF-8): what a method
// that ran reports (show nothing but a missing row; update and delete that
// no row had the key), and what comes before the server's message when the
// method failed.
struct ActionTexts {
    std::string_view caption, succeeded, notDone, failed;
};

const ActionTexts& TextsOf(TableAction action)
{
    // Indexed by the action's value, so the rows must stay in TableAction's order: show, insert,
    // update, delete, clear. Clear shows only its caption, as its handler reports nothing.
    static const ActionTexts texts[] = {
        {"查询", "", "没有找到该记录", "查询失败："},
        {"新增", "新增成功", "新增失败", "新增失败："},
        {"修改", "修改成功", "没有找到该记录", "修改失败："},
        {"删除", "删除成功", "没有找到该记录", "删除失败："},
        {"清空", "", "", ""},
    };
    return texts[static_cast<int>(action)];
}

// Conversion comes before quoting, so the literal is built from text already in the output's
// encoding.
std::string MessageLiteral(std::string_view utf8) { return PascalLiteral(Utf8ToCodePage(utf8)); }

// What delete asks before it runs.
constexpr std::string_view kConfirmDelete = "确定要删除该记录吗？";

const std::string& MethodOf(const TableCode& table, TableAction action)
{
    // Clear runs no method and has no entry, so callers must deal with it before they come here,
    // as ButtonName does. The order follows TableAction, like the texts above.
    const std::string* methods[] = {&table.showMethod, &table.insertMethod, &table.updateMethod, &table.delMethod};
    return *methods[static_cast<int>(action)];
}

// A button is named after the method it runs: btnShowStaff.
std::string ButtonName(const TableCode& table, TableAction action)
{
    if (action == TableAction::Clear) return PascalIdentifier("btnClear", table.name);
    return PascalIdentifier("btn", MethodOf(table, action));
}

// The handlers, as pascal/TableButtons.pas writes them.
const PascalSnippet kHandlerHead{kTableButtonsPascal, "handler-head"};
const PascalSnippet kLocal{kTableButtonsPascal, "local"};
const PascalSnippet kAssign{kTableButtonsPascal, "assign"};

const PascalSnippet kTryStart{kTableButtonsPascal, "try"};
const PascalSnippet kConfirmVcl{kTableButtonsPascal, "confirm-vcl"};
const PascalSnippet kConfirmLcl{kTableButtonsPascal, "confirm-lcl"};
const PascalSnippet kShowCall{kTableButtonsPascal, "show-call"};
const PascalSnippet kShowRestore{kTableButtonsPascal, "show-restore"};
const PascalSnippet kShowEnd{kTableButtonsPascal, "show-end"};

const PascalSnippet kChangeOutcome{kTableButtonsPascal, "change-outcome"};
const PascalSnippet kHandlerTail{kTableButtonsPascal, "handler-tail"};

// The names a handler's locals must not hide: everything its body names.
PascalScope HandlerScope(const TableCode& table)
{
    PascalScope scope;
    // The list is the same for both profiles. A snippet that starts to use another identifier
    // needs that identifier added here, or a local named after a key parameter could hide it.
    for (const std::string_view name :
         {"Sender", "Self", "Result", "E", "ShowMessage", "IntToStr", "Exception", "EConvertError", "True", "False",
          "Null", "Boolean", "Application", "Caption", "Exit", "PChar", "MessageDlg", "mtConfirmation", "mbYes",
          "mbNo", "mrYes", "IDYES", "MB_YESNO", "MB_ICONQUESTION", "MB_DEFBUTTON2"})
        scope.Reserve(name);
    for (const std::string_view reader : kTextReaders) scope.Reserve(reader);
    scope.Reserve(kSqlBinaryMethod);
    for (const std::string* method : {&table.showMethod, &table.insertMethod, &table.updateMethod, &table.delMethod})
        scope.Reserve(*method);
    // The edits matter most, since the handlers read and fill them while the locals are in scope.
    for (const ColumnCode& column : table.columns) scope.Reserve(column.edit);
    return scope;
}

std::string EditText(const ColumnCode& column) { return column.edit + ".Text"; }

// The values' arguments, read from their columns' edits, after `first`.
std::string Arguments(const std::vector<StatementValue>& values, std::string first = {})
{
    for (const StatementValue& value : values) {
        if (!first.empty()) first += ", ";
        first += ValueArgument(value, EditText(*value.column));
    }
    return first;
}

// Writes one handler per call of Write. All handlers share one scope, so a name claimed for one of
// them stays claimed for those written later.
class HandlerWriter {
public:
    HandlerWriter(FragmentBuffers& buffers, const MethodTarget& target, const TableMethods& methods,
                  OutputProfile profile)
        : out_(buffers.FormFuncs), target_(target), table_(target.table), methods_(methods), profile_(profile),
          scope_(HandlerScope(table_))
    {
    }

    void Write(const TableButton& button)
    {
        AddSnippet(out_, kHandlerHead, {{"form", target_.formClass}, {"handler", button.handler}});
        // The head snippet leaves the declarations open: show, and insert with an identity, add a
        // var section before the body begins.
        switch (button.action) {
            case TableAction::Show: WriteShow(); break;
            case TableAction::Insert: WriteInsert(button); break;
            case TableAction::Update: WriteUpdate(button); break;
            case TableAction::Delete: WriteChange(button, Arguments(Method(MethodKind::Delete).key), {}); break;
            case TableAction::Clear: WriteClear(); break;
        }
        out_.emplace_back();
    }

private:
    // The key typed is kept in locals, the edits emptied, and show run; when
    // it leaves the key edits empty no row was found, and the key goes back.
    void WriteShow()
    {
        const std::vector<StatementValue>& key = Method(MethodKind::Show).key;
        std::vector<std::string> keys;
        out_.push_back("var");
        for (const StatementValue& value : key) {
            // The claimed name can differ from the parameter's when that is reserved, so the lines
            // below use keys[i] and never value.param.
            keys.push_back(scope_.Claim(value.param));
            AddSnippet(out_, kLocal, {{"name", keys.back()}, {"type", "string"}});
        }
        const std::string found = scope_.Claim("Found");
        AddSnippet(out_, kLocal, {{"name", found}, {"type", "Boolean"}});
        AddSnippet(out_, kTryStart, {});
        // The key edits are among those emptied next, so their values must be in the locals by
        // then; in the other order show would be called with an empty key.
        for (size_t i = 0; i < keys.size(); ++i)
            AddSourceLine(out_, "    " + keys[i] + " := " + ValueArgument(key[i], EditText(*key[i].column)) + ";",
                          "      ");
        for (const ColumnCode& column : table_.columns)
            AddSnippet(out_, kAssign, {{"indent", "    "}, {"target", EditText(column)}, {"value", "''"}});
        AddSnippet(out_, kShowCall, {{"method", table_.showMethod}, {"keys", Joined(keys)}});
        // The test follows the call because show fills the edits: after the emptying above, text
        // in a key edit can only come from a row that was read.
        AddFoundTest(found, key);
        AddSnippet(out_, kShowRestore, {{"found", found}});
        for (size_t i = 0; i < keys.size(); ++i) {
            // A binary key travels as bytes, so its local needs kSqlBinaryMethod to become text
            // for the edit; the other keys are texts already.
            const std::string shown = key[i].Binary() ? std::string(kSqlBinaryMethod) + "(" + keys[i] + ")" : keys[i];
            AddSnippet(out_, kAssign, {{"indent", "        "}, {"target", EditText(*key[i].column)}, {"value", shown}});
        }
        const ActionTexts& texts = TextsOf(TableAction::Show);
        AddSnippet(out_, kShowEnd, {{"found", found}, {"notFound", MessageLiteral(texts.notDone)}});
        AddSnippet(out_, kHandlerTail, {{"failed", MessageLiteral(texts.failed)}});
    }

    void WriteClear()
    {
        out_.push_back("begin");
        for (const ColumnCode& column : table_.columns)
            AddSnippet(out_, kAssign, {{"indent", "  "}, {"target", EditText(column)}, {"value", "''"}});
        out_.push_back("end;");
    }

    // Found := (edtA.Text <> '')
    //   or (edtB.Text <> '');
    void AddFoundTest(const std::string& found, const std::vector<StatementValue>& key)
    {
        std::string line = "      " + found + " := ";
        for (const StatementValue& value : key) {
            // The first and last values are recognised by address, which works because the loop
            // variable is a reference into key. With a single key column both tests hold and one
            // line results: Found := (edtID.Text <> '');
            if (&value != &key.front()) line = "        or ";
            line += "(" + EditText(*value.column) + " <> '')";
            if (&value == &key.back()) line += ";";
            out_.push_back(line);
        }
    }

    void WriteUpdate(const TableButton& button)
    {
        const MethodModel& update = Method(MethodKind::Update);
        // The inner call builds the key's arguments and the outer one appends the written
        // columns', so the key comes first. The parameters in the method's head must follow the
        // same order.
        WriteChange(button, Arguments(update.written, Arguments(update.key)), {});
    }

    void WriteInsert(const TableButton& button)
    {
        const MethodModel& insert = Method(MethodKind::Insert);
        const ColumnCode* identity = insert.identity;
        // Without an identity there is nothing to receive, so the handler needs no local and no
        // var section.
        if (!identity) {
            WriteChange(button, Arguments(insert.written), {});
            return;
        }
        const std::string newKey = scope_.Claim("NewKey");
        out_.push_back("var");
        AddSnippet(out_, kLocal, {{"name", newKey}, {"type", identity->kind->pascalType}});
        std::string args = Arguments(insert.written);
        // The local that receives the new key is passed last, and is the sole argument when the
        // insert writes no column.
        args += (args.empty() ? "" : ", ") + newKey;
        // An edit's text takes a string, so integer keys pass through IntToStr. Another kind is
        // assigned as it stands, so its pascalType must be one that Pascal accepts there.
        const bool number = identity->kind == &kIntegerValue || identity->kind == &kInt64Value;
        WriteChange(button, args, number ? "IntToStr(" + newKey + ")" : newKey);
    }

    // Calls the method and tells its outcome; `identityValue`, when given,
    // goes into the identity column's edit first.
    void WriteChange(const TableButton& button, const std::string& args, const std::string& identityValue)
    {
        // The confirm snippets take the place of the try snippet, and the same outcome and tail
        // follow either, so all three must leave the handler at the same nesting.
        if (button.action != TableAction::Delete)
            AddSnippet(out_, kTryStart, {});
        else
            AddSnippet(out_, profile_ == OutputProfile::Lazarus ? kConfirmLcl : kConfirmVcl,
                       {{"question", MessageLiteral(kConfirmDelete)}});
        AddSourceLine(out_, "    if " + MethodOf(table_, button.action) + "(" + args + ") then", "      ");
        out_.push_back("    begin");
        // This stands in the branch for success, so an insert that returns False leaves the
        // identity's edit alone. Identity() is dereferenced untested: only WriteInsert passes a
        // value, and only when the model has an identity.
        if (!identityValue.empty())
            AddSnippet(out_, kAssign,
                       {{"indent", "      "}, {"target", EditText(*table_.Identity())}, {"value", identityValue}});
        const ActionTexts& texts = TextsOf(button.action);
        AddSnippet(out_, kChangeOutcome,
                   {{"succeeded", MessageLiteral(texts.succeeded)}, {"notDone", MessageLiteral(texts.notDone)}});
        AddSnippet(out_, kHandlerTail, {{"failed", MessageLiteral(texts.failed)}});
    }

    static std::string Joined(const std::vector<std::string>& names)
    {
        std::string joined;
        for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
        return joined;
    }

    // Find's pointer is dereferenced untested, so a button may be written only for a method the
    // model holds.
    const MethodModel& Method(MethodKind kind) const { return *methods_.Find(kind); }

    // The buffer, target, table and model are held by reference and must outlive the writer.
    LineBuffer& out_;
    const MethodTarget& target_;
    const TableCode& table_;
    const TableMethods& methods_;
    OutputProfile profile_;
    // Must stay declared after table_, since members are initialised in declaration order and the
    // scope is built from the table.
    PascalScope scope_;
};

}  // namespace

std::vector<TableButton> NameTableButtons(const TableCode& table, FormScope& formScope)
{
    // This order is also the order in which the buttons are matched with their boxes. Update and
    // delete appear only for tables that have them.
    std::vector<TableAction> actions{TableAction::Show, TableAction::Insert};
    if (table.HasUpdate()) actions.push_back(TableAction::Update);
    if (table.HasDelete()) actions.push_back(TableAction::Delete);
    actions.push_back(TableAction::Clear);
    std::vector<TableButton> buttons;
    for (const TableAction action : actions) {
        std::string name = formScope.Claim(ButtonName(table, action));
        // Built from the claimed name and not the wished one, so a button that had to be renamed
        // keeps a matching handler: btnShowStaff gives btnShowStaffClick. It must come before the
        // name is moved into the list.
        std::string handler = formScope.Claim(PascalIdentifier(name, "Click"));
        buttons.push_back({action, std::move(name), std::move(handler)});
    }
    return buttons;
}

void GenTableButtons(FragmentBuffers& buffers, const MethodTarget& target, const TableMethods& methods,
                     const std::vector<TableButton>& buttons, const std::vector<ControlBox>& boxes,
                     OutputProfile profile)
{
    // Button i takes the top left corner of box i, and the loop ends with the shorter list. The
    // declarations and bodies below still cover every button.
    for (size_t i = 0; i < buttons.size() && i < boxes.size(); ++i)
        AddClickButton(buffers, boxes[i].left, boxes[i].top, buttons[i].name,
                       Utf8ToCodePage(TextsOf(buttons[i].action).caption), buttons[i].handler, profile);
    for (const TableButton& button : buttons)
        buffers.ControlDecls.push_back("    procedure " + button.handler + "(Sender: TObject);");
    // One writer serves all the buttons, which is what lets their handlers share a scope.
    HandlerWriter writer(buffers, target, methods, profile);
    for (const TableButton& button : buttons) writer.Write(button);
    // Called once for the table, after the handlers and not per button.
    GenTextReaders(buffers, methods, target.formClass);
}

}  // namespace scribant
