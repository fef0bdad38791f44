#include "cli/Projects.h"

#include <ostream>

#include "cli/MessageTexts.h"
#include "cli/TableDirs.h"
#include "core/CodePage.h"
#include "generate/Commands.h"
#include "core/Error.h"
#include "core/FileIo.h"
#include "generate/SavePlan.h"

namespace scribant::cli {

namespace {

struct Project {
    std::string table;  // code page; empty for a project without a table
    FilePath dir;       // where it is saved
    GeneratedProject generated;
    std::optional<SavePlan> plan;  // planned once, by the step that shows or saves it
    bool failed = false;
};

// Names not given on the command line start from the settings file, as the
// window's edits do.
MainWindowInputs InputsWithNames(const SessionState& state, const CliOptions& options)
{
    MainWindowInputs inputs = options.inputs;
    // Pairs each option with the input it sets and the setting that stands in for it. The targets
    // point into the local copy, so options itself is not changed.
    const std::pair<const char*, std::pair<std::string*, const std::string*>> names[] = {
        {"--prg", {&inputs.project.edtPrgName, &state.Names.PrgName}},
        {"--unit", {&inputs.project.edtUnitName, &state.Names.UnitName}},
        {"--form", {&inputs.project.edtFormName, &state.Names.FormName}},
        {"--caption", {&inputs.project.edtFormCaption, &state.Names.FormCaption}},
    };
    // Whether the option was given decides, not whether its value is empty: --caption "" keeps an
    // empty caption instead of taking the stored one.
    for (const auto& [option, fields] : names)
        if (!options.given.contains(option)) *fields.first = *fields.second;
    return inputs;
}

std::string Joined(const std::vector<std::string>& texts, const char* separator)
{
    std::string joined;
    for (const auto& text : texts) joined += (joined.empty() ? "" : separator) + text;
    return joined;
}

// A list of names to read at a glance: the first few, then how many more.
std::string FirstFew(std::vector<std::string> names)
{
    constexpr size_t kShown = 5;
    // Six names are listed in full, because "and 1 more" would save nothing over the sixth name.
    // Seven become five names "and 2 more".
    if (names.size() <= kShown + 1) return Joined(names, ", ");
    const size_t more = names.size() - kShown;
    names.resize(kShown);
    return Joined(names, ", ") + " and " + std::to_string(more) + " more";
}

class ProjectRun {
public:
    ProjectRun(SessionState& state, const CliOptions& options, std::ostream& out, std::ostream& err, bool progress)
        : state_(state), options_(options), out_(out), err_(err), progress_(progress)
    {
    }

    int Execute(const std::vector<std::string>& tables, ColumnSource* columns)
    {
        // A single save reports a missing --out as the file it cannot create.
        if (options_.outDir && (options_.diff || options_.SeveralTables()) && !IsDirectory(*options_.outDir))
            throw ScribantError(AsGiven("No directory " + options_.outDir->EngineText()));
        Prepare(tables);
        for (size_t i = 0; i < projects_.size(); ++i) Generate(projects_[i], i, columns);
        ClearProgress();
        if (!options_.outDir) return PrintTexts();
        return options_.diff ? Diff() : Save();
    }

private:
    void Prepare(const std::vector<std::string>& tables)
    {
        const FilePath out = options_.outDir.value_or(FilePath());
        if (!options_.SeveralTables()) {
            projects_.push_back({tables.empty() ? "" : tables.front(), out, {}});
            return;
        }
        const std::vector<FilePath> dirs = TableDirNames(tables);
        for (size_t i = 0; i < tables.size(); ++i) projects_.push_back({tables[i], Join(out, dirs[i]), {}});
    }

    void Generate(Project& project, size_t index, ColumnSource* columns)
    {
        if (progress_ && options_.SeveralTables())
            err_ << "\r\033[K[" << index + 1 << "/" << projects_.size() << "] " << CodePageToUtf8(project.table)
                 << std::flush;
        MainWindowInputs inputs = InputsWithNames(state_, options_);
        inputs.dataAccess.edtTabName = project.table;
        Attempt(project, [&] { actGenCodeExecute(state_, inputs, project.generated, columns); });
        if (!project.failed && project.generated.notice) Note(*project.generated.notice);
    }

    // Runs a step of a project; a failure of any kind is reported and marks
    // the project, so the other projects still run and the summary comes.
    template <typename Step>
    void Attempt(Project& project, Step&& step)
    {
        try {
            step();
        } catch (const std::exception& e) {
            Fail(project, UserMessage(e));
        }
    }

    // What the user should know of a generated project, on standard error
    // so the texts on standard output stay the project's.
    void Note(const Message& notice)
    {
        ClearProgress();
        err_ << "scribant-gen: note: " << Shown(notice, options_.language) << "\n";
    }

    void Fail(Project& project, const Message& message)
    {
        ClearProgress();
        err_ << "scribant-gen: ";
        if (options_.SeveralTables()) err_ << CodePageToUtf8(project.table) << ": ";
        err_ << ErrorBoxText(Shown(message, options_.language)) << "\n";
        project.failed = true;
    }

    void ClearProgress()
    {
        if (progress_ && options_.SeveralTables()) err_ << "\r\033[K" << std::flush;
    }

    int PrintTexts()
    {
        const Project& project = projects_.front();
        if (project.failed) return 1;
        for (const OutputFile& file : OutputFiles(project.generated.names, project.generated.texts))
            out_ << "==> " << CodePageToUtf8(file.name) << " <==\r\n" << CodePageToUtf8(*file.text) << "\r\n";
        return 0;
    }

