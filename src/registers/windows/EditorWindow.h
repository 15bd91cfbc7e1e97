// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/Database.h"
#include "registers/RegisterImport.h"
#include "registers/windows/DialogUi.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <utility>

class FatFrames;
class QAbstractButton;
class QFrame;
class QTreeView;
class SortableList;
class TfrmImportData;

// What the register windows share: their message boxes, the sortable list of
// the saved records, the fat frames of the fields, and Save, Delete, Clear and
// Close. Each button hands the fields to the logic, runs its handler and shows
// the fields again; the list is shown again when the handler changed it.
class EditorWindow : public QDialog {
    Q_OBJECT
public:
    ~EditorWindow() override;

    // Fills the list (a failure leaves it empty), empties the fields and
    // shows the window modally.
    int prepareAndShow();
    // The list, the fields and the column titles, without showing.
    virtual void prepare() = 0;

    DialogUi &dialogs() { return m_dialogs; }
    SortableList *list() const { return m_list; }

protected:
    // The logic's record list and handlers.
    struct Records {
        QList<ListRow> *rows;
        std::function<void()> load; // throws DbError
        std::function<void(const QString &nr)> select;
        std::function<bool()> save, remove; // true when the list changed
        std::function<void()> clear;
    };
    struct Buttons {
        QAbstractButton *save, *remove, *clear, *close;
    };
    using Frames = QList<std::pair<QWidget *, QFrame *>>; // field, its frame

    // refreshMain runs the main window's show-time initialisation and widens it.
    EditorWindow(TDatabase &db, std::function<void()> refreshMain, QWidget *parent);
    // Once the form is set up: the list on view with its first column widths.
    void wire(QTreeView *view, const QList<int> &widths, const Frames &frames, const Buttons &buttons, Records records);
    void reloadList();
    // The window's fields into the logic, and back.
    virtual void toLogic() = 0;
    virtual void fromLogic() = 0;

    // The import window, made on first use.
    TfrmImportData *importWindow();
    // Asks for the source, imports this kind of record and shows the list again.
    void importRecords(RegisterImport::Kind kind);

    TDatabase &m_db;
    DialogUi m_dialogs;

private:
    void apply(const std::function<bool()> &handler);

    Records m_records;
    SortableList *m_list = nullptr;
    FatFrames *m_frames = nullptr;
    TfrmImportData *m_import = nullptr;
};
