// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "reports/CorrectionsLogic.h"

class TDatabase;
class QTreeWidgetItem;

namespace Ui {
class TfrmKorrigera;
}

// Corrections of saved periods: one user's periods of one day, each of which
// can be changed (also moved to another user) or deleted.
class TfrmKorrigera : public QDialog {
    Q_OBJECT

public:
    // askPassword(user number) answers 1 when the user's password was given.
    TfrmKorrigera(TDatabase &db, std::function<int(int)> askPassword, QWidget *parent = nullptr);
    ~TfrmKorrigera() override;

    // The main menu's entry: shows the window modally.
    void prepareAndShow();
    // From the report window: shows the window without blocking, on the user
    // with this entry label (no password asked) and this day. owner is the
    // modal report window: the corrections window becomes its own window
    // for the time being, so that it takes input while owner is modal.
    void showFor(const QString &userLabel, const QDate &day, QWidget *owner = nullptr);
    // Ends what showFor(owner) began; owner calls it before it closes or dies.
    void releaseOwner(QWidget *owner);

    // Handlers, public so that tests can drive them like a user.
    void FormShow();
    void cbUsersChange();
    void dtpDateChange();
    void FillList();
    void elkorrlistChange();
    void btnClearClick();
    void btnSaveKorrClick();
    void btnDeleteClick();

    Ui::TfrmKorrigera *form() const { return ui.get(); }
    // The Id of the period whose values fill the fields; nullopt when none is.
    std::optional<int> chosenPeriodId() const;

signals:
    // The window was closed; the report window rebuilds its pre-list.
    void closed();

protected:
    void hideEvent(QHideEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    int listUser() const;
    void message(const QString &text);
    bool ask(const QString &text);
    void showDbError(const std::exception &e);

    std::unique_ptr<Ui::TfrmKorrigera> ui;
    TDatabase &m_db;
    std::function<int(int)> m_askPassword;
    QList<CorrectionRow> m_rows; // the list's periods, in its order
    int m_chosen = -1; // the row whose period fills the fields
};
