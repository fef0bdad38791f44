#include "generate/TextMerge.h"

#include <git2.h>

#include <memory>

#include "core/Error.h"

namespace scribant {

namespace {

// libgit2 keeps global state that must be set up once per process; the merge
// and diff functions need no repository.
void InitLibgit2()
{
    static const int initialised = git_libgit2_init();
    (void)initialised;
}

git_merge_file_input Input(std::string_view text)
{
    git_merge_file_input input;
    git_merge_file_input_init(&input, GIT_MERGE_FILE_INPUT_VERSION);
    input.ptr = text.data();
    input.size = text.size();
    return input;
}

int CountConflicts(std::string_view text)
{
    int count = 0;
    for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        if (text.substr(at, 8) == "<<<<<<< ") ++count;
        if (text.find('\n', at) == std::string_view::npos) break;
    }
    return count;
}

}  // namespace

std::optional<MergedText> MergeTexts(std::string_view base, std::string_view yours, std::string_view generated,
                                     std::string_view label)
{
    InitLibgit2();
    const git_merge_file_input ancestor = Input(base), ours = Input(yours), theirs = Input(generated);
    const std::string ourLabel = std::string(label) + " (yours)", theirLabel = std::string(label) + " (generated)";
    git_merge_file_options options;
    git_merge_file_options_init(&options, GIT_MERGE_FILE_OPTIONS_VERSION);
    options.our_label = ourLabel.c_str();
    options.their_label = theirLabel.c_str();
    git_merge_file_result result{};
    if (git_merge_file(&result, &ancestor, &ours, &theirs, &options) != 0) return std::nullopt;
    const std::unique_ptr<git_merge_file_result, void (*)(git_merge_file_result*)> owned(&result,
                                                                                         git_merge_file_result_free);
    if (result.ptr == nullptr) return std::nullopt;
    MergedText merged{std::string(result.ptr, result.len), 0};
    if (!result.automergeable) merged.conflicts = CountConflicts(merged.text);
    return merged;
}

std::string UnifiedDiff(std::string_view oldText, std::string_view newText, std::string_view oldLabel,
                        std::string_view newLabel, int context)
{
    if (oldText == newText) return {};
    InitLibgit2();
    git_diff_options options;
    git_diff_options_init(&options, GIT_DIFF_OPTIONS_VERSION);
    options.flags |= GIT_DIFF_FORCE_TEXT | GIT_DIFF_MINIMAL;
    options.context_lines = static_cast<uint32_t>(context);
    options.old_prefix = "";
    options.new_prefix = "";
    const std::string oldPath(oldLabel), newPath(newLabel);
    git_patch* patch = nullptr;
    if (git_patch_from_buffers(&patch, oldText.data(), oldText.size(), oldPath.c_str(), newText.data(), newText.size(),
                               newPath.c_str(), &options) != 0)
        throw ScribantError("Cannot compare " + newPath);
    const std::unique_ptr<git_patch, void (*)(git_patch*)> ownedPatch(patch, git_patch_free);
    git_buf buffer{};
    if (git_patch_to_buf(&buffer, patch) != 0) throw ScribantError("Cannot compare " + newPath);
    std::string diff(buffer.ptr, buffer.size);
    git_buf_dispose(&buffer);
    // git's own header lines ("diff --git", "index", file modes) go, and the
    // labels are written as given (git quotes names that are not ASCII): the
    // diff starts at "---" as diff -u's does.
    const size_t hunks = diff.find("\n@@ ");
    if (hunks == std::string::npos) return {};
    return "--- " + oldPath + "\n+++ " + newPath + diff.substr(hunks);
}

}  // namespace scribant
