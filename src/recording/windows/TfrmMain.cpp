#include "recording/windows/TfrmMain.h"

#include "common/StringTable.h"
#include "common/windows/TfrmPassword.h"
#include "recording/windows/MainIcons.h"
#include "settings/Registry.h"
#include "settings/SettingsKeys.h"
#include "ui_TfrmMain.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QCloseEvent>
#include <QComboBox>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

namespace {
void fill(QComboBox *box, const ListState &state)
{
    const QSignalBlocker block(box);
    QStringList current;
    for (int i = 0; i < box->count(); ++i)
        current << box->itemText(i);
    if (current != state.items) {
        box->clear();
        box->addItems(state.items);
    }
    box->setCurrentIndex(state.index);
    box->setEnabled(state.enabled);
}

void setButton(QAbstractButton *b, const ButtonState &s)
{
    b->setIcon(mainIcon(s.image));
    b->setToolTip(s.hint);
}
} // namespace

TfrmMain::TfrmMain(const Clock &clock, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool), m_ui(std::make_unique<Ui::TfrmMain>()), m_logic(*this, clock)
{
    m_ui->setupUi(this);
    setFixedHeight(186);
    m_ui->btnmemo->setIcon(mainIcon(BtnImage::Memo));
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(16);
    big.setBold(true);
    m_ui->lblCurrent->setFont(big);
    QFont small(QStringLiteral("Arial"));
    small.setPixelSize(13);
    m_ui->lblTotal->setFont(small);
    m_logic.setUpgradeMessages(this);

    tmrKeepCurrent.setInterval(1000);
    connect(&tmrKeepCurrent, &QTimer::timeout, this, [this] { m_logic.tmrKeepCurrentTimer(); });
    connect(&m_logic, &MainLogic::changed, this, &TfrmMain::syncFromLogic);
    connect(&m_logic, &MainLogic::colorsLoaded, this, &TfrmMain::applyColors);

    auto onList = [this](QComboBox *box, ListState &state, void (MainLogic::*handler)()) {
        connect(box, &QComboBox::activated, this, [this, &state, handler](int i) {
            state.index = i;
            (m_logic.*handler)();
            syncFromLogic();
        });
    };
    onList(m_ui->cbCurrentUser, m_logic.cbCurrentUser, &MainLogic::cbCurrentUserChange);
    onList(m_ui->cbUppdragsgivare, m_logic.cbUppdragsgivare, &MainLogic::cbUppdragsgivareChange);
    onList(m_ui->cbProjekt, m_logic.cbProjekt, &MainLogic::cbProjektChange);
    onList(m_ui->cbDefaultCom, m_logic.cbDefaultCom, &MainLogic::cbDefaultComChange);
    onList(m_ui->cbDefaultProject, m_logic.cbDefaultProject, &MainLogic::cbDefaultProjectChange);
    connect(m_ui->cbLoggaInMed, &QCheckBox::clicked, this, [this](bool on) {
        m_logic.cbLoggaInMed = on;
        m_logic.cbLoggaInMedClick();
    });
    connect(m_ui->btnStartStop, &QToolButton::clicked, this, [this] {
        m_logic.btnStartStopClick();
        m_ui->btnMore->setFocus();
    });
    connect(m_ui->btnPause, &QToolButton::clicked, this, [this] {
        m_logic.btnPauseClick();
        m_ui->btnMore->setFocus();
    });
    connect(m_ui->btnMore, &QPushButton::clicked, this, &TfrmMain::btnMoreClick);
    connect(m_ui->btnExit, &QToolButton::clicked, qApp, &QApplication::quit);
    connect(m_ui->btnMinimize, &QToolButton::clicked, this, [this] {
        setNarrow(false, true);
        savePosition();
        hide();
    });

    m_ui->btnStartStop->setIcon(mainIcon(BtnImage::Start));
    m_ui->btnStartStop->setToolTip(Str(65151));
    m_ui->btnPause->setIcon(mainIcon(BtnImage::PauseInactive));
    m_ui->btnPause->setToolTip(Str(65121));
    syncFromLogic();
    m_logic.FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::syncFromLogic()
{
    const MainLogic &l = m_logic;
    fill(m_ui->cbCurrentUser, l.cbCurrentUser);
    fill(m_ui->cbUppdragsgivare, l.cbUppdragsgivare);
    fill(m_ui->cbProjekt, l.cbProjekt);
    fill(m_ui->cbDefaultCom, l.cbDefaultCom);
    fill(m_ui->cbDefaultProject, l.cbDefaultProject);
    m_ui->cbLoggaInMed->setChecked(l.cbLoggaInMed);
    setButton(m_ui->btnStartStop, l.btnStartStop);
    setButton(m_ui->btnPause, l.btnPause);
    m_ui->lblCurrentUser->setText(l.lblCurrentUser);
    // Blinking empties the labels instead of hiding them, so the panel keeps its layout.
    m_ui->lblCurrent->setText(l.lblCurrentVisible ? l.lblCurrent : QString());
    m_ui->lblTotal->setText(l.lblTotalVisible ? l.lblTotal : QString());
    m_ui->btnmemo->setVisible(l.btnmemoVisible);
    setWindowTitle(l.Caption);
    writeStateFile();
    if (l.timerRunning && !tmrKeepCurrent.isActive())
        tmrKeepCurrent.start();
    else if (!l.timerRunning && tmrKeepCurrent.isActive())
        tmrKeepCurrent.stop();
}

// With HORVO_STATE_FILE set, the window's state is written there after every
// change, so that end-to-end tests can see what a user would see.
void TfrmMain::writeStateFile()
{
    static const QString path = qEnvironmentVariable("HORVO_STATE_FILE");
    if (path.isEmpty())
        return;
    const MainLogic &l = m_logic;
    QJsonObject o{{QStringLiteral("caption"), l.Caption},
                  {QStringLiteral("user"), l.cbCurrentUser.text()},
                  {QStringLiteral("client"), l.cbUppdragsgivare.text()},
                  {QStringLiteral("task"), l.cbProjekt.text()},
                  {QStringLiteral("startStopTag"), l.btnStartStop.Tag},
                  {QStringLiteral("pauseTag"), l.btnPause.Tag},
                  {QStringLiteral("start"), DayCount::dateTimeText(l.StartTime)},
                  {QStringLiteral("pauseSeconds"), qRound64(DayCount::toSeconds(l.PauseTotal))},
                  {QStringLiteral("lblCurrent"), l.lblCurrent},
                  {QStringLiteral("visible"), isVisible()}};
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QJsonDocument(o).toJson());
        f.commit();
    }
}

