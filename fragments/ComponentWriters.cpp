#include "fragments/ComponentWriters.h"

#include <algorithm>
#include <string>

#include "core/DfmLiteral.h"
#include "fragments/LineTemplate.h"

namespace scribant {

namespace {

// One declaration and one form-file object per kind; every "?" closes a line.
const PreparedTemplate kLabelDecl{"    lbl%d: TLabel;?"};
// The placeholders are filled by position: number, left, top, width, caption value. A changed line
// order here needs the same change in the argument list of AddLabelWithValue, and it reaches the
// LCL template too, which is derived from this text.
constexpr std::string_view kLabelObjectText =
    "  object lbl%d: TLabel?"
    "    Left = %d ?"
    "    Top = %d ?"
    "    Width = %d ?"
    "    Height = 13 ?"
    "    Caption = %s ?"
    "  end ?";
const PreparedTemplate kLabelObject{kLabelObjectText};

const PreparedTemplate kEditDecl{"    %s: TEdit;%s?"};
constexpr std::string_view kEditObjectText =
    "  object %s: TEdit?"
    "    Left = %d ?"
    "    Top = %d ?"
    "    Width = %d ?"
    "    Height = 21 ?"
    "    Text = %s ?"
    "  end ?";
const PreparedTemplate kEditObject{kEditObjectText};
// An empty text is the default, which the form file leaves out.
constexpr std::string_view kEmptyEditObjectText =
    "  object %s: TEdit?"
    "    Left = %d ?"
    "    Top = %d ?"
    "    Width = %d ?"
    "    Height = 21 ?"
    "  end ?";
const PreparedTemplate kEmptyEditObject{kEmptyEditObjectText};

const PreparedTemplate kButtonDecl{"    %s: TButton;%s?"};
// Kept apart from the closing line so that an OnClick property can go between them; a property
// written after "end" would fall outside the object.
constexpr std::string_view kButtonObjectHead =
    "  object %s: TButton?"
    "    Left = %d ?"
    "    Top = %d ?"
    "    Width = %d ?"
    "    Height = %d ?"
    "    Caption = %s ?";
constexpr std::string_view kObjectEnd = "  end ?";
// These two strings are built at program start, and objects in one source file are initialized in
// the order they are defined. They must therefore stay above the templates made from them, here
// and in the LCL group below.
const std::string kButtonObjectText = std::string(kButtonObjectHead) + std::string(kObjectEnd);
// A button whose click runs a method of the form.
const std::string kClickButtonObjectText = std::string(kButtonObjectHead) + "    OnClick = %s ?" + std::string(kObjectEnd);
const PreparedTemplate kButtonObject{kButtonObjectText};
const PreparedTemplate kClickButtonObject{kClickButtonObjectText};

const PreparedTemplate kConnectionDecl{"    %s: TADOConnection;%s?"};
const PreparedTemplate kConnectionObject{
    "  object %s: TADOConnection?"
    "    Left = %d ?"
    "    Top = %d ?"
    "  end ?"};
// A connection from the link: its connection string (long ones in pieces,
// as the designer writes them), no login prompt where Windows logs in, the
// provider, then its place.
const PreparedTemplate kConnectionHead{
    "  object %s: TADOConnection?"
    "    ConnectionString = %s?"};
const PreparedTemplate kConnectionTail{
    "    Provider = %s ?"
    "    Left = %d ?"
    "    Top = %d ?"
    "  end ?"};

const PreparedTemplate kQueryDecl{"    %s: TADOQuery;%s?"};
// Connection takes a bare component name, a reference the form loader resolves, so it is not
// written as a quoted string literal.
const PreparedTemplate kQueryObject{
    "  object %s: TADOQuery?"
    "    Connection = %s?"
    "    Parameters = <> ?"
    "    Left = %d ?"
    "    Top = %d ?"
    "  end ?"};

// The same in the LCL's form file, which writes no blank after a value.
std::string WithoutBlankBeforeBreaks(std::string_view text)
{
    std::string lcl(text);
    for (size_t at; (at = lcl.find(" ?")) != std::string::npos;) lcl.erase(at, 1);
    return lcl;
}
const PreparedTemplate kLclLabelObject{WithoutBlankBeforeBreaks(kLabelObjectText)};
const PreparedTemplate kLclEditObject{WithoutBlankBeforeBreaks(kEditObjectText)};
const PreparedTemplate kLclEmptyEditObject{WithoutBlankBeforeBreaks(kEmptyEditObjectText)};
const PreparedTemplate kLclButtonObject{WithoutBlankBeforeBreaks(kButtonObjectText)};
const PreparedTemplate kLclClickButtonObject{WithoutBlankBeforeBreaks(kClickButtonObjectText)};

// SQLdb's connection comes with its transaction, a row below it; the
// password is set when it connects (ConnectionBeforeConnect).
const PreparedTemplate kSqlConnectionDecl{"    %s: TMSSQLConnection;?"};
const PreparedTemplate kSqlTransactionDecl{"    %s: TSQLTransaction;?"};
// One template for two objects that name each other: the connection's Transaction and the
// transaction's Database. The transaction's name and the connection's name are therefore each
// passed twice. LoginPrompt is off, so connecting raises no login dialog.
const PreparedTemplate kSqlConnectionObject{
    "  object %s: TMSSQLConnection?"
    "    LoginPrompt = False?"
    "    DatabaseName = %s?"
    "    Transaction = %s?"
    "    HostName = %s?"
    "    UserName = %s?"
    "    BeforeConnect = %s?"
    "    Left = %d?"
    "    Top = %d?"
    "  end?"
    "  object %s: TSQLTransaction?"
    "    Database = %s?"
    "    Left = %d?"
    "    Top = %d?"
    "  end?"};
const PreparedTemplate kSqlQueryDecl{"    %s: TSQLQuery;?"};
// The query's statements are the methods' own, never edited through the
// data set, so SQLdb need not look up the table's primary key when it opens
// one: that lookup reads sysindexkeys, which servers from SQL Server 2005 on
// need not have.
const PreparedTemplate kSqlQueryObject{
    "  object %s: TSQLQuery?"
    "    Database = %s?"
    "    Transaction = %s?"
    "    UsePrimaryKeyAsKey = False?"
    "    Params = <>?"
    "    Left = %d?"
    "    Top = %d?"
    "  end?"};

// Every choice between the two forms in this code goes through this test, so any profile other
// than Lazarus gets the Delphi wording.
bool IsLcl(OutputProfile profile) { return profile == OutputProfile::Lazarus; }

// The longest object block: fifteen lines, a connection with its transaction.
constexpr size_t kMaxObjectLines = 15;

// Typical sizes of a declaration and an object block, for reserving room.
constexpr size_t kDeclBytes = 32;
constexpr size_t kObjectBytes = 192;

// Fits only templates with two placeholders, name and comment; the SQLdb declarations have one and
// bypass it. The comment must bring its own Pascal comment signs, since only a blank is put before
// it: "edtName" with "{Name}" gives "    edtName: TEdit; {Name}".
void AddDecl(FragmentBuffers& buffers, const PreparedTemplate& decl, std::string_view name, std::string_view comment = {})
{
    if (comment.empty()) {
        AddLineTemplate(buffers.ControlDecls, decl, {name, ""});
        return;
    }
    AddLineTemplate(buffers.ControlDecls, decl, {name, " " + std::string(comment)});
}

}  // namespace

void ReserveComponents(FragmentBuffers& buffers, size_t count)
{
    // The declarations get room for as much again: the unit is built in this
    // buffer when it has room for the whole of it, and a large buffer's room
    // that is never written costs only address space.
    buffers.ControlDecls.reserve(count, 2 * count * kDeclBytes);
    // Lines are counted at the longest block and bytes at a typical one. For ten components that
    // is 150 lines and 1920 bytes here, beside 10 lines and 640 bytes for the declarations.
    buffers.ControlDfm.reserve(count * kMaxObjectLines, count * kObjectBytes);
}

void AddLabel(FragmentBuffers& buffers, int number, int left, int top, std::string_view caption,
              OutputProfile profile, int width)
{
    AddLabelWithValue(buffers, number, left, top, DfmStringValue(caption), profile, width);
}

void AddLabelWithValue(FragmentBuffers& buffers, int number, int left, int top, std::string_view captionValue,
                       OutputProfile profile, int width)
{
    const TemplateArg name(number);  // formatted once for both
    AddLineTemplate(buffers.ControlDecls, kLabelDecl, {name});
    AddLineTemplate(buffers.ControlDfm, IsLcl(profile) ? kLclLabelObject : kLabelObject,
                    {name, left, top, width, captionValue});
}

void AddEdit(FragmentBuffers& buffers, int left, int top, std::string_view name, std::string_view comment,
             OutputProfile profile, EditText text)
{
    AddDecl(buffers, kEditDecl, name, comment);
    if (text == EditText::Empty) {
        AddLineTemplate(buffers.ControlDfm, IsLcl(profile) ? kLclEmptyEditObject : kEmptyEditObject,
                        {name, left, top, kEditWidth});
        return;
    }
    AddLineTemplate(buffers.ControlDfm, IsLcl(profile) ? kLclEditObject : kEditObject,
                    {name, left, top, kEditWidth, DfmStringValue(name)});
}

void AddButton(FragmentBuffers& buffers, int left, int top, std::string_view name, std::string_view caption,
               OutputProfile profile)
{
    AddButtonWithValue(buffers, left, top, name, DfmStringValue(caption), profile);
}

void AddButtonWithValue(FragmentBuffers& buffers, int left, int top, std::string_view name,
                        std::string_view captionValue, OutputProfile profile)
{
    AddDecl(buffers, kButtonDecl, name);
    AddLineTemplate(buffers.ControlDfm, IsLcl(profile) ? kLclButtonObject : kButtonObject,
                    {name, left, top, kButtonWidth, kButtonHeight, captionValue});
}

void AddClickButton(FragmentBuffers& buffers, int left, int top, std::string_view name, std::string_view caption,
                    std::string_view handler, OutputProfile profile)
{
    AddDecl(buffers, kButtonDecl, name);
    // The handler comes last, matching the OnClick line just before the block's end. It is written
    // unquoted because an event property holds a method name, not a string.
    AddLineTemplate(buffers.ControlDfm, IsLcl(profile) ? kLclClickButtonObject : kClickButtonObject,
                    {name, left, top, kButtonWidth, kButtonHeight, DfmStringValue(caption), handler});
}

void AddAdoConnection(FragmentBuffers& buffers, int left, int top, std::string_view name,
                      const ConnectionDefaults& defaults)
{
    AddDecl(buffers, kConnectionDecl, name);
    if (defaults.adoConnectionString.empty()) {
        AddLineTemplate(buffers.ControlDfm, kConnectionObject, {name, left, top});
        return;
    }
    const std::vector<std::string> pieces = DfmStringPieces(defaults.adoConnectionString);
    AddLineTemplate(buffers.ControlDfm, kConnectionHead, {name, pieces.size() == 1 ? pieces.front() + " " : ""});
    for (size_t i = 0; pieces.size() > 1 && i < pieces.size(); ++i)
        buffers.ControlDfm.push_back("      " + pieces[i] + (i + 1 < pieces.size() ? " +" : " "));
    if (defaults.integratedSecurity) buffers.ControlDfm.push_back("    LoginPrompt = False ");
    AddLineTemplate(buffers.ControlDfm, kConnectionTail, {DfmStringValue(defaults.adoProvider), left, top});
}

void AddAdoQuery(FragmentBuffers& buffers, int left, int top, std::string_view name,
                 std::string_view connectionName)
{
    AddDecl(buffers, kQueryDecl, name);
    buffers.ControlDfm.emplace_back();
    AddLineTemplate(buffers.ControlDfm, kQueryObject, {name, connectionName, left, top});
}

// Only a lowercase "con" at the start is replaced; any other name is kept whole behind the new
// prefix, so "Main" gives "trnMain" and "Con1" gives "trnCon1".
std::string TransactionName(std::string_view connectionName)
{
    const std::string_view rest = connectionName.starts_with("con") ? connectionName.substr(3) : connectionName;
    return "trn" + std::string(rest);
}

void AddSqlConnection(FragmentBuffers& buffers, int left, int top, std::string_view name,
                      const ConnectionDefaults& defaults)
{
    const std::string transaction = TransactionName(name);
    AddLineTemplate(buffers.ControlDecls, kSqlConnectionDecl, {name});
    AddLineTemplate(buffers.ControlDecls, kSqlTransactionDecl, {transaction});
    // Component and handler names go in bare, while database, host and user are free text and need
    // DfmStringValue. The transaction shares the connection's left edge and sits 40 lower: a
    // connection at top 8 puts it at 48.
    AddLineTemplate(buffers.ControlDfm, kSqlConnectionObject,
                    {name, DfmStringValue(defaults.databaseName), transaction, DfmStringValue(defaults.hostName),
                     DfmStringValue(defaults.userName), kBeforeConnectHandler, left, top, transaction, name, left,
                     top + 40});
}

void AddSqlQuery(FragmentBuffers& buffers, int left, int top, std::string_view name, std::string_view connectionName)
{
    AddLineTemplate(buffers.ControlDecls, kSqlQueryDecl, {name});
    // The transaction's name is worked out again from the connection's, not passed in. It matches
    // the placed one only because AddSqlConnection uses the same function, so both must keep doing
    // so.
    AddLineTemplate(buffers.ControlDfm, kSqlQueryObject, {name, connectionName, TransactionName(connectionName), left, top});
}

void AddConnection(FragmentBuffers& buffers, const ComponentStyle& style, int left, int top, std::string_view name)
{
    if (IsLcl(style.profile))
        AddSqlConnection(buffers, left, top, name, style.connection);
    else
        AddAdoConnection(buffers, left, top, name, style.connection);
}

void AddQuery(FragmentBuffers& buffers, const ComponentStyle& style, int left, int top, std::string_view name,
              std::string_view connectionName)
{
    if (IsLcl(style.profile))
        AddSqlQuery(buffers, left, top, name, connectionName);
    else
        AddAdoQuery(buffers, left, top, name, connectionName);
}

}  // namespace scribant
