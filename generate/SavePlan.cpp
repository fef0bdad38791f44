#include "generate/SavePlan.h"

#include "core/Error.h"
#include "core/FileIo.h"

namespace scribant {

namespace {

// `generated` is the text as generated, when the save keeps one as the next
// base.
SaveTarget PlanTarget(const FilePath& path, const std::string& tabText, const std::string* generated,
                      OutputProfile profile)
{
    SaveTarget target{path, WrittenFileText(profile, tabText), TargetState::New, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt};
    // The command line saves its generation as it is: the same text, not
    // compared byte by byte again.
    const bool tabAsGenerated = generated && (generated == &tabText || *generated == tabText);
    if (generated) target.nextBase = tabAsGenerated ? target.text : WrittenFileText(profile, *generated);
    if (auto bytes = ReadFileBytes(path)) target.current = FileTextOf(profile, std::move(*bytes));
    if (target.current)
        target.state = *target.current == target.text ? TargetState::Same : TargetState::Differs;
    else if (IsRegularFile(target.path))
        target.state = TargetState::Differs;  // there, but unreadable: never replaced unasked
    if (target.state == TargetState::Differs && target.current && tabAsGenerated)
        if (auto base = ReadFileBytes(BasePath(path))) target.base = FileTextOf(profile, std::move(*base));
    return target;
}

// Whether the choice writes the target: new files, and differing ones whose
// bytes change.
bool Writes(const SaveTarget& target, SaveChoice choice)
{
    if (target.state == TargetState::New) return true;
    // A merge can give back exactly the bytes on disk; then there is neither a backup nor a write.
    // An unreadable file has no bytes to compare and counts as changing.
    return target.state == TargetState::Differs && choice != SaveChoice::Cancel &&
           (!target.current || *target.current != target.Written(choice));
}

// Keeps the bytes the file holds now in its backup. The bytes are read again
// here rather than taken from the plan, so a file edited while the user was
// asked still has its latest text kept.
void WriteBackup(const SaveTarget& target)
{
    const FilePath backup = BackupPath(target.path);
    auto bytes = ReadFileBytes(target.path);
    if (!bytes) {
        if (IsRegularFile(target.path)) throw ScribantError(CannotOpenFile(target.path));
        return;  // gone meanwhile: nothing to keep
    }
    WriteFileAtomic(backup, *bytes, CannotCreateFile(backup),
                    WriteOptions{FileMode(target.path).value_or(0666), true});
}

void WriteBases(const SavePlan& plan)
{
    for (const auto& target : plan.targets) {
        if (!target.nextBase) continue;
        const FilePath path = BasePath(target.path);
        const FilePath dir = path.Directory();
        if (!IsDirectory(dir) && !MakeDirectory(dir))
            throw ScribantError(Message(MessageId::CannotCreateDirectory, {dir.EngineText()}));
        const std::string_view bytes = BytesOf(*target.nextBase);
        if (ReadFileBytes(path) != bytes) WriteFileAtomic(path, bytes, CannotCreateFile(path));
    }
}

}  // namespace

std::vector<FilePath> SavePlan::Differing() const
{
    std::vector<FilePath> paths;
    for (const auto& target : targets)
        if (target.state == TargetState::Differs) paths.push_back(target.path);
    return paths;
}

bool SavePlan::AllMergeable() const
{
    for (const auto& target : targets)
        if (target.state == TargetState::Differs && !target.base) return false;
    return true;
}

FilePath BasePath(const FilePath& outputPath)
{
    return Join(Join(outputPath.Directory(), FilePath::FromUtf8(kBaseDir)), outputPath.FileName());
}

SavePlan PlanSave(const SaveSource& source, const FilePath& saveDir)
{
    SavePlan plan;
    const std::vector<OutputFile> files = OutputFiles(source.names, source.texts);
    const std::vector<OutputFile> generated =
        source.generated ? OutputFiles(source.names, *source.generated) : std::vector<OutputFile>{};
    for (size_t i = 0; i < files.size(); ++i)
        plan.targets.push_back(PlanTarget(Join(saveDir, FilePath::FromEngineText(files[i].name)), *files[i].text,
                                          generated.empty() ? nullptr : generated[i].text, source.names.Profile));
    return plan;
}

void MergeSavePlan(SavePlan& plan)
{
    for (auto& target : plan.targets) {
        if (!target.base) continue;
        // A file left as it was saved has no edits to keep: it takes the new
        // text as it is, with nothing to merge.
        if (*target.current == *target.base)
            target.merge = MergedText{target.text, {}};
        else
            target.merge = MergeFile(target.path.FileName(), *target.base, *target.current, target.text);
    }
}

FilePath BackupPath(const FilePath& path)
{
    const std::string& bytes = path.Utf8();
    const size_t slash = bytes.rfind('/');
    const size_t dot = bytes.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return FilePath::FromUtf8(bytes + "~");
    return FilePath::FromUtf8(bytes.substr(0, dot + 1) + "~" + bytes.substr(dot + 1));
}

void WriteSavePlan(const SavePlan& plan, SaveChoice choice)
{
    // A file that cannot be replaced stops the save before its backup is made,
    // so no backup stands beside a file that was never replaced.
    for (const auto& target : plan.targets)
        if (target.state == TargetState::Differs && Writes(target, choice) && !IsReplaceable(target.path))
            throw ScribantError(CannotCreateFile(target.path));
    for (const auto& target : plan.targets)
        if (target.state == TargetState::Differs && Writes(target, choice)) WriteBackup(target);
    for (const auto& target : plan.targets)
        if (Writes(target, choice))
            WriteFileAtomic(target.path, BytesOf(target.Written(choice)), CannotCreateFile(target.path));
    WriteBases(plan);
}

}  // namespace scribant
