// SPDX-License-Identifier: GPL-3.0-or-later
#include "maintenance/windows/TfrmdbSettings.h"
#include "ui_TfrmdbSettings.h"

#include "common/windows/FatFrames.h"
#include "common/windows/Tfrmhelp.h"

#include <QDir>
#include <QFileDialog>
#include <QSignalBlocker>

// m_dialogs is declared before m_logic, so it exists when the logic takes its reference.
TfrmdbSettings::TfrmdbSettings(TDatabase &dbMain, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
    , m_ui(std::make_unique<Ui::TfrmdbSettings>())
    , m_dialogs(this)
    , m_logic(dbMain, m_dialogs)
{
    m_ui->setupUi(this);
    setFixedSize(sizeHint().expandedTo(QSize(415, 191)));
    // The frames object is parented to the dialog, which deletes it.
    m_frames = new FatFrames(this);
    m_frames->add(m_ui->eddbPath, m_ui->Shape1);

    // The default chooser starts in the folder the logic gives, preselects TimeData.mdb and
    // accepts only an existing file. It returns the first selected file, or an empty string.
    chooseFile = [this](const QString &folder) {
        QFileDialog dialog(this, QString(), folder, QStringLiteral("Datafile (TimeData.mdb)"));
        dialog.setObjectName(QStringLiteral("oddbPath"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::ReadOnly, false);
        dialog.selectFile(QStringLiteral("TimeData.mdb"));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };
    // textEdited fires only on typing, not on setText, so fromLogic() writing the field cannot
    // loop back here.
    connect(m_ui->eddbPath, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_logic.eddbPathChange(text);
        fromLogic();
    });
    connect(m_ui->btnBrowse, &QPushButton::clicked, this, &TfrmdbSettings::btnBrowseClick);
    // Wraps a logic handler so that its button runs it and then copies the logic's new state into
    // the controls. The handler's bool result is not used.
    const auto run = [this](bool (DatabaseSettings::*handler)()) {
        return [this, handler] {
            (m_logic.*handler)();
            fromLogic();
        };
    };
    connect(m_ui->btnApply, &QPushButton::clicked, this, run(&DatabaseSettings::btnApplyClick));
    connect(m_ui->btnCompress, &QPushButton::clicked, this, run(&DatabaseSettings::btnCompressClick));
    connect(m_ui->btnRepair, &QPushButton::clicked, this, run(&DatabaseSettings::btnRepairClick));
    // Without an opener set, the button does nothing.
    connect(m_ui->btnCopyOldData, &QPushButton::clicked, this, [this] {
        if (m_openArchiving)
            m_openArchiving();
    });
    connect(m_ui->btnhelp, &QPushButton::clicked, this, [this] {
        if (m_help)
            m_help->showHelp(DatabaseSettings::Help());
    });
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmdbSettings::~TfrmdbSettings() = default;

void TfrmdbSettings::FormShow()
{
    m_logic.FormShow();
    fromLogic();
}

void TfrmdbSettings::prepareAndShow()
{
    FormShow();
    exec();
}

void TfrmdbSettings::btnBrowseClick()
{
    // No chooser, or a cancelled choice, leaves the logic and the field unchanged.
    const QString file = chooseFile ? chooseFile(m_logic.BrowseFolder()) : QString();
    if (file.isEmpty())
        return;
    m_logic.Browsed(file);
    fromLogic();
}

void TfrmdbSettings::fromLogic()
{
    // Written only when different, so a setText does not move the cursor while the user types.
    if (m_ui->eddbPath->text() != m_logic.eddbPath) {
        const QSignalBlocker block(m_ui->eddbPath);
        m_ui->eddbPath->setText(m_logic.eddbPath);
    }
    m_ui->btnApply->setEnabled(m_logic.btnApplyEnabled);
    m_ui->lbldbSize->setText(m_logic.lbldbSize);
    // Compaction and repair share one enabled flag.
    m_ui->btnCompress->setEnabled(m_logic.toolsEnabled);
    m_ui->btnRepair->setEnabled(m_logic.toolsEnabled);
}
