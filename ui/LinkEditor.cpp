/*
 * Blocks in the dialog's own event loop until the user closes the dialog.
 */
#include "ui/LinkEditor.h"

#include "ui/LinkEditorDialog.h"

namespace scribant::ui {

void DialogLinkEditor::Edit(QWidget* parent, const FilePath& linkFilePath)
{
    LinkEditorDialog dialog(linkFilePath, timeouts_, parent);
    dialog.exec();
}

}  // namespace scribant::ui
