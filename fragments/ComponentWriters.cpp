#include "fragments/ComponentWriters.h"

#include <algorithm>
#include <string>

#include "core/DfmLiteral.h"
#include "fragments/LineTemplate.h"

namespace scribant {

namespace {

// One declaration and one form-file object per kind; every "?" closes a line.
const PreparedTemplate kLabelDecl{"    lbl%d: TLabel;?"};
const PreparedTemplate kLabelObject{
    "  object lbl%d: TLabel?"
    "    Left = %d ?"
    "    Top = %d ?"
    "    Width = 50 ?"
    "    Height = 13 ?"
    "    Caption = %s ?"
    "  end ?"};

const PreparedTemplate kEditDecl{"    %s: TEdit;%s?"};
const PreparedTemplate kEditObject{
    "  object %s: TEdit?"
    "    Left = %d ?"
    "    Top = %d ?"
    "    Width = 121 ?"
    "    Height = 21 ?"
    "    Text = %s ?"
    "  end ?"};

const PreparedTemplate kButtonDecl{"    %s: TButton;%s?"};
const PreparedTemplate kButtonObject{
    "  object %s: TButton?"
    "    Left = %d ?"
    "    Top = %d ?"
    "    Width = 75 ?"
    "    Height = 25 ?"
    "    Caption = %s ?"
    "  end ?"};

const PreparedTemplate kConnectionDecl{"    %s: TADOConnection;%s?"};
const PreparedTemplate kConnectionObject{
    "  object %s: TADOConnection?"
    "    Left = %d ?"
    "    Top = %d ?"
    "  end ?"};

const PreparedTemplate kQueryDecl{"    %s: TADOQuery;%s?"};
const PreparedTemplate kQueryObject{
    "  object %s: TADOQuery?"
    "    Connection = %s?"
    "    Parameters = <> ?"
    "    Left = %d ?"
    "    Top = %d ?"
    "  end ?"};

// The longest object block: seven lines, the query's leading empty line included.
constexpr size_t kMaxObjectLines = 7;

// Typical sizes of a declaration and an object block, for reserving room.
constexpr size_t kDeclBytes = 32;
constexpr size_t kObjectBytes = 192;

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
    buffers.ControlDecls.reserve(count, count * kDeclBytes);
    buffers.ControlDfm.reserve(count * kMaxObjectLines, count * kObjectBytes);
}

void AddLabel(FragmentBuffers& buffers, int number, int left, int top, std::string_view caption)
{
    AddLabelWithValue(buffers, number, left, top, DfmStringValue(caption));
}

void AddLabelWithValue(FragmentBuffers& buffers, int number, int left, int top, std::string_view captionValue)
{
    AddLineTemplate(buffers.ControlDecls, kLabelDecl, {number});
    AddLineTemplate(buffers.ControlDfm, kLabelObject, {number, left, top, captionValue});
}

void AddEdit(FragmentBuffers& buffers, int left, int top, std::string_view name, std::string_view comment)
{
    AddDecl(buffers, kEditDecl, name, comment);
    AddLineTemplate(buffers.ControlDfm, kEditObject, {name, left, top, DfmStringValue(name)});
}

void AddButton(FragmentBuffers& buffers, int left, int top, std::string_view name, std::string_view caption)
{
    AddButtonWithValue(buffers, left, top, name, DfmStringValue(caption));
}

void AddButtonWithValue(FragmentBuffers& buffers, int left, int top, std::string_view name,
                        std::string_view captionValue)
{
    AddDecl(buffers, kButtonDecl, name);
    AddLineTemplate(buffers.ControlDfm, kButtonObject, {name, left, top, captionValue});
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