void TfrmMain::applyColors(int current, int panel, int back)
{
    Q_UNUSED(current);
    Q_UNUSED(panel);
    Q_UNUSED(back);
}

void TfrmMain::setNarrow(bool tabStopsOff, bool captionToMore)
{
    setFixedWidth(kNarrowWidth);
    m_ui->btnExit->move(179, m_ui->btnExit->y());
    m_ui->btnMinimize->move(163, m_ui->btnMinimize->y());
    if (captionToMore)
        m_ui->btnMore->setText(Str(65149));
    if (tabStopsOff) {
        for (QWidget *w : {static_cast<QWidget *>(m_ui->cbCurrentUser), static_cast<QWidget *>(m_ui->cbAutostart),
                           static_cast<QWidget *>(m_ui->cbLoggaInMed), static_cast<QWidget *>(m_ui->cbDefaultCom),
                           static_cast<QWidget *>(m_ui->cbDefaultProject), static_cast<QWidget *>(m_ui->btnSettings),
                           static_cast<QWidget *>(m_ui->cbShowHint), static_cast<QWidget *>(m_ui->cbHotKey)})
            w->setFocusPolicy(Qt::NoFocus);
    }
}

void TfrmMain::btnMoreClick()
{
    if (width() > 299) {
        setNarrow(true, true);
    } else {
        setFixedWidth(kWideWidth);
        m_ui->btnExit->move(365, m_ui->btnExit->y());
        m_ui->btnMinimize->move(349, m_ui->btnMinimize->y());
        m_ui->btnMore->setText(Str(65150));
        for (QWidget *w : {static_cast<QWidget *>(m_ui->cbCurrentUser), static_cast<QWidget *>(m_ui->cbAutostart),
                           static_cast<QWidget *>(m_ui->cbLoggaInMed), static_cast<QWidget *>(m_ui->cbDefaultCom),
                           static_cast<QWidget *>(m_ui->cbDefaultProject), static_cast<QWidget *>(m_ui->btnSettings),
                           static_cast<QWidget *>(m_ui->cbShowHint), static_cast<QWidget *>(m_ui->cbHotKey)})
            w->setFocusPolicy(Qt::StrongFocus);
    }
    update();
}

void TfrmMain::savePosition()
{
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true)) {
        reg->WriteInteger(Val::PosX, x());
        reg->WriteInteger(Val::PosY, y());
    }
}

void TfrmMain::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    setNarrow(false, false);
    m_logic.FormShow();
    auto reg = NewRegistry();
    if (reg->OpenKey(Keys::Settings, true)) {
        QPoint p = pos();
        if (auto x = reg->ReadInteger(Val::PosX))
            p.setX(*x);
        if (auto y = reg->ReadInteger(Val::PosY))
            p.setY(*y);
        move(p);
    }
    syncFromLogic();
}

void TfrmMain::closeEvent(QCloseEvent *e)
{
    if (!m_logic.FormCloseQuery()) {
        e->ignore();
        return;
    }
    tmrKeepCurrent.stop();
    savePosition();
    m_logic.FormClose();
    e->accept();
    qApp->quit();
}

void TfrmMain::paintEvent(QPaintEvent *e)
{
    QWidget::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(QColor(0, 0, 255), 2));
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void TfrmMain::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOffset = e->globalPosition().toPoint() - frameGeometry().topLeft();
    }
    QWidget::mousePressEvent(e);
}

void TfrmMain::mouseMoveEvent(QMouseEvent *e)
{
    if (m_dragging && (e->buttons() & Qt::LeftButton))
        move(e->globalPosition().toPoint() - m_dragOffset);
    QWidget::mouseMoveEvent(e);
}

void TfrmMain::message(const QString &text)
{
    QMessageBox::information(isVisible() ? this : nullptr, QStringLiteral("Horvo"), text);
}

bool TfrmMain::askYesNo(const QString &caption, const QString &text)
{
    return QMessageBox::question(isVisible() ? this : nullptr, caption, text, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

int TfrmMain::askPassword(int userNr)
{
    if (!m_password)
        return 0;
    return m_password->ask(userNr);
}

void TfrmMain::databaseMustBeUpdated() { message(Str(65139)); }
void TfrmMain::updateFailed() { message(Str(65140)); }
