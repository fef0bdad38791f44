/*
 * Writes the opening of a generated method: its declaration, its implementation head and its
 * statement constant. Head and constant both go to the end of FormFuncs, so AddMethodHeads must
 * come first, then AddStatementConst, then the body.
 */
#include "dataaccess/MethodHeads.h"

#include <string>

#include "fragments/PascalText.h"

namespace scribant {

void AddMethodHeads(FragmentBuffers& buffers, std::string_view formClass, std::string_view kind,
                    std::string_view signature, std::string_view comment)
{
    std::string declaration = "    " + std::string(kind) + " " + std::string(signature);
    if (!comment.empty()) declaration += " " + std::string(comment);
    AddSourceLine(buffers.PrivateFuncs, declaration, "      ");
    AddSourceLine(buffers.FormFuncs,
                  std::string(kind) + " " + std::string(formClass) + "." + std::string(signature), "  ");
}

std::string StatementConstName(std::string_view method) { return "voSql_" + std::string(method); }

std::string AddStatementConst(FragmentBuffers& buffers, std::string_view method, std::string_view statement)
{
    const std::string constant = StatementConstName(method);
    // Standing between head and body, the section makes the constant local to its method.
    buffers.FormFuncs.push_back("const");
    AddStringConst(buffers.FormFuncs, "  ", constant, statement);
    return constant;
}

}  // namespace scribant
