/*
 * Builds the manual page as one roff string: a header and description, then the option section,
 * then exit status, files and examples. ManPage writes the fixed blocks and calls Options between
 * them, which walks OptionTable so the entries follow the table's own order. Option names and help
 * texts go through RoffText on the way, while the fixed blocks are raw strings that already carry
 * their roff escapes.
 */
#include <cctype>
#include <sstream>

#include "cli/CliOptions.h"
#include "cli/Docs.h"
#include "cli/Version.h"

namespace scribant::cli {

namespace {

// Help text as one roff text line: backslashes escaped, every hyphen of an
// option name ("--edit-left-add") written as "\-" so the name neither breaks
// nor prints with typographic hyphens (other hyphens stay hyphens), and a
// leading "." or "'" kept from being read as a request.
std::string RoffText(std::string_view text)
{
    std::string roff;
    // True from the first hyphen of an option name until a character that is neither a hyphen nor
    // alphanumeric, so the inner hyphens of "--edit-left-add" are escaped as well.
    bool inOption = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A hyphen opens an option name at the start of the text or after a space, line break,
        // quote or parenthesis: "(--merge" becomes "(\-\-merge", while the hyphen in "one-form"
        // follows a letter and stays plain.
        const bool wordStart = i == 0 || std::string_view(" \n\"(").find(text[i - 1]) != std::string_view::npos;
        if (c == '-' && (inOption || wordStart)) {
            roff += "\\-";
            inOption = true;
            continue;
        }
        // The cast is needed because help texts hold UTF-8 bytes above 0x7F, and isalnum is
        // undefined for a negative char.
        if (!std::isalnum(static_cast<unsigned char>(c))) inOption = false;
        if (c == '\\') roff += "\\e";
        else roff += c == '\n' ? ' ' : c;
    }
    // Line breaks have become spaces by now, so the result is a single line and just its first
    // character could start a request. The zero-width "\&" in front hides it.
    if (roff.starts_with('.') || roff.starts_with('\'')) roff.insert(0, "\\&");
    return roff;
}

void Options(std::ostream& page)
{
    page << ".SH OPTIONS\n";
    for (const auto& group : OptionTable()) {
        page << ".SS \"" << group.title << "\"\n";
        for (const auto& option : group.options) {
            // .TP takes the next line as the tag and the text after it as the indented body, so
            // the names must stay together on one line with the help on the following one.
            page << ".TP\n";
            if (!option.shortName.empty()) page << "\\fB" << RoffText(option.shortName) << "\\fR, ";
            page << "\\fB" << RoffText(option.name) << "\\fR";
            if (!option.value.empty()) page << " \\fI" << option.value << "\\fR";
            page << "\n" << RoffText(option.help) << "\n";
        }
    }
}

}  // namespace

std::string ManPage()
{
    std::ostringstream page;
    // The raw string after the version starts with the quote that closes the "Scribant ..."
    // argument of .TH, then adds "User Commands" as the last argument.
    page << ".\\\" -*- coding: UTF-8 -*-\n"
            ".\\\" Made from the option table of scribant-gen at build time.\n"
            ".TH SCRIBANT-GEN 1 \"\" \"Scribant "
         << kScribantVersion << R"(" "User Commands"
.SH NAME
scribant-gen \- generate the starting code of a one-form Delphi project
.SH SYNOPSIS
.B scribant-gen
[\fIOPTIONS\fR]
.SH DESCRIPTION
.B scribant-gen
writes the three files of a one-form Delphi 7 project \(em the project file
(.dpr), the unit (.pas) and the form file (.dfm) \(em from the templates in the
data directory, with the labels, edits, buttons, ADO connections and queries
asked for. With \fB\-\-table\fR it adds show, insert, update and delete methods
for a SQL Server table, whose columns come from \fB\-\-columns\fR or from the
database named by the data link file.
.PP
Without \fB\-\-out\fR the three texts are printed. With \fB\-\-out\fR they are
saved into that directory: a file that is already there with the same bytes is
left untouched, a missing one is written, and one that differs is replaced
only with \fB\-\-force\fR, which keeps its previous text beside it under
Delphi's backup name (\fIUnit1.~pas\fR, \fIUnit1.~dfm\fR, \fIProject1.~dpr\fR).
\fB\-\-diff\fR shows what a save would change.
.PP
With several \fB\-\-table\fR options or \fB\-\-all\-tables\fR, each table's
project goes into its own subdirectory of \fB\-\-out\fR, named after the
table. A table that fails is reported and the others are still generated.
.PP
Texts on the command line and on the output are UTF-8; the generated files use
the GB18030 code page and CR LF line breaks, as Delphi expects.
)";
    Options(page);
    page << R"(.SH EXIT STATUS
0 success, 1 a command failed (the message is on standard error), 2 bad usage.
With \fB\-\-diff\fR: 0 nothing would change, 1 something would, 2 trouble.
.SH FILES
.TP
\fIdata/\fR beside the executable
\fISBTemplates/\fR (the three templates), \fIsbset.ini\fR (names and save
directory of the last run) and \fIDbLink.udl\fR (the database link). When that
directory is not writable, \fI$XDG_DATA_HOME/scribant/data/\fR (or
\fI~/.local/share/scribant/data/\fR) is used instead.
.SH EXAMPLES
.nf
scribant\-gen \-\-prg Demo \-\-caption "Staff" \-\-out /tmp/demo
scribant\-gen \-\-table Staff \-\-columns ID:int,Name:varchar,Pay:float \-\-out /tmp/demo
scribant\-gen \-\-table Staff \-\-out /tmp/demo \-\-diff
scribant\-gen \-\-all\-tables \-\-out /tmp/all
.fi
.SH SEE ALSO
.BR diff (1)
)";
    return page.str();
}

}  // namespace scribant::cli
