#pragma once

#include <string>

#include "db/DatabaseLink.h"

class QWidget;

namespace scribant::ui {

// The link-editing command's way of letting the user edit the link file.
class LinkEditor {
public:
    virtual ~LinkEditor() = default;
    virtual void Edit(QWidget* parent, const FilePath& linkFilePath) = 0;
};

// Edits the link file in the modal link editor dialog.
class DialogLinkEditor : public LinkEditor {
public:
    explicit DialogLinkEditor(DatabaseTimeouts timeouts) : timeouts_(timeouts) {}
    void Edit(QWidget* parent, const FilePath& linkFilePath) override;

private:
    DatabaseTimeouts timeouts_;
};

}  // namespace scribant::ui
