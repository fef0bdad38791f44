#include "fragments/ComponentWriters.h"

#include <algorithm>
#include <string>

#include "fragments/DfmLiteral.h"
#include "fragments/LineTemplate.h"

namespace scribant {

namespace {

// One declaration and one form-file object per kind; every "?" closes a line.
constexpr std::string_view kLabelDecl = "    lbl%d: TLabel;?";
constexpr std::string_view kLabelObject =
    "  object lbl%d: TLabel?"
    "    Left = %d ?"
    "    Top = %d ?"
    "    Width = 50 ?"
    "    Height = 13 ?"
    "    Caption = %s ?"
    "  end ?";

constexpr std::string_view kEditDecl = "    %s: TEdit;%s?";
constexpr std::string_view kEditObject =
    "  object %s: TEdit?"
    "    Left = %d ?"
    "    Top = %d ?"
    "    Width = 121 ?"
    "    Height = 21 ?"
    "    Text = %s ?"
    "  end ?";

constexpr std::string_view kButtonDecl = "    %s: TButton;%s?";
constexpr std::string_view kButtonObject =
    "  object %s: TButton?"
    "    Left = %d ?"
    "    Top = %d ?"
    "    Width = 75 ?"
    "    Height = 25 ?"
    "    Caption = %s ?"
    "  end ?";

constexpr std::string_view kConnectionDecl = "    %s: TADOConnection;%s?";
constexpr std::string_view kConnectionObject =
    "  object %s: TADOConnection?"
    "    Left = %d ?"
    "    Top = %d ?"
    "  end ?";

constexpr std::string_view kQueryDecl = "    %s: TADOQuery;%s?";
constexpr std::string_view kQueryObject =
    "  object %s: TADOQuery?"
    "    Connection = %s?"
    "    Parameters = <> ?"
    "    Left = %d ?"
    "    Top = %d ?"
    "  end ?";

// The longest object block: seven lines, the query's leading empty line included.
constexpr size_t kMaxObjectLines = 7;

// Typical sizes of a declaration and an object block, for reserving room.
constexpr size_t kDeclBytes = 32;
constexpr size_t kObjectBytes = 128;

void AddDecl(FragmentBuffers& buffers, std::string_view decl, std::string_view name, std::string_view comment = {})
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
    buffers.ControlDecls.reserve(count, count * kDeclBytes);
    buffers.ControlDfm.reserve(count * kMaxObjectLines, count * kObjectBytes);
}

void AddLabel(FragmentBuffers& buffers, int number, int left, int top, std::string_view caption)
{
    AddLineTemplate(buffers.ControlDecls, kLabelDecl, {number});
    AddLineTemplate(buffers.ControlDfm, kLabelObject, {number, left, top, DfmStringValue(caption)});
}

void AddEdit(FragmentBuffers& buffers, int left, int top, std::string_view name, std::string_view comment)
{
    AddDecl(buffers, kEditDecl, name, comment);
    AddLineTemplate(buffers.ControlDfm, kEditObject, {name, left, top, DfmStringValue(name)});
}

void AddButton(FragmentBuffers& buffers, int left, int top, std::string_view name, std::string_view caption)
{
    AddDecl(buffers, kButtonDecl, name);
    AddLineTemplate(buffers.ControlDfm, kButtonObject, {name, left, top, DfmStringValue(caption)});
}

void AddAdoConnection(FragmentBuffers& buffers, int left, int top, std::string_view name)
{
    AddDecl(buffers, kConnectionDecl, name);
    AddLineTemplate(buffers.ControlDfm, kConnectionObject, {name, left, top});
}

void AddAdoQuery(FragmentBuffers& buffers, int left, int top, std::string_view name,
                 std::string_view connectionName)
{
    AddDecl(buffers, kQueryDecl, name);
    buffers.ControlDfm.emplace_back();
    AddLineTemplate(buffers.ControlDfm, kQueryObject, {name, connectionName, left, top});
}

}  // namespace scribant
