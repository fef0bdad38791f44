/*
 * Runs the generate and save commands as fixed sequences of steps on the session state. Generate
 * builds a project in memory from the inputs and templates; save plans the files against a
 * directory, settles what to do with differing ones and writes them. Failures leave as exceptions,
 * while a cancelled save is an empty result.
 */
#include "generate/Commands.h"

#include "core/Error.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "dataaccess/DataAccessStage.h"
#include "fragments/TypedNames.h"
#include "generate/SavePlan.h"

namespace scribant {

void actGenCodeExecute(SessionState& state, const MainWindowInputs& inputs, GeneratedProject& project,
                       ColumnSource* columns, const GenerateEvents& events)
{
    CheckTypedNames(inputs);
    project = GeneratedProject{};
    if (events.reset) events.reset();
    // Set ahead of actPrgSetExecute, which stores the settings, so that the new choice is stored
    // with them.
    state.TableButtons = inputs.dataAccess.cbTableButtons;
    const TabCaptions captions = actPrgSetExecute(state, inputs.project);
    if (events.captionsSet) events.captionsSet(captions);
    ProjectTexts templates;
    try {
        LoadTemplates(state.DataDir, state.Names.Profile, templates);
    } catch (const ScribantError&) {
        project.texts = std::move(templates);
        throw;
    }
    // Assigned only after the table is read and Generate has returned, so a throw from either
    // leaves the project empty.
    project = Generate(inputs, templates, ReadChosenTable(inputs.dataAccess, columns));
}

int SaveOutcome::Conflicts() const
{
    int count = 0;
    for (const auto& file : merged) count += static_cast<int>(file.conflicts.size());
    return count;
}

namespace {

SaveOutcome Outcome(const SavePlan& plan, SaveChoice choice)
{
    SaveOutcome outcome{Message(MessageId::CodeSaved), {}};
    std::string saved;  // the paths, one a line
    for (size_t i = 0; i < plan.targets.size(); ++i) {
        const SaveTarget& target = plan.targets[i];
        if (i > 0) saved += kCrLf;
        saved += target.path.EngineText();
        // A differing file without a merge result is left out of the list even when the choice is
        // Merge.
        if (choice != SaveChoice::Merge || target.state != TargetState::Differs || !target.merge) continue;
        outcome.merged.push_back({i, target.path, EngineTextOf(target.merge->text), target.merge->conflicts,
                                  target.merge->text != target.text});
    }
    outcome.confirmation.arguments.push_back(std::move(saved));
    return outcome;
}

}  // namespace

std::optional<SaveOutcome> actSaveFileExecute(SessionState& state, const FilePath& saveDir,
                                              const SaveSource& source, const SaveConsent& consent)
{
    SavePlan plan = PlanSave(source, saveDir);
    SaveChoice choice = SaveChoice::Replace;
    if (!plan.Differing().empty()) {
        // With no one to ask, differing files cancel the save rather than being replaced.
        choice = consent ? consent(plan) : SaveChoice::Cancel;
        if (choice == SaveChoice::Cancel) return std::nullopt;
    }
    return SavePlanned(state, saveDir, plan, choice);
}

SaveOutcome SavePlanned(SessionState& state, const FilePath& saveDir, SavePlan& plan, SaveChoice choice)
{
    // Merging comes first because both the writing and the outcome read its results from the plan.
    if (choice == SaveChoice::Merge) MergeSavePlan(plan);
    state.SavePath = saveDir;
    SaveSettings(state);
    WriteSavePlan(plan, choice);
    return Outcome(plan, choice);
}

}  // namespace scribant
