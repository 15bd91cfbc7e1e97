// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/windows/SortableList.h"

#include "common/SortCompare.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QTreeView>
#include <algorithm>

SortableListModel::SortableListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// With the same number of titles, only their texts change. Views keep their rows and selection;
// qMax keeps the last section at 0 when both lists are empty. A different number of titles changes
// columnCount, which needs a full reset.
void SortableListModel::setHeaders(const QStringList &titles)
{
    if (titles.size() == m_headers.size()) {
        m_headers = titles;
        emit headerDataChanged(Qt::Horizontal, 0, qMax(0, int(titles.size()) - 1));
        return;
    }
    beginResetModel();
    m_headers = titles;
    endResetModel();
}

// A reset drops every persistent index, so views lose their selection and current row.
void SortableListModel::setRows(const QList<QStringList> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int SortableListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SortableListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant SortableListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const QStringList &row = m_rows.at(index.row());
    // A row shorter than the header list shows empty cells in the missing columns.
    return index.column() < row.size() ? row.at(index.column()) : QString();
}

QVariant SortableListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Sections beyond the titles fall back to QAbstractTableModel's default header text.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_headers.size())
        return m_headers.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Sorts a permutation of row numbers, not the rows themselves. Persistent indexes (selection,
// current row) are then moved to the new positions. Example: rows "10","9","b" give perm [1,0,2],
// so newPos is [1,0,2] as well.
void SortableListModel::sort(int column, Qt::SortOrder order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QList<int> perm(m_rows.size());
    for (int i = 0; i < perm.size(); ++i)
        perm[i] = i;
    auto text = [&](int r) { return column < m_rows.at(r).size() ? m_rows.at(r).at(column) : QString(); };
    // stable_sort keeps rows that compare equal in their previous order. That holds for descending
    // order too, because c > 0 is still a strict ordering.
    std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) {
        const int c = SortCompare::compare(text(a), text(b));
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    QList<QStringList> sorted;
    sorted.reserve(m_rows.size());
    QList<int> newPos(m_rows.size());
    for (int i = 0; i < perm.size(); ++i) {
        sorted << m_rows.at(perm.at(i));
        newPos[perm.at(i)] = i;
    }
    m_rows = sorted;
    QModelIndexList after;
    for (const QModelIndex &i : before)
        after << index(newPos.at(i.row()), i.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The model belongs to this object, and this object belongs to the view, so both go away with the
// view.
SortableList::SortableList(QTreeView *view)
    : QObject(view)
    , m_view(view)
    , m_model(new SortableListModel(this))
{
    view->setModel(m_model);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setSectionsClickable(true);
    view->header()->setSortIndicatorShown(false);
    connect(view->header(), &QHeaderView::sectionClicked, this, &SortableList::sortByColumn);
    // A chosen row, not the current one: a view that gets the focus makes its
    // first row current without choosing it.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this](const QItemSelection &chosen) {
        const QModelIndexList rows = chosen.indexes();
        if (!rows.isEmpty())
            emit selected(m_model->rowTexts(rows.first().row()));
    });
}

void SortableList::setHeaders(const QStringList &titles)
{
    m_model->setHeaders(titles);
    applyWidths();
}

void SortableList::setColumnWidths(const QList<int> &widths)
{
    m_widths = widths;
    applyWidths();
}

// Only as many widths as there are columns are applied. They are reapplied after every header or
// row change.
void SortableList::applyWidths()
{
    for (int c = 0; c < m_widths.size() && c < m_model->columnCount(); ++c)
        m_view->setColumnWidth(c, m_widths.at(c));
}

// The blocker keeps the reset from reaching selected(). The sort indicator goes because the new
// rows are not known to be sorted.
void SortableList::setRows(const QList<QStringList> &rows)
{
    const QSignalBlocker block(m_view->selectionModel());
    m_model->setRows(rows);
    m_view->header()->setSortIndicatorShown(false);
    applyWidths();
}

// Always ascending: a second click on the same title does not reverse the order. Blocking keeps
// the reordered selection from sending selected().
void SortableList::sortByColumn(int column)
{
    const QSignalBlocker block(m_view->selectionModel());
    m_model->sort(column, Qt::AscendingOrder);
    m_view->header()->setSortIndicator(column, Qt::AscendingOrder);
    m_view->header()->setSortIndicatorShown(true);
}

// Not blocked, so the selection change sends selected() as a click would.
void SortableList::selectRow(int row)
{
    const QModelIndex i = m_model->index(row, 0);
    m_view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
