/*
 * Validates the typed names that end up as Delphi identifiers and throws at the first one that
 * fails. It goes through the project, unit and form names, then the component name suffixes, then
 * the query and connection names of the data access methods. Small helpers test one value or
 * compare two, and build the message from the field's label and the quoted value. The inputs are
 * only read, so the check can be repeated, as Generate does.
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

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

void RequireIdentifier(std::string_view field, std::string_view value)
{
    if (!IsPascalIdentifier(value))
        throw ScribantError(std::string(field) + " " + Quoted(value) + " is not a valid Delphi identifier");
}

// A name suffix is checked in the first name it makes, and only when that
// kind of component is placed at all.
void RequireSuffix(std::string_view field, std::string_view prefix, const std::string& suffix, int count)
{
    if (count < 1) return;
    const std::string name = ComponentName(prefix, suffix, 1);
    if (!IsPascalIdentifier(name))
        throw ScribantError(std::string(field) + " " + Quoted(suffix) + " makes the name " + Quoted(name) +
                            ", which is not a valid Delphi identifier");
}

// Case is ignored because Pascal ignores it: unit "Main" beside project "main" throws 'The unit
// name "Main" is also the project name'. The labels go into the message as they are, so
// `otherField` is passed without an article.
void RequireDistinct(std::string_view field, std::string_view value, std::string_view otherField,
                     std::string_view other)
{
    if (EqualsIgnoringAsciiCase(value, other))
        throw ScribantError(std::string(field) + " " + Quoted(value) + " is also the " + std::string(otherField));
}

void CheckProjectNames(const ProjectSettingsInputs& in)
{
    // Generate takes its names from the same NamesOf call, so the names tested here are the ones
    // that reach the generated code.
    const ProjectNames names = NamesOf(in);
    const std::string &program = names.PrgName, &unit = names.UnitName, &form = names.FormName;
    const std::string formClass = "The form class " + names.FormClass;
    // Validity is tested before the comparisons, so a malformed name is reported as such and not
    // as a duplicate of another field.
    RequireIdentifier("The project name", program);
    RequireIdentifier("The unit name", unit);
    RequireIdentifier("The form name", form);
    RequireDistinct("The unit name", unit, "project name", program);
    RequireDistinct("The form name", form, "project name", program);
    RequireDistinct("The form name", form, "unit name", unit);
    RequireDistinct(formClass, names.FormClass, "project name", program);
    RequireDistinct(formClass, names.FormClass, "unit name", unit);
    for (const std::string_view used : kTemplateUnits) {
        RequireDistinct("The project name", program, "name of a unit the project uses", used);
        RequireDistinct("The unit name", unit, "name of a unit the project uses", used);
    }
}

void CheckSuffixes(const ControlSetInputs& in)
{
    RequireSuffix("The edit name suffix", "edt", Trim(in.edtEdtAppend), in.seTEditNum);
    RequireSuffix("The button name suffix", "btn", Trim(in.edtBtnAppend), in.seTButtonNum);
    RequireSuffix("The connection name suffix", "con", Trim(in.edtAdoConName), in.seTAdoConNum);
    RequireSuffix("The query name suffix", "qry", Trim(in.edtAdoQryName), in.seTAdoQryNum);
}

// The methods' query and connection: valid, apart, and, when the control set
// placed a component of that name, of the right kind.
void CheckDataAccessNames(const DataAccessInputs& in, const ControlSetInputs& controls)
{
    // Without a table the query and connection names are not checked, so they may hold anything
    // then.
    if (Trim(in.edtTabName).empty()) return;
    const std::string query = Trim(in.edtFuncQryName), connection = Trim(in.edtFuncConName);
    RequireIdentifier("The query name", query);
    RequireIdentifier("The connection name", connection);
    RequireDistinct("The query name", query, "connection name", connection);
    // Generate also builds its placed components from trimmed texts; with the two names trimmed
    // above, stray spaces cannot hide a match.
    const PlacedComponents placed(TrimmedTexts(controls));
    // A name that no placed component bears passes. If it is the name of a placed edit, Contains
    // is true and HasQuery false, so this throws; a placed query of that name is accepted.
    if (placed.Contains(query) && !placed.HasQuery(query))
        throw ScribantError("The query name " + Quoted(query) + " is the name of another kind of component");
    if (placed.Contains(connection) && !placed.HasConnection(connection))
        throw ScribantError("The connection name " + Quoted(connection) + " is the name of another kind of component");
}

}  // namespace

void CheckTypedNames(const MainWindowInputs& inputs)
{
    CheckProjectNames(inputs.project);
    CheckSuffixes(inputs.controls);
    CheckDataAccessNames(inputs.dataAccess, inputs.controls);
}

}  // namespace scribant
