#include "cli/CliOptions.h"

namespace scribant::cli {

const char* UsageText()
{
    return R"(Usage: scribant-gen [OPTIONS]

Generates a one-form Delphi project (.dpr, .pas, .dfm) from the templates in
the data directory. Without --out the three texts are printed; with --out
they are saved into DIR. Texts on the command line are UTF-8.

Project:
  --prg NAME               project name (default: the settings file, else Project1)
  --unit NAME              unit name (Unit1)
  --form NAME              form name (Form1); the form class is "T" + NAME
  --caption TEXT           form caption (Form1)
  --uses-global UNITS      units added to the interface uses clause, e.g. "DB, ADODB"
  --uses-local UNITS       units for a uses clause in the implementation section

Components (counts and positions 0..9999):
  --labels N               labels lbl1..lblN at Left = --left, Top = --top * n
  --edits N                edits named "edt" + suffix + n at Left = --left + --edit-left-add
  --buttons N              buttons named "btn" + suffix + n at Left 400, Top 25 * n
  --connections N          ADO connections named "con" + suffix + n
  --queries N              ADO queries named "qry" + suffix + n, tied to the first connection
  --left N                 (50)
  --top N                  (30)
  --edit-left-add N        (100)
  --label-caption TEXT     caption prefix of the labels (Param)
  --edit-suffix TEXT       name suffix of the edits (Info)
  --button-suffix TEXT     name suffix of the buttons (Set)
  --button-caption TEXT    caption prefix of the buttons (设置)
  --connection-suffix TEXT name suffix of the connections (empty)
  --query-suffix TEXT      name suffix of the queries (empty)

Data access (show, insert, update and delete methods for one table):
  --table NAME             the table; its columns come from --columns, --columns-file
                           or the database of the link file
  --columns LIST           NAME:TYPE items separated by commas, in column order,
                           e.g. ID:int,Name:varchar,Pay:float
  --columns-file FILE      one NAME:TYPE per line
  --key NAME               the key column (default: the first column)
  --query-name NAME        query component the methods use (qry1)
  --connection-name NAME   connection component that carries the transactions (con1)

Database:
  --link FILE              the data link file (default: DbLink.udl in the data directory)
  --list-tables            print the database's user tables, one per line, and exit

Files:
  --data-dir DIR           data directory with SBTemplates/ and sbset.ini
                           (default: data/ beside the executable)
  --out DIR                save the three files into DIR (which must exist)
  --save-settings          store the names and the save directory in sbset.ini,
                           as the desktop program does (off by default)
  --help                   this text

Exit status: 0 success, 1 a command failed (message on standard error), 2 bad usage.
)";
}

}  // namespace scribant::cli
