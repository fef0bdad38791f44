#pragma once

#include <QString>
#include <exception>
#include <string>
#include <vector>

#include "dataaccess/TableColumns.h"
#include "ui/LinkEditor.h"
#include "ui/MessageBoxes.h"

namespace scribant::testing {

// What the user was shown, in order: message boxes and the link editor.
struct Shown {
    std::string kind;  // "information", "error", "question", "replace question", "about", "link editor"
    QString caption;   // of error boxes
    QString text;      // the link file's path for the link editor
};

// Records every box and answers the questions.
class FakeMessageBoxes : public ui::MessageBoxes {
public:
    explicit FakeMessageBoxes(std::vector<Shown>& log) : log_(log) {}
    void Information(QWidget*, const QString& text) override { log_.push_back({"information", {}, text}); }
    void Error(QWidget*, const QString& caption, const QString& text) override
    {
        log_.push_back({"error", caption, text});
    }
    bool ConfirmDiscard(QWidget*, const QString& text) override
    {
        log_.push_back({"question", {}, text});
        return discard;
    }
    bool ConfirmReplace(QWidget*, const QString& text) override
    {
        log_.push_back({"replace question", {}, text});
        return replace;
    }
    SaveChoice AskMergeOrReplace(QWidget*, const QString& text) override
    {
        log_.push_back({"merge question", {}, text});
        return merge;
    }
    void About(QWidget*, const QString& text) override { log_.push_back({"about", {}, text}); }

    bool discard = false;  // the answer to the close question
    bool replace = false;  // the answer to the question before replacing files
    SaveChoice merge = SaveChoice::Cancel;  // the answer when some could be merged

private:
    std::vector<Shown>& log_;
};

class FakeLinkEditor : public ui::LinkEditor {
public:
    explicit FakeLinkEditor(std::vector<Shown>& log) : log_(log) {}
    void Edit(QWidget*, const FilePath& linkFilePath) override
    {
        log_.push_back({"link editor", {}, QString::fromStdString(linkFilePath.Utf8())});
    }

private:
    std::vector<Shown>& log_;
};

// The columns of any table: ID int (the key), Name varchar, Pay float; or
// none, as for a table that no longer exists; or a failure.
class FakeColumns : public ColumnSource {
public:
    TableColumns ReadColumns(const std::string& tableName) override
    {
        requested.push_back(tableName);
        if (failure) std::rethrow_exception(failure);
        if (none) return {};
        return answer;
    }
    TableColumns answer{{{"ID", "int"}, {"Name", "varchar"}, {"Pay", "float"}}, {"ID"}};
    std::vector<std::string> requested;
    bool none = false;
    std::exception_ptr failure;  // thrown instead of answering
};

}  // namespace scribant::testing
