/*
 * Checks the typed names in three passes: the project's names, the component suffixes, then the
 * query and connection of the data access methods. Small Require helpers hold the rules, and the
 * first one broken throws ScribantError, so the user is told of a single fault at a time and the
 * order of the calls decides which. The checks only read the inputs, and a normal return means
 * that no rule was broken.
 */
#include "fragments/TypedNames.h"

#include <string>
#include <string_view>

#include "core/Error.h"
#include "core/ProjectNames.h"
#include "core/Text.h"
#include "fragments/ControlSet.h"
#include "fragments/PascalNames.h"

namespace scribant {

namespace {

// The units the templates' uses clauses name; a program or unit of the same
// name would hide one of them.
constexpr std::string_view kTemplateUnits[] = {"Windows", "Messages", "SysUtils", "Variants", "Classes", "Graphics",
                                               "Controls", "Forms",   "Dialogs",  "StdCtrls", "DB",      "ADODB"};

void RequireIdentifier(MessageId field, const std::string& value)
{
    if (!IsPascalIdentifier(value)) throw ScribantError(Message(MessageId::NotAnIdentifier, {Message(field), value}));
}

// A name suffix is checked in the first name it makes, and only when that
// kind of component is placed at all.
void RequireSuffix(MessageId field, std::string_view prefix, const std::string& suffix, int count)
{
    if (count < 1) return;
    const std::string name = ComponentName(prefix, suffix, 1);
    if (!IsPascalIdentifier(name))
        throw ScribantError(Message(MessageId::SuffixMakesBadName, {Message(field), suffix, name}));
}

// Pascal ignores case in identifiers, so Main and MAIN clash here. The error puts the blame on
// `field` and its value; `otherField` only says what they collide with.
void RequireDistinct(MessageId field, const std::string& value, MessageId otherField, std::string_view other)
{
    if (EqualsIgnoringAsciiCase(value, other))
        throw ScribantError(Message(MessageId::NameIsAlso, {Message(field), value, Message(otherField)}));
}

void CheckProjectNames(const ProjectSettingsInputs& in)
{
    const ProjectNames names = NamesOf(in);
    const std::string &program = names.PrgName, &unit = names.UnitName, &form = names.FormName;
    RequireIdentifier(MessageId::ProjectNameNoun, program);
    RequireIdentifier(MessageId::UnitNameNoun, unit);
    RequireIdentifier(MessageId::FormNameNoun, form);
    // Clashes are looked for once all three names have proved to be identifiers, so a malformed
    // name is reported as malformed and not as a duplicate.
    RequireDistinct(MessageId::UnitNameNoun, unit, MessageId::ProjectNameNoun, program);
    RequireDistinct(MessageId::FormNameNoun, form, MessageId::ProjectNameNoun, program);
    RequireDistinct(MessageId::FormNameNoun, form, MessageId::UnitNameNoun, unit);
    RequireDistinct(MessageId::FormClassNoun, names.FormClass, MessageId::ProjectNameNoun, program);
    RequireDistinct(MessageId::FormClassNoun, names.FormClass, MessageId::UnitNameNoun, unit);
    // A unit name typed as "forms" is refused here because it matches Forms in the list.
    for (const std::string_view used : kTemplateUnits) {
        RequireDistinct(MessageId::ProjectNameNoun, program, MessageId::UsedUnitNoun, used);
        RequireDistinct(MessageId::UnitNameNoun, unit, MessageId::UsedUnitNoun, used);
    }
}

// Each suffix goes with its prefix and the count of its components. With seTEditNum at 0,
// edtEdtAppend may hold anything.
void CheckSuffixes(const ControlSetInputs& in)
{
    RequireSuffix(MessageId::EditSuffixNoun, "edt", Trim(in.edtEdtAppend), in.seTEditNum);
    RequireSuffix(MessageId::ButtonSuffixNoun, "btn", Trim(in.edtBtnAppend), in.seTButtonNum);
    RequireSuffix(MessageId::ConnectionSuffixNoun, "con", Trim(in.edtAdoConName), in.seTAdoConNum);
    RequireSuffix(MessageId::QuerySuffixNoun, "qry", Trim(in.edtAdoQryName), in.seTAdoQryNum);
}

// The methods' query and connection: valid, apart, and, when the control set
// placed a component of that name, of the right kind.
void CheckDataAccessNames(const DataAccessInputs& in, const ControlSetInputs& controls)
{
    // Without a table name the query and connection names are not looked at, so they may be left
    // blank or invalid.
    if (Trim(in.edtTabName).empty()) return;
    const std::string query = Trim(in.edtFuncQryName), connection = Trim(in.edtFuncConName);
    RequireIdentifier(MessageId::QueryNameNoun, query);
    RequireIdentifier(MessageId::ConnectionNameNoun, connection);
    RequireDistinct(MessageId::QueryNameNoun, query, MessageId::ConnectionNameNoun, connection);
    // A name that no placed component bears passes. One that belongs to a placed component of
    // another kind, such as a query name equal to a button's, is refused.
    const PlacedComponents placed(TrimmedTexts(controls));
    if (placed.Contains(query) && !placed.HasQuery(query))
        throw ScribantError(Message(MessageId::NameOfOtherKind, {Message(MessageId::QueryNameNoun), query}));
    if (placed.Contains(connection) && !placed.HasConnection(connection))
        throw ScribantError(
            Message(MessageId::NameOfOtherKind, {Message(MessageId::ConnectionNameNoun), connection}));
}

}  // namespace

void CheckTypedNames(const MainWindowInputs& inputs)
{
    CheckProjectNames(inputs.project);
    CheckSuffixes(inputs.controls);
    CheckDataAccessNames(inputs.dataAccess, inputs.controls);
}

}  // namespace scribant
