/*
 * Lays out a merge conflict as text: the user's lines, then the generated ones, between marker
 * lines.
 */
#include "generate/ConflictMarkers.h"

namespace scribant {

namespace {

void AppendLines(std::string& text, std::string_view lines, std::string_view lineBreak)
{
    // An unfinished last line is closed so that the next marker starts its own line; empty input
    // adds nothing.
    text += lines;
    if (!lines.empty() && lines.back() != '\n') text += lineBreak;
}

}  // namespace

std::string ConflictText(std::string_view yours, std::string_view generated, std::string_view label,
                         std::string_view lineBreak)
{
    std::string text = "<<<<<<< ";
    ((text += label) += " (yours)") += lineBreak;
    AppendLines(text, yours, lineBreak);
    (text += "=======") += lineBreak;
    AppendLines(text, generated, lineBreak);
    ((text += ">>>>>>> ") += label) += " (generated)";
    return text += lineBreak;
}

std::string_view LineBreakOf(std::string_view text)
{
    // The first break decides for the whole text; without one, the answer is "\n".
    const size_t end = text.find('\n');
    return end != std::string_view::npos && end > 0 && text[end - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace scribant