    // Each new or differing file against its new text; exit status as diff's.
    int Diff()
    {
        size_t changed = 0;
        for (auto& project : projects_) {
            if (project.failed) continue;
            bool changes = false;
            Attempt(project, [&] { changes = PrintDiff(Planned(project)); });
            changed += changes && !project.failed;
        }
        const size_t failed = Failed().size();
        Summary(std::to_string(changed) + " would change, " + std::to_string(projects_.size() - changed - failed) +
                " unchanged");
        return failed ? 2 : changed ? 1 : 0;
    }

    // A project with a file that cannot be read shows no diff at all.
    bool PrintDiff(const SavePlan& plan)
    {
        for (const auto& target : plan.targets)
            if (target.state == TargetState::Differs && !target.current) throw ScribantError(CannotOpenFile(target.path));
        bool changes = false;
        for (const auto& target : plan.targets) {
            const AnyFileText& text = target.Written(Choice());
            if (target.current == text) continue;
            const std::string& label = target.path.Utf8();
            out_ << FileDiff(target.current.value_or(EmptyLike(text)), text, target.current ? label : "/dev/null",
                             label);
            changes = true;
        }
        return changes;
    }

    // The project's plan, made once, with the merges when merging.
    const SavePlan& Planned(Project& project) const
    {
        const GeneratedProject& generated = project.generated;
        project.plan = PlanSave({generated.names, generated.texts, &generated.texts}, project.dir);
        if (options_.merge) MergeSavePlan(*project.plan);
        return *project.plan;
    }

    static AnyFileText EmptyLike(const AnyFileText& text)
    {
        return std::visit([](const auto& file) { return AnyFileText(std::decay_t<decltype(file)>()); }, text);
    }

    // --merge decides the choice even when --force is given too; --force then just empties the
    // list of refused files.
    SaveChoice Choice() const { return options_.merge ? SaveChoice::Merge : SaveChoice::Replace; }

    // The differing files the options do not allow to change: all of them
    // without --force or --merge; with --merge alone, those without a base.
    std::vector<std::string> Refused(const SavePlan& plan) const
    {
        std::vector<std::string> refused;  // as a terminal shows them
        if (options_.force) return refused;
        for (const auto& target : plan.targets)
            if (target.state == TargetState::Differs && !(options_.merge && target.base))
                refused.push_back(target.path.Utf8());
        return refused;
    }

    // Nothing is written while any file of any project would be replaced
    // without --force, or merged without --merge.
    int Save()
    {
        std::vector<std::string> refused;
        for (auto& project : projects_)
            if (!project.failed)
                Attempt(project, [&] {
                    for (auto& path : Refused(Planned(project))) refused.push_back(path);
                });
        if (!refused.empty()) {
            err_ << "scribant-gen: these files differ from the generated text; nothing was written "
                 << (options_.merge ? "(they have no base to merge with; --force replaces them, keeping backups):\n  "
                                    : "(--merge keeps your edits, --force replaces them; both keep backups):\n  ")
                 << Joined(refused, "\n  ") << "\n";
            return 1;
        }
        size_t saved = 0;
        int conflicts = 0;
        for (auto& project : projects_)
            if (!project.failed) Attempt(project, [&] { saved += SaveProject(project, conflicts); });
        Summary(std::to_string(saved) + " saved");
        return Failed().empty() && conflicts == 0 ? 0 : 1;
    }

    bool SaveProject(Project& project, int& conflicts)
    {
        if (options_.SeveralTables() && !MakeDirectory(project.dir))
            throw ScribantError(Message(MessageId::CannotCreateDirectory, {project.dir.EngineText()}));
        const SaveOutcome outcome = SavePlanned(state_, project.dir, *project.plan, Choice());
        out_ << Shown(outcome.confirmation, options_.language) << "\n";
        for (const MergedFile& file : outcome.merged)
            if (!file.conflicts.empty())
                err_ << "scribant-gen: " << file.path.Utf8() << ": " << file.conflicts.size()
                     << (file.conflicts.size() == 1 ? " conflict" : " conflicts")
                     << " between your edits and the new text, marked with <<<<<<< and >>>>>>>: "
                     << Joined(file.conflicts, ", ") << "\n";
            else if (file.keptEdits)
                err_ << "scribant-gen: note: " << file.path.Utf8() << ": your edits were merged into the new text\n";
        conflicts += outcome.Conflicts();
        return true;
    }

    std::vector<std::string> Failed() const
    {
        std::vector<std::string> tables;
        for (const auto& project : projects_)
            if (project.failed) tables.push_back(project.table);
        return tables;
    }

    // Ends a run over several tables with a line such as "scribant-gen: 12 tables: 10 saved, 2
    // failed (Staff, Pay)"; a single project gets none.
    void Summary(const std::string& done)
    {
        if (!options_.SeveralTables()) return;
        const auto failed = Failed();
        err_ << "scribant-gen: " << projects_.size() << " tables: " << done << ", " << failed.size() << " failed";
        if (!failed.empty()) err_ << " (" << CodePageToUtf8(FirstFew(failed)) << ")";
        err_ << "\n";
    }

    SessionState& state_;
    const CliOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    bool progress_;
    std::vector<Project> projects_;
};

}  // namespace

int RunProjects(SessionState& state, const CliOptions& options, const std::vector<std::string>& tables,
                ColumnSource* columns, std::ostream& out, std::ostream& err, bool progress)
{
    return ProjectRun(state, options, out, err, progress).Execute(tables, columns);
}

}  // namespace scribant::cli
