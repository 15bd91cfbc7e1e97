// SPDX-License-Identifier: GPL-3.0-or-later
#include "registers/windows/EditorWindow.h"

#include "common/windows/FatFrames.h"
#include "common/windows/SortableList.h"
#include "registers/windows/TfrmImportData.h"

#include <QAbstractButton>

// A Qt::Tool dialog; the refresh callback becomes the DialogUi hook, so refreshMain in the editors
// reaches the main window.
EditorWindow::EditorWindow(TDatabase &db, std::function<void()> refreshMain, QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , m_db(db)
    , m_dialogs(this)
{
    m_dialogs.onRefresh = std::move(refreshMain);
    // Focus requests find a child by its object name, so widgets must carry names like "edNr";
    // unknown names are ignored.
    m_dialogs.onFocus = [this](const QString &control) {
        if (auto *w = findChild<QWidget *>(control))
            w->setFocus();
    };
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::wire(
    QTreeView *view, const QList<int> &widths, const Frames &frames, const Buttons &buttons, Records records)
{
    m_records = std::move(records);
    // wire must run before prepareAndShow, reloadList or apply, since they all use m_list and
    // m_records.
    m_list = new SortableList(view);
    m_list->setColumnWidths(widths);
    m_frames = new FatFrames(this);
    for (const auto &[field, frame] : frames)
        m_frames->add(field, frame);

    connect(m_list, &SortableList::selected, this, [this](const QStringList &row) {
        // The list's first column is the record number, which select loads into the logic's
        // fields.
        m_records.select(row.value(0));
        fromLogic();
    });
    connect(buttons.save, &QAbstractButton::clicked, this, [this] { apply(m_records.save); });
    connect(buttons.remove, &QAbstractButton::clicked, this, [this] { apply(m_records.remove); });
    connect(buttons.clear, &QAbstractButton::clicked, this, [this] {
        // The widgets are copied into the logic before clearing so that clear acts on the current
        // state, then the cleared fields are shown.
        toLogic();
        m_records.clear();
        fromLogic();
    });
    connect(buttons.close, &QAbstractButton::clicked, this, &QDialog::accept);
}

int EditorWindow::prepareAndShow()
{
    prepare();
    return exec();
}

void EditorWindow::reloadList()
{
    try {
        m_records.load();
    } catch (const DbError &) {
        // A load failure empties the rows, and the window shows an empty list instead of stale
        // ones.
        m_records.rows->clear();
    }
    m_list->setRows(*m_records.rows);
}

void EditorWindow::apply(const std::function<bool()> &handler)
{
    // Widgets to logic, then the handler; the list is redrawn only when it reports success, but
    // the fields are always shown back, including a "0" price filled in.
    toLogic();
    if (handler())
        m_list->setRows(*m_records.rows);
    fromLogic();
}

TfrmImportData *EditorWindow::importWindow()
{
    // Created once, owned by this window, and reused, so the dialog keeps its state between
    // imports.
    if (!m_import)
        m_import = new TfrmImportData(m_db, this);
    return m_import;
}

void EditorWindow::importRecords(RegisterImport::Kind kind)
{
    TfrmImportData *dlg = importWindow();
    dlg->exec();
    // The import runs only when the dialog opened a source (Tag 1), using the only-new choice
    // shown there.
    if (dlg->logic().Tag == 1)
        RegisterImport::run(m_db, dlg->logic().dbImp, kind, dlg->logic().cbOnlyNew, m_dialogs);
    // The source is closed and the list reloaded after every showing, whether the import ran,
    // failed or was cancelled.
    dlg->logic().closeSource();
    reloadList();
}
