#pragma once

#include <QString>
#include <string>
#include <vector>

#include "generate/Commands.h"

namespace scribant::ui {

// The engine's texts that the window shows, in the user's language: the
// engine words them in its own (Chinese) texts only, which scribant-gen
// shares. Without a translation installed each is exactly the engine's text.

// A message as the engine gives it (code-page text): each line that is one of
// the engine's fixed texts translated, the others (paths, names) as they are.
QString EngineMessage(const std::string& bytes);

// The table list's caption after a connect: "数据表数 [ n ]".
QString TableCountText(size_t count);

// The question before a save replaces files that differ: the files, each
// with what merging it gives when it has a base, then their backups' names.
QString ReplaceQuestionText(const SavePlan& plan);

// The confirmation of a save: the engine's, then a line for each merged file.
QString SaveConfirmationText(const SaveOutcome& outcome);

}  // namespace scribant::ui
