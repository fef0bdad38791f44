#include "generate/SavePlan.h"

#include "core/CodePage.h"
#include "core/Error.h"
#include "core/FileIo.h"
#include "core/Text.h"

namespace scribant {

namespace {

SaveTarget PlanTarget(const std::string& path, const std::string& tabText, OutputProfile profile)
{
    SaveTarget target{path, nullptr, {}, TargetState::New, ReadFileBytes(path)};
    if (profile == OutputProfile::Delphi7)
        target.tabText = &tabText;
    else
        target.converted = FileBytes(profile, tabText);
    if (target.current)
        target.state = *target.current == target.Text() ? TargetState::Same : TargetState::Differs;
    else if (IsRegularFile(target.path))
        target.state = TargetState::Differs;  // there, but unreadable: never replaced unasked
    return target;
}

// Keeps the bytes the file holds now in its backup. The bytes are read again
// here rather than taken from the plan, so a file edited while the user was
// asked still has its latest text kept.
void WriteBackup(const SaveTarget& target)
{
    const std::string backup = BackupPath(target.path);
    auto bytes = ReadFileBytes(target.path);
    if (!bytes) {
        if (IsRegularFile(target.path)) throw ScribantError(CannotOpenFile(target.path));
        return;  // gone meanwhile: nothing to keep
    }
    WriteFileAtomic(backup, *bytes, CannotCreateFile(backup),
                    WriteOptions{FileMode(target.path).value_or(0666), true});
}

std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

std::vector<std::string> SavePlan::Differing() const
{
    std::vector<std::string> paths;
    for (const auto& target : targets)
        if (target.state == TargetState::Differs) paths.push_back(target.path);
    return paths;
}

SavePlan PlanSave(const SessionState& state, const std::string& saveDir, const CodeTabs& tabs)
{
    SavePlan plan;
    for (const OutputFile& file : OutputFiles(state, tabs))
        plan.targets.push_back(
            PlanTarget(OutputFilePath(saveDir, CodePageToUtf8(file.name)), *file.text, state.Profile));
    return plan;
}

std::string BackupPath(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "~";
    return path.substr(0, dot + 1) + "~" + path.substr(dot + 1);
}

void WriteSavePlan(const SavePlan& plan)
{
    // A file that cannot be replaced stops the save before its backup is made,
    // so no backup stands beside a file that was never replaced.
    for (const auto& target : plan.targets)
        if (target.state == TargetState::Differs && !IsReplaceable(target.path))
            throw ScribantError(CannotCreateFile(target.path));
    for (const auto& target : plan.targets)
        if (target.state == TargetState::Differs) WriteBackup(target);
    for (const auto& target : plan.targets)
        if (target.state != TargetState::Same) WriteFileAtomic(target.path, target.Text(), CannotCreateFile(target.path));
}

std::string ReplaceQuestion(const std::vector<std::string>& differing)
{
    std::string question = Utf8ToCodePage("下列文件已存在，内容与生成的代码不同：");
    std::string backups;
    for (const auto& path : differing) {
        question += std::string(kCrLf) + SystemTextToCodePage(path);
        backups += (backups.empty() ? "" : Utf8ToCodePage("、")) + SystemTextToCodePage(FileName(BackupPath(path)));
    }
    return question + std::string(kCrLf) + Utf8ToCodePage("替换这些文件吗？原文件将保存为 ") + backups +
           Utf8ToCodePage("。");
}

}  // namespace scribant
