#include "dataaccess/MethodHeads.h"

#include <string>

#include "fragments/LineTemplate.h"

namespace scribant {

void AddMethodHeads(FragmentBuffers& buffers, std::string_view formName, std::string_view declaration,
                    std::string_view tableName, std::string_view params)
{
    buffers.PrivateFuncs.push_back("    " + FormatTemplate(declaration, {"", tableName, params}));
    const std::string classPrefix = "T" + std::string(formName) + ".";
    buffers.FormFuncs.push_back(FormatTemplate(declaration, {classPrefix, tableName, params}));
}

}  // namespace scribant
