/*
 * Lists table names and reports the chosen one: ShowTableNames() refills the list with converted
 * names, and a selection change runs EmitFirstSelected(), which passes the item's text on through
 * TableChosen.
 */
#include "ui/TableGroup.h"

#include <QListWidget>

#include "ui/QtText.h"

namespace scribant::ui {

namespace {

constexpr int kItemHeight = 12;

}  // namespace

TableGroup::TableGroup(QWidget* parent) : EtchedGroupBox(tr("数据表列表"), parent), lbTable_(new QListWidget(this))
{
    setObjectName(QStringLiteral("grpTable"));
    setGeometry(7, 6, 182, 395);
    lbTable_->setObjectName(QStringLiteral("lbTable"));
    lbTable_->setGeometry(11, 17, 156, 368);
    lbTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    lbTable_->setUniformItemSizes(true);
    connect(lbTable_, &QListWidget::itemSelectionChanged, this, &TableGroup::EmitFirstSelected);
}

void TableGroup::ShowTableNames(const LineList& names)
{
    lbTable_->clear();
    for (const std::string& name : names) {
        // Passing the list as parent appends the item and gives the list ownership; clear()
        // deletes it on the next refill.
        auto* item = new QListWidgetItem(FromCodePage(name), lbTable_);
        item->setSizeHint(QSize(lbTable_->fontMetrics().horizontalAdvance(item->text()), kItemHeight));
    }
}

void TableGroup::EmitFirstSelected()
{
    const QList<QListWidgetItem*> selected = lbTable_->selectedItems();
    // The selection can also change to nothing, as when the item is deselected; no signal goes out
    // then.
    if (!selected.isEmpty()) emit TableChosen(selected.first()->text());
}

}  // namespace scribant::ui
