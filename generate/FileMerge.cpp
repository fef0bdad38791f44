/*
 * Chooses how a saved file is merged and compared. MergeFile opens the variant to learn the
 * encoding, tries the structural merge that the file's extension selects, and falls back to a
 * merge by lines when there is none or it returns nothing. Both routes end in a MergedText of the
 * same encoding with its conflicts named, by the structural merge itself or by line number here.
 * FileDiff turns both texts into UTF-8 before comparing them.
 */
#include "generate/FileMerge.h"

#include "core/CodePage.h"
#include "generate/FormMerge.h"
#include "generate/UnitMerge.h"
#include "generate/TextMerge.h"

namespace scribant {

namespace {

// The file's name as a marker line of its own encoding spells it.
std::string Label(const FilePath& fileName, const CodePageFileText&) { return fileName.EngineText(); }
std::string Label(const FilePath& fileName, const Utf8FileText&) { return CodePageToUtf8(fileName.EngineText()); }

// The line of each conflict's "<<<<<<< " marker, as its name.
std::vector<std::string> ConflictLines(std::string_view text)
{
    std::vector<std::string> lines;
    // Counted from 1 in the merged text, so marker lines written for earlier conflicts count too.
    int line = 1;
    for (size_t at = 0; at < text.size(); ++line) {
        if (text.substr(at, 8) == "<<<<<<< ") lines.push_back("line " + std::to_string(line));
        const size_t end = text.find('\n', at);
        // The last line may lack a break; without this exit the scan would not end there.
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return lines;
}

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The merge that knows the file's kind, when it understands the three texts.
std::optional<StructuralMerge> MergeByKind(std::string_view fileName, std::string_view base, std::string_view yours,
                                           std::string_view generated, std::string_view label)
{
    if (EndsWith(fileName, ".dfm") || EndsWith(fileName, ".lfm")) return MergeForms(base, yours, generated, label);
    if (EndsWith(fileName, ".pas")) return MergeUnits(base, yours, generated, label);
    return std::nullopt;
}

template <typename Encoding>
std::optional<MergedText> Merge(const FilePath& fileName, const FileText<Encoding>& base,
                                const FileText<Encoding>& yours, const FileText<Encoding>& generated)
{
    // The label goes between the files' own bytes, so it has to be in their encoding; the three
    // texts share one type, so base can stand for them.
    const std::string label = Label(fileName, base);
    if (auto merged = MergeByKind(fileName.Utf8(), base.Bytes(), yours.Bytes(), generated.Bytes(), label))
        return MergedText{FileText<Encoding>(std::move(merged->text)), std::move(merged->conflicts)};
    auto merged = MergeTexts(base.Bytes(), yours.Bytes(), generated.Bytes(), label);
    if (!merged) return std::nullopt;
    // Must come before the next statement, which moves the scanned text away.
    std::vector<std::string> conflicts = merged->conflicts ? ConflictLines(merged->text) : std::vector<std::string>{};
    return MergedText{FileText<Encoding>(std::move(merged->text)), std::move(conflicts)};
}

}  // namespace

std::optional<MergedText> MergeFile(const FilePath& fileName, const AnyFileText& base, const AnyFileText& yours,
                                    const AnyFileText& generated)
{
    return std::visit(
        [&](const auto& b) -> std::optional<MergedText> {
            using Text = std::decay_t<decltype(b)>;
            // The other two texts must hold the same encoding as base: std::get throws
            // std::bad_variant_access otherwise.
            return Merge(fileName, b, std::get<Text>(yours), std::get<Text>(generated));
        },
        base);
}

std::string FileDiff(const AnyFileText& oldText, const AnyFileText& newText, std::string_view oldLabel,
                     std::string_view newLabel)
{
    return std::visit(
        [&](const auto& before) {
            using Text = std::decay_t<decltype(before)>;
            return UnifiedDiff(TerminalText(before), TerminalText(std::get<Text>(newText)), oldLabel, newLabel);
        },
        oldText);
}

}  // namespace scribant
