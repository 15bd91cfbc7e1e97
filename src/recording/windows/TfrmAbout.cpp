// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/windows/TfrmAbout.h"

#include "ui_TfrmAbout.h"

#include "HorvoVersion.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {
// The program's icon on a black disc.
QPixmap logo(int size, qreal scale)
{
    // The pixmap has size × scale physical pixels with the matching ratio, so the drawing below
    // uses logical coordinates.
    QPixmap pm(QSize(size, size) * scale);
    pm.setDevicePixelRatio(scale);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(0, 0, size, size));
    const QPixmap icon(QStringLiteral(":/icons/horvo.png"));
    // The icon fills two thirds of the disc and is centred on it. With size 64, inner is 42
    // (integer division) and the offset is (64 − 42) / 2 = 11.
    const int inner = size * 2 / 3;
    const QRectF target((size - inner) / 2.0, (size - inner) / 2.0, inner, inner);
    // The whole source image is scaled into the target rectangle; SmoothPixmapTransform keeps the
    // scaling from looking blocky.
    p.drawPixmap(target, icon, QRectF(icon.rect()));
    return pm;
}
} // namespace

TfrmAbout::TfrmAbout(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
    , m_ui(std::make_unique<Ui::TfrmAbout>())
{
    m_ui->setupUi(this);
    setFixedSize(293, 193);
    setModal(true);
    // The ratio is read once, at construction, from the screen the dialog is on at that moment,
    // and the logo is drawn for it.
    const qreal scale = devicePixelRatioF();
    // The logo's side is taken from the label's width.
    m_ui->imgLogo->setPixmap(logo(m_ui->imgLogo->width(), scale));

    QFont name(QStringLiteral("Arial"));
    name.setPixelSize(19);
    name.setBold(true);
    m_ui->lblName->setFont(name);
    QPalette blue = m_ui->lblName->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_ui->lblName->setPalette(blue);

    QFont version = font();
    version.setBold(true);
    version.setItalic(true);
    m_ui->lblVersion->setFont(version);
    QPalette red = m_ui->lblVersion->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    m_ui->lblVersion->setPalette(red);

    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::showEvent(QShowEvent *e)
{
    // The version text and the position are set again at each showing. The dialog's centre is
    // moved to the centre of the primary screen's available area; with no primary screen it stays
    // where it is.
    m_ui->lblVersion->setText(QStringLiteral("v. %1").arg(QStringLiteral(HORVO_VERSION)));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}
