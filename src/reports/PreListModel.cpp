// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/PreListModel.h"

#include <QThreadPool>
#include <utility>

PreListModel::PreListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// The swap happens inside the reset, so views never see a list half replaced. Growing state and
// held-back rows from an earlier fill are dropped too.
void PreListModel::setList(PreList list)
{
    beginResetModel();
    PreList old = std::exchange(m_list, std::move(list));
    // Freeing a million rows takes the window's thread for tens of
    // milliseconds: a worker frees them.
    if (old.rows.size() > 20000)
        QThreadPool::globalInstance()->start([old = std::move(old)]() mutable { old = PreList(); });
    // Any sort made during an earlier fill is forgotten with it.
    m_growing = false;
    m_sortedWhileGrowing.reset();
    m_heldBack.clear();
    endResetModel();
}

void PreListModel::startGrowing(PreList firstPage)
{
    // setList clears the growing flag, so it has to be set again afterwards.
    setList(std::move(firstPage));
    m_growing = true;
}

void PreListModel::appendRows(QList<PreListRow> &&rows, const QStringList &newTexts)
{
    // The new texts are appended even when no rows come with them.
    m_list.texts += newTexts;
    if (rows.isEmpty())
        return;
    // After a sort during the fill, new rows are held back so the sorted order is not broken.
    // finishGrowing appends them later.
    if (m_sortedWhileGrowing) {
        m_heldBack += std::move(rows);
        return;
    }
    const int first = int(m_list.rows.size());
    // With 100 rows and 50 new ones, rows 100 to 149 are announced.
    beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
    m_list.rows += std::move(rows);
    endInsertRows();
}

void PreListModel::finishGrowing(const PreList &totals)
{
    // Only the totals and flags are taken from the given list; its rows are not used.
    m_list.minuteSum = totals.minuteSum;
    m_list.totalTime = totals.totalTime;
    m_list.totalFee = totals.totalFee;
    m_list.visible = totals.visible;
    m_list.complete = totals.complete;
    m_growing = false;
    // Reading the sort order also clears it. With nothing held back, the earlier sort already
    // covers every row.
    const std::optional<Qt::SortOrder> order = std::exchange(m_sortedWhileGrowing, std::nullopt);
    if (m_heldBack.isEmpty())
        return;
    const int first = int(m_list.rows.size());
    beginInsertRows(QModelIndex(), first, first + int(m_heldBack.size()) - 1);
    m_list.rows += std::exchange(m_heldBack, {});
    endInsertRows();
    // The rows sorted so far keep their order among equals, the later ones
    // follow: as if all had been there at the sort.
    if (order)
        sort(m_sortColumn, *order);
}

void PreListModel::setCaptions(const QStringList &captions)
{
    m_captions = captions;
    // The header of every column is announced as changed.
    emit headerDataChanged(Qt::Horizontal, 0, PreCol::Count - 1);
}

int PreListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_list.rows.size());
}

int PreListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : PreCol::Count;
}

QVariant PreListModel::data(const QModelIndex &index, int role) const
{
    // An index past the rows, or an invalid one, gets no data.
    if (!index.isValid() || index.row() >= m_list.rows.size())
        return QVariant();
    const int c = index.column();
    if (role == Qt::DisplayRole)
        return m_list.cell(index.row(), c);
    // Worked time, price and fee are right-aligned; every other column keeps the view's default.
    if (role == Qt::TextAlignmentRole && (c == PreCol::Worked || c == PreCol::Price || c == PreCol::Fee))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

QVariant PreListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_captions.value(section);
    return QVariant();
}

void PreListModel::sort(int column, Qt::SortOrder order)
{
    // A column outside the model is ignored, and nothing changes.
    if (column < 0 || column >= PreCol::Count)
        return;
    // The column is kept so that finishGrowing can sort again by it.
    m_sortColumn = column;
    if (m_growing)
        m_sortedWhileGrowing = order;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // newToOld[i] is the old index of the row that goes to position i. Each old row is moved once
    // into the new list.
    const QList<int> newToOld = ReportSelection::sortOrder(m_list, column, order == Qt::DescendingOrder);
    QList<PreListRow> sorted;
    sorted.reserve(m_list.rows.size());
    for (const int old : newToOld)
        sorted.append(std::move(m_list.rows[old]));
    m_list.rows = std::move(sorted);
    // The view's selection and current row follow their rows.
    const QModelIndexList before = persistentIndexList();
    if (!before.isEmpty()) {
        // The permutation is inverted, e.g. newToOld [2,0,1] gives oldToNew [1,2,0].
        QList<int> oldToNew(newToOld.size());
        for (int i = 0; i < newToOld.size(); ++i)
            oldToNew[newToOld[i]] = i;
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex &i : before)
            after.append(index(oldToNew.value(i.row(), i.row()), i.column()));
        changePersistentIndexList(before, after);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
