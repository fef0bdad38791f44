#pragma once

#include <QString>
#include <string>
#include <vector>

#include "core/Message.h"
#include "generate/Commands.h"

namespace scribant::ui {

// The engine's texts that the window shows, in the user's language.

// An engine message translated by the installed translation (context
// "Messages"), its arguments filled in after; without one, its source text.
QString Translated(const Message& message);

// The same, as an error box words it: with the full stop rule of ErrorBoxText.
QString ErrorBoxMessage(const Message& message);

// The table list's caption after a connect: "数据表数 [ n ]".
QString TableCountText(size_t count);

// The question before a save replaces files that differ: the files, each
// with what merging it gives when it has a base, then their backups' names.
QString ReplaceQuestionText(const SavePlan& plan);

// The confirmation of a save: the engine's, then a line for each merged file.
QString SaveConfirmationText(const SaveOutcome& outcome);

}  // namespace scribant::ui
