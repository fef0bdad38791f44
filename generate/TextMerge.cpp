/*
 * Merges texts by lines and writes unified diffs through libgit2, whose functions are looked up at
 * run time into one table. Both entry points take that table from Git(), so the first one to need
 * it loads the library, and a failed load comes out of that call as a ScribantError. What libgit2
 * allocates is copied into strings and released with libgit2's own functions.
 */
#include "generate/TextMerge.h"

#include <dlfcn.h>
#include <git2.h>

#include <memory>

#include "core/Error.h"

namespace scribant {

namespace {

// The functions of libgit2 used here. The library is loaded when a merge or
// a diff first needs it: linked in, it and the TLS, SSH and HTTP libraries it
// brings would be loaded at every start of scribant-gen, which costs more
// than a whole default generate.
struct Libgit2 {
    decltype(&git_merge_file_input_init) mergeInputInit;
    decltype(&git_merge_file_options_init) mergeOptionsInit;
    decltype(&git_merge_file) mergeFile;
    decltype(&git_merge_file_result_free) mergeResultFree;
    decltype(&git_diff_options_init) diffOptionsInit;
    decltype(&git_patch_from_buffers) patchFromBuffers;
    decltype(&git_patch_to_buf) patchToBuf;
    decltype(&git_patch_free) patchFree;
    decltype(&git_buf_dispose) bufDispose;
};

// The pointer type is deduced from the table's field, which takes its type from git2.h, so the
// cast gives the signature the header declares. A missing symbol throws here, so no null pointer
// is left to be called later.
template <typename Function>
void Resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (!function) throw ScribantError(Message(MessageId::NotInLibgit2, {name}));
}

Libgit2 LoadLibgit2()
{
    // The version in the file name comes from the header compiled against, so the structs and
    // signatures used here fit the library loaded.
    const std::string file = "libgit2.so." LIBGIT2_SOVERSION;
    // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a merge. The
    // handle is not closed: the table's pointers are used for the rest of the process.
    void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) throw ScribantError(Message(MessageId::CannotLoadLibgit2, {file, ::dlerror()}));
    Libgit2 git{};
    Resolve(library, "git_merge_file_input_init", git.mergeInputInit);
    Resolve(library, "git_merge_file_options_init", git.mergeOptionsInit);
    Resolve(library, "git_merge_file", git.mergeFile);
    Resolve(library, "git_merge_file_result_free", git.mergeResultFree);
    Resolve(library, "git_diff_options_init", git.diffOptionsInit);
    Resolve(library, "git_patch_from_buffers", git.patchFromBuffers);
    Resolve(library, "git_patch_to_buf", git.patchToBuf);
    Resolve(library, "git_patch_free", git.patchFree);
    Resolve(library, "git_buf_dispose", git.bufDispose);
    decltype(&git_libgit2_init) init = nullptr;
    Resolve(library, "git_libgit2_init", init);
    init();  // once per process: libgit2's global state
    return git;
}

const Libgit2& Git()
{
    // Initialised once, even with several threads. If loading throws, the static stays
    // uninitialised and the next call tries again.
    static const Libgit2 git = LoadLibgit2();
    return git;
}

// The input points at the text's bytes without copying them, so the text must outlive the merge.
git_merge_file_input Input(std::string_view text)
{
    git_merge_file_input input;
    Git().mergeInputInit(&input, GIT_MERGE_FILE_INPUT_VERSION);
    input.ptr = text.data();
    input.size = text.size();
    return input;
}

int CountConflicts(std::string_view text)
{
    int count = 0;
    // Looks only at line starts, for the seven "<" and the space that open a conflict.
    for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        if (text.substr(at, 8) == "<<<<<<< ") ++count;
        // On a last line without a break, npos + 1 would wrap to 0 and start the scan over.
        if (text.find('\n', at) == std::string_view::npos) break;
    }
    return count;
}

}  // namespace

std::optional<MergedLines> MergeTexts(std::string_view base, std::string_view yours, std::string_view generated,
                                     std::string_view label)
{
    const Libgit2& git = Git();
    const git_merge_file_input ancestor = Input(base), ours = Input(yours), theirs = Input(generated);
    // Named locals, because the options keep only their c_str pointers until the merge has run.
    const std::string ourLabel = std::string(label) + " (yours)", theirLabel = std::string(label) + " (generated)";
    git_merge_file_options options;
    git.mergeOptionsInit(&options, GIT_MERGE_FILE_OPTIONS_VERSION);
    options.our_label = ourLabel.c_str();
    options.their_label = theirLabel.c_str();
    git_merge_file_result result{};
    if (git.mergeFile(&result, &ancestor, &ours, &theirs, &options) != 0) return std::nullopt;
    // The result struct is on the stack, so this frees only what libgit2 allocated inside it, on
    // each return below.
    const std::unique_ptr<git_merge_file_result, void (*)(git_merge_file_result*)> owned(&result, git.mergeResultFree);
    if (result.ptr == nullptr) return std::nullopt;
    MergedLines merged{std::string(result.ptr, result.len), 0};
    // Counted only when libgit2 reports a conflict, so a cleanly merged text that happens to hold
    // marker lines still counts 0.
    if (!result.automergeable) merged.conflicts = CountConflicts(merged.text);
    return merged;
}

std::string UnifiedDiff(std::string_view oldText, std::string_view newText, std::string_view oldLabel,
                        std::string_view newLabel, int context)
{
    // Equal texts are answered before libgit2 is needed, so they never cause it to be loaded.
    if (oldText == newText) return {};
    const Libgit2& git = Git();
    git_diff_options options;
    git.diffOptionsInit(&options, GIT_DIFF_OPTIONS_VERSION);
    // Without FORCE_TEXT, content that libgit2 takes for binary would give no line hunks.
    options.flags |= GIT_DIFF_FORCE_TEXT | GIT_DIFF_MINIMAL;
    options.context_lines = static_cast<uint32_t>(context);
    options.old_prefix = "";
    options.new_prefix = "";
    const std::string oldPath(oldLabel), newPath(newLabel);
    git_patch* patch = nullptr;
    if (git.patchFromBuffers(&patch, oldText.data(), oldText.size(), oldPath.c_str(), newText.data(), newText.size(),
                               newPath.c_str(), &options) != 0)
        throw ScribantError(Message(MessageId::CannotCompare, {newPath}));
    const std::unique_ptr<git_patch, void (*)(git_patch*)> ownedPatch(patch, git.patchFree);
    git_buf buffer{};
    if (git.patchToBuf(&buffer, patch) != 0) throw ScribantError(Message(MessageId::CannotCompare, {newPath}));
    std::string diff(buffer.ptr, buffer.size);
    git.bufDispose(&buffer);
    // git's own header lines ("diff --git", "index", file modes) go, and the
    // labels are written as given (git quotes names that are not ASCII): the
    // diff starts at "---" as diff -u's does.
    const size_t hunks = diff.find("\n@@ ");
    if (hunks == std::string::npos) return {};
    // The cut begins at the line break before the first "@@", which therefore ends the "+++" line.
    return "--- " + oldPath + "\n+++ " + newPath + diff.substr(hunks);
}

}  // namespace scribant
