#include "dataaccess/MethodHeads.h"

#include <string>

#include "fragments/PascalText.h"

namespace scribant {

void AddMethodHeads(FragmentBuffers& buffers, std::string_view formName, std::string_view kind,
                    std::string_view signature, std::string_view comment)
{
    std::string declaration = "    " + std::string(kind) + " " + std::string(signature);
    if (!comment.empty()) declaration += " " + std::string(comment);
    AddSourceLine(buffers.PrivateFuncs, std::move(declaration), "      ");
    AddSourceLine(buffers.FormFuncs,
                  std::string(kind) + " T" + std::string(formName) + "." + std::string(signature), "  ");
}

}  // namespace scribant
