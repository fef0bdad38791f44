#pragma once

#include <QDialog>
#include <string>

#include "db/DatabaseLink.h"
#include "db/LinkFields.h"
#include "db/LinkFile.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace scribant::ui {

// Edits the database link file: provider, server, port or instance, database,
// login and password (never shown in clear), whether the password is stored,
// and a test connection. OK writes the file (mode 0600), keeping the
// properties the dialog does not show. A missing file opens empty; an
// unreadable one opens empty with a warning.
class LinkEditorDialog : public QDialog {
    Q_OBJECT

public:
    LinkEditorDialog(FilePath linkFilePath, DatabaseTimeouts timeouts, QWidget* parent);

    void accept() override;
    // Opens a connection with the fields as they are and shows the outcome.
    void TestConnection();

private:
    void MakeFields();
    void LoadLink();
    void ShowFields(const LinkFields& fields);
    LinkFields Fields() const;

    FilePath linkFilePath_;
    DatabaseTimeouts timeouts_;
    InitString link_;
    QComboBox* provider_ = nullptr;
    QLineEdit* server_ = nullptr;
    QLineEdit* portOrInstance_ = nullptr;
    QLineEdit* database_ = nullptr;
    QLineEdit* user_ = nullptr;
    QLineEdit* password_ = nullptr;
    QCheckBox* savePassword_ = nullptr;
    QLabel* warning_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace scribant::ui
