// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QStringList>
#include <memory>

class SyncPreview;
class SyncPreviewModel;

namespace Ui {
class TfrmSyncInfo;
}

// The preview of a synchronisation: what will be added to the database in use
// (left) and to the other database (right). Tag is the answer: 1 to go on,
// 0 to cancel; closing the window by any other means leaves 0.
class TfrmSyncInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSyncInfo(QWidget *parent = nullptr);
    ~TfrmSyncInfo() override;

    int Tag = 0;

    // Replaces both lists and names and sets Tag to 0.
    void fill(const QString &db1, const SyncPreview &lines1, const QString &db2, const SyncPreview &lines2);

    void btnApplyClick();
    void btnCloseClick();

    Ui::TfrmSyncInfo *form() const { return ui.get(); }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void placeControls();
    void showName(class QLabel *label, const QString &name);

    std::unique_ptr<Ui::TfrmSyncInfo> ui;
    QString m_db1, m_db2;
    SyncPreviewModel *m_lines1, *m_lines2;
};
