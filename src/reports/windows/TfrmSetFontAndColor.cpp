// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/windows/TfrmSetFontAndColor.h"
#include "ui_TfrmSetFontAndColor.h"

#include "settings/SettingsKeys.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QMouseEvent>

TfrmSetFontAndColor::TfrmSetFontAndColor(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmSetFontAndColor>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
    // The size hint wins where the layout needs more than 228 by 141, and the fixed size keeps the
    // user from resizing the dialog.
    setFixedSize(sizeHint().expandedTo(QSize(228, 141)));
    // The examples start in the dialog's own font.
    m_title.font = font();
    m_title.color = palette().color(QPalette::WindowText);
    // The default colour is recorded both as the palette's resolved colour and as the matching
    // system colour code, so the examples start out following the window text colour.
    m_title.systemColor = SysColor::clWindowText;
    // The data example starts as a copy of the title defaults until FormShow loads stored fonts.
    m_data = m_title;
    for (QLabel *l : { ui->lblTitleExample, ui->lblDataExample }) {
        l->setCursor(Qt::PointingHandCursor);
        // The filter turns a left-button release on either example label into exampleClick.
        l->installEventFilter(this);
    }
    // Cancelling the font dialog abandons the whole choice; cancelling only the colour dialog
    // keeps the current colour and its system colour code.
    chooseFont = [this](const ReportFont &current) -> std::optional<ReportFont> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, current.font, this);
        if (!ok)
            return std::nullopt;
        ReportFont chosen { f, current.color, current.systemColor };
        const QColor c = QColorDialog::getColor(current.color, this);
        if (c.isValid()) {
            chosen.color = c;
            // A picked colour clears the system colour code to 0, so it is kept as that fixed
            // colour.
            chosen.systemColor = 0;
        }
        return chosen;
    };
    connect(ui->btnApply, &QPushButton::clicked, this, &TfrmSetFontAndColor::btnApplyClick);
    // Close only rejects: changes not yet applied are not stored.
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmSetFontAndColor::~TfrmSetFontAndColor() = default;

void TfrmSetFontAndColor::prepareAndShow()
{
    FormShow();
    exec();
}

void TfrmSetFontAndColor::FormShow()
{
    // Stored fonts replace the current examples only when load returns a value; otherwise the
    // values already held stay.
    if (const auto stored = ReportFonts::load()) {
        m_title = stored->title;
        m_data = stored->data;
    }
    showExample(ui->lblTitleExample, m_title);
    showExample(ui->lblDataExample, m_data);
}

void TfrmSetFontAndColor::setTitleExample(const ReportFont &f)
{
    m_title = f;
    showExample(ui->lblTitleExample, f);
    // Any change enables Apply; btnApplyClick disables it again after saving.
    ui->btnApply->setEnabled(true);
}

void TfrmSetFontAndColor::setDataExample(const ReportFont &f)
{
    m_data = f;
    showExample(ui->lblDataExample, f);
    ui->btnApply->setEnabled(true);
}

void TfrmSetFontAndColor::btnApplyClick()
{
    ReportFonts::save({ m_title, m_data });
    ui->btnApply->setEnabled(false);
}

void TfrmSetFontAndColor::exampleClick(bool title)
{
    // An empty chooseFont makes a click on an example do nothing.
    if (!chooseFont)
        return;
    if (const auto chosen = chooseFont(title ? m_title : m_data))
        title ? setTitleExample(*chosen) : setDataExample(*chosen);
}

bool TfrmSetFontAndColor::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        if (watched == ui->lblTitleExample) {
            exampleClick(true);
            // Returning true consumes the release, so the label gets no further handling of it.
            return true;
        }
        if (watched == ui->lblDataExample) {
            exampleClick(false);
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void TfrmSetFontAndColor::showExample(QLabel *label, const ReportFont &f)
{
    label->setFont(f.font);
    QPalette p = label->palette();
    // Only the WindowText role is replaced, so the label keeps the rest of its palette.
    p.setColor(QPalette::WindowText, f.color);
    label->setPalette(p);
}
