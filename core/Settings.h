#pragma once

#include "core/SessionState.h"

namespace scribant {

// Reads "Title", "FileSavePath", "PrgName", "UnitName", "FormClass",
// "FormName", "FormCaption", "Profile" (delphi7 or lazarus) and
// "TableButtons" (1 or 0) of section SYSTEM; another value of the last two
// is ignored; a missing file or key leaves the field as it is, an empty value
// empties it. Never fails. The
// file is code-page text throughout, the save path included: it becomes the
// UTF-8 path here and is written back as text, which keeps every path whose
// name is UTF-8.
void LoadSettings(SessionState& state);

// Writes "FileSavePath", "AppTitle", "PrgName", "UnitName", "FormClass",
// "FormName", "FormCaption", "Profile" and "TableButtons", keeping every
// other line of the file, in one atomic replacement. Does nothing when the session does not persist its
// settings. Throws ScribantError "Unable to write to <path>".
void SaveSettings(const SessionState& state);

}  // namespace scribant
