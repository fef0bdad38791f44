#include "fragments/ComponentWriters.h"

#include <algorithm>
#include <string>

#include "fragments/DfmLiteral.h"
#include "fragments/LineTemplate.h"

namespace scribant {

namespace {

// One declaration and one form-file object per kind; every "?" closes a line.
constexpr std::string_view kLabelDecl = "    lbl%d: TLabel;";
constexpr std::string_view kLabelObject =
    "  object lbl%d: TLabel?"
    "    Left = %d ?"
    "    Top = %d ?"
    "    Width = 50 ?"
    "    Height = 13 ?"
    "    Caption = %s ?"
    "  end ?";

constexpr std::string_view kEditDecl = "    edt%s: TEdit;";
constexpr std::string_view kEditObject =
    "  object edt%s: TEdit?"
    "    Left = %d ?"
    "    Top = %d ?"
    "    Width = 121 ?"
    "    Height = 21 ?"
    "    Text = %s ?"
    "  end ?";

constexpr std::string_view kButtonDecl = "    btn%s: TButton;";
constexpr std::string_view kButtonObject =
    "  object btn%s: TButton?"
    "    Left = %d ?"
    "    Top = %d ?"
    "    Width = 75 ?"
    "    Height = 25 ?"
    "    Caption = %s ?"
    "  end ?";

constexpr std::string_view kConnectionDecl = "    con%s: TADOConnection;";
constexpr std::string_view kConnectionObject =
    "  object con%s: TADOConnection?"
    "    Left = %d ?"
    "    Top = %d ?"
    "  end ?";

constexpr std::string_view kQueryDecl = "    qry%s: TADOQuery;";
constexpr std::string_view kQueryObject =
    "  object qry%s: TADOQuery?"
    "    Connection = %s?"
    "    Parameters = <> ?"
    "    Left = %d ?"
    "    Top = %d ?"
    "  end ?";

// The longest object block: seven lines, the query's leading empty line included.
constexpr size_t kMaxObjectLines = 7;

// Room for `more` lines, growing at least twofold so that many small
// reservations stay linear.
void Reserve(LineList& list, size_t more)
{
    const size_t needed = list.size() + more;
    if (needed > list.capacity()) list.reserve(std::max(needed, 2 * list.capacity()));
}

void AddDecl(FragmentBuffers& buffers, std::string_view decl, const TemplateArg& name)
{
    buffers.ControlDecls.push_back(FormatTemplate(decl, {name}));
}

}  // namespace

void ReserveComponents(FragmentBuffers& buffers, size_t count)
{
    Reserve(buffers.ControlDecls, count);
    Reserve(buffers.ControlDfm, count * kMaxObjectLines);
}

void AddLabel(FragmentBuffers& buffers, int number, int left, int top, std::string_view caption)
{
    AddDecl(buffers, kLabelDecl, number);
    AddLineTemplate(buffers.ControlDfm, kLabelObject, {number, left, top, DfmStringValue(caption)});
}

void AddEdit(FragmentBuffers& buffers, int left, int top, std::string_view suffix)
{
    AddDecl(buffers, kEditDecl, suffix);
    // The text is a literal too, so an apostrophe or a Chinese suffix keeps the form file valid.
    const std::string text = DfmStringValue("edt" + std::string(suffix));
    AddLineTemplate(buffers.ControlDfm, kEditObject, {suffix, left, top, text});
}

void AddButton(FragmentBuffers& buffers, int left, int top, std::string_view suffix, std::string_view caption)
{
    AddDecl(buffers, kButtonDecl, suffix);
    AddLineTemplate(buffers.ControlDfm, kButtonObject, {suffix, left, top, DfmStringValue(caption)});
}

void AddAdoConnection(FragmentBuffers& buffers, int left, int top, std::string_view suffix)
{
    AddDecl(buffers, kConnectionDecl, suffix);
    AddLineTemplate(buffers.ControlDfm, kConnectionObject, {suffix, left, top});
}

void AddAdoQuery(FragmentBuffers& buffers, int left, int top, std::string_view suffix,
                 std::string_view connectionName)
{
    AddDecl(buffers, kQueryDecl, suffix);
    buffers.ControlDfm.emplace_back();
    AddLineTemplate(buffers.ControlDfm, kQueryObject, {suffix, connectionName, left, top});
}

}  // namespace scribant
