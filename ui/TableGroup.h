#pragma once

#include "ui/EtchedGroupBox.h"

#include "core/SessionState.h"

class QListWidget;

namespace scribant::ui {

// The group "数据表列表" (grpTable) with the list of the database's user
// tables (lbTable): unsorted, one selected item at most.
class TableGroup : public EtchedGroupBox {
    Q_OBJECT

public:
    explicit TableGroup(QWidget* parent);

    // The items become the names, in order; nothing is selected.
    void ShowTableNames(const LineList& names);

signals:
    // The user selected a table, by mouse or keyboard (lbTableClick).
    void TableChosen(const QString& name);

private:
    void EmitFirstSelected();

    QListWidget* lbTable_;
};

}  // namespace scribant::ui
