// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's wizard and the uninstaller's window, driven through their
// buttons offscreen. With HORVO_SHOTS_DIR set, every page is saved as a PNG.
#include "InstallFixture.h"
#include "installer/TfrmMain.h"
#include "uninstaller/TfrmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

void shot(QWidget &w, const QString &name)
{
    // Nothing is saved unless HORVO_SHOTS_DIR is set; grab() renders the window even offscreen,
    // and a failed save is ignored.
    const QString dir = qEnvironmentVariable("HORVO_SHOTS_DIR");
    if (!dir.isEmpty())
        w.grab().save(dir + u'/' + name + QStringLiteral(".png"));
}

struct Answers {
    // Message texts in the order the window sent them; captions are dropped.
    QStringList messages;
    template <class W> void attach(W &w)
    {
        // The callback keeps this, so the Answers must outlive every message the window sends.
        w.onMessage = [this](const QString &, const QString &text) { messages << text; };
    }
};

// The window's controls by their object names.
struct Controls {
    // The reference must stay the first member: members are initialised in declaration order, and
    // every default initialiser below calls get() on it.
    QWidget &w;
    template <class T = QWidget> T *get(const char *name) const
    {
        T *c = w.findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    // Every control is looked up once, when the struct is built, so a renamed control stops the
    // run before any step.
    QStackedWidget *nbMain = get<QStackedWidget>("nbMain");
    QPushButton *btnPrior = get<QPushButton>("btnPrior"), *btnNext = get<QPushButton>("btnNext"),
                *btnExit = get<QPushButton>("btnExit"), *btnFinish = get<QPushButton>("btnFinish"),
                *CorelButton1 = get<QPushButton>("CorelButton1"), *CorelButton2 = get<QPushButton>("CorelButton2");
    QCheckBox *cbAccept = get<QCheckBox>("cbAccept");
    QLineEdit *edInstallFolder = get<QLineEdit>("edInstallFolder"), *eddbPath = get<QLineEdit>("eddbPath");
    QRadioButton *rbFirstInstall = get<QRadioButton>("rbFirstInstall"), *rbConnect = get<QRadioButton>("rbConnect");
    QLabel *lbldbPath = get<QLabel>("lbldbPath"), *lblNotes = get<QLabel>("lblNotes"),
           *lblInstallError = get<QLabel>("lblInstallError");
};

struct UninstallControls {
    // The same order rule as in Controls applies here.
    QWidget &w;
    template <class T = QWidget> T *get(const char *name) const
    {
        T *c = w.findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    QLabel *Label1 = get<QLabel>("Label1"), *Label2 = get<QLabel>("Label2");
    QPushButton *Button1 = get<QPushButton>("Button1"), *Button2 = get<QPushButton>("Button2");
};

} // namespace

class TestSetupWindows : public QObject {
    Q_OBJECT
private slots:
    void wizardInstalls();
    void wizardStaysOnFailedCheck();
    void exitAsks();
    void browseCancelKeepsText();
    void failedInstallationIsNoSuccess();
    void uninstallerNoThenYes();
};

void TestSetupWindows::wizardInstalls()
{
    InstallFixture f;
    Installer::TfrmMain w;
    Answers a;
    a.attach(w);
    w.setSourceFolder(f.source);
    const Controls c { w };
    const Controls *ui = &c;
    w.show();
    // The wizard opens on Welcome with Back disabled, Exit shown and Finish hidden.
    QCOMPARE(ui->nbMain->currentIndex(), int(Installer::TfrmMain::Welcome));
    QVERIFY(!ui->btnPrior->isEnabled());
    QVERIFY(ui->btnExit->isVisible());
    QVERIFY(!ui->btnFinish->isVisible());
    shot(w, QStringLiteral("inst_0_welcome"));

    ui->btnNext->click();
    QCOMPARE(ui->nbMain->currentIndex(), int(Installer::TfrmMain::Agreement));
    QVERIFY(ui->btnPrior->isEnabled());
    QVERIFY(!ui->btnNext->isEnabled()); // the agreement is not accepted yet
    ui->cbAccept->click();
    QVERIFY(ui->btnNext->isEnabled());
    shot(w, QStringLiteral("inst_1_agreement"));
    ui->btnNext->click();
    QCOMPARE(ui->nbMain->currentIndex(), int(Installer::TfrmMain::Choices));
    // The label follows the chosen radio button, and the first-install text after a click is not
    // the one the page opens with.
    QCOMPARE(ui->lbldbPath->text(), QStringLiteral("Where should the &database be installer?"));
    ui->rbConnect->click();
    QCOMPARE(ui->lbldbPath->text(), QStringLiteral("Path to existing &database:"));
    ui->rbFirstInstall->click();
    QCOMPARE(ui->lbldbPath->text(), QStringLiteral("Put &database here:"));

    // Back and forth keeps the entries.
    ui->edInstallFolder->setText(f.path(QStringLiteral("opt/Horvo")));
    ui->eddbPath->setText(f.path(QStringLiteral("data/Horvo")));
    shot(w, QStringLiteral("inst_2_choices"));
    // Two Backs reach Welcome and two Nexts return to Choices; the second Next is not blocked, so
    // the agreement stays accepted.
    ui->btnPrior->click();
    ui->btnPrior->click();
    QCOMPARE(ui->nbMain->currentIndex(), int(Installer::TfrmMain::Welcome));
    QVERIFY(!ui->btnPrior->isEnabled());
    ui->btnNext->click();
    ui->btnNext->click();
    QCOMPARE(ui->edInstallFolder->text(), f.path(QStringLiteral("opt/Horvo")));

    // Next on Choices checks the fields without a message, creates the install folder empty and
    // rewrites both fields into the fixture's folder form.
    ui->btnNext->click();
    QCOMPARE(a.messages, QStringList());
    QCOMPARE(ui->nbMain->currentIndex(), int(Installer::TfrmMain::Ready));
    QCOMPARE(ui->edInstallFolder->text(), f.installFolder());
    QCOMPARE(ui->eddbPath->text(), f.databaseFolder());
    QVERIFY(QFileInfo(f.installFolder()).isDir());
    QVERIFY(InstallFixture::entriesOf(f.installFolder()).isEmpty()); // nothing installed before Next here
    shot(w, QStringLiteral("inst_3_ready"));

    // Next on Ready installs: Finish replaces Exit, Back and Next are disabled, and no notes show
    // because no earlier database was named.
    ui->btnNext->click();
    QCOMPARE(ui->nbMain->currentIndex(), int(Installer::TfrmMain::Done));
    QVERIFY(w.lastResult().ok);
    QVERIFY(ui->btnFinish->isVisible());
    QVERIFY(!ui->btnExit->isVisible());
    QVERIFY(!ui->btnPrior->isEnabled());
    QVERIFY(!ui->btnNext->isEnabled());
    QVERIFY(!ui->lblNotes->isVisible());
    QVERIFY(QFile::exists(f.installFolder() + QStringLiteral("Horvo")));
    QVERIFY(QFile::exists(f.databaseFolder() + QStringLiteral("TimeData.mdb")));
    QCOMPARE(InstallFixture::value(Keys::Settings, Val::dbPath), f.databaseFolder() + QStringLiteral("TimeData.mdb"));
    shot(w, QStringLiteral("inst_5_done"));

    // Finish closes without a question.
    bool asked = false;
    // Records any question and answers yes; Finish must close the window without asking.
    w.onAsk = [&asked](const QString &, const QString &) { return asked = true; };
    ui->btnFinish->click();
    QVERIFY(!asked);
    QVERIFY(!w.isVisible());
}

void TestSetupWindows::wizardStaysOnFailedCheck()
{
    InstallFixture f;
    Installer::TfrmMain w;
    Answers a;
    a.attach(w);
    w.setSourceFolder(f.source);
    const Controls c { w };
    const Controls *ui = &c;
    w.show();
    ui->btnNext->click();
    ui->cbAccept->click();
    ui->btnNext->click();

    // An empty install folder gives one message, keeps the page and puts focus on the field.
    ui->edInstallFolder->clear();
    ui->btnNext->click();
    QCOMPARE(a.messages, QStringList { QStringLiteral("A valid path to the installation folder must be entered!") });
    QCOMPARE(ui->nbMain->currentIndex(), int(Installer::TfrmMain::Choices));
    QCOMPARE(w.focusWidget(), ui->edInstallFolder);

    ui->edInstallFolder->setText(f.path(QStringLiteral("i")));
    ui->eddbPath->setText(f.path(QStringLiteral("d")));
    // Connect with a folder holding no database is refused: focus goes to the database field, "d"
    // becomes "d/", the folder exists afterwards, and no uninstall record is written.
    ui->rbConnect->click();
    ui->btnNext->click();
    QCOMPARE(a.messages.last(), QStringLiteral("Could not find a database in the specified folder."));
    QCOMPARE(ui->nbMain->currentIndex(), int(Installer::TfrmMain::Choices));
    QCOMPARE(w.focusWidget(), ui->eddbPath);
    QCOMPARE(ui->eddbPath->text(), f.path(QStringLiteral("d/")));
    QVERIFY(QFileInfo(f.path(QStringLiteral("d"))).isDir());
    QVERIFY(!InstallFixture::keyExists(Keys::Uninstall));
}

void TestSetupWindows::exitAsks()
{
    InstallFixture f;
    Installer::TfrmMain w;
    Answers a;
    a.attach(w);
    QStringList questions;
    bool answer = false;
    // Records caption and text joined by '|'; returns whatever answer holds, so the test can
    // change the reply between clicks.
    w.onAsk = [&](const QString &caption, const QString &text) {
        questions << caption + u'|' + text;
        return answer;
    };
    const Controls c { w };
    const Controls *ui = &c;
    w.show();
    ui->btnNext->click();
    ui->cbAccept->click();
    ui->btnNext->click();
    ui->edInstallFolder->setText(f.path(QStringLiteral("typed")));

    // With the answer No, the window stays open on Choices with the typed folder kept and no
    // message.
    ui->btnExit->click();
    QCOMPARE(questions,
        QStringList { QStringLiteral("Cancel installation?|Horvo is not installed.\n"
                                     "Do you want to cancel the installation ?") });
    QVERIFY(w.isVisible());
    QCOMPARE(ui->nbMain->currentIndex(), int(Installer::TfrmMain::Choices));
    QCOMPARE(ui->edInstallFolder->text(), f.path(QStringLiteral("typed")));
    QVERIFY(a.messages.isEmpty());

    // With the answer Yes, a single message is shown and the window closes, without creating the
    // typed folder or an uninstall record.
    answer = true;
    ui->btnExit->click();
    QCOMPARE(a.messages, QStringList { QStringLiteral("Installation canceled!") });
    QVERIFY(!w.isVisible());
    QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("typed"))));
    QVERIFY(!InstallFixture::keyExists(Keys::Uninstall));
}

void TestSetupWindows::browseCancelKeepsText()
{
    InstallFixture f;
    Installer::TfrmMain w;
    QString chosen;
    QStringList titles;
    // The returned text stands for the chosen folder; an empty string stands for a cancelled
    // dialog.
    w.onBrowse = [&](const QString &title, const QString &) {
        titles << title;
        return chosen;
    };
    const Controls c { w };
    const Controls *ui = &c;
    // The window is never shown; the buttons are clicked on the hidden window.
    ui->edInstallFolder->setText(QStringLiteral("/before"));
    // CorelButton1 browses for the install folder and CorelButton2 for the database folder; the
    // titles list confirms the order.
    ui->CorelButton1->click(); // cancelled
    QCOMPARE(ui->edInstallFolder->text(), QStringLiteral("/before"));
    chosen = QStringLiteral("/chosen/db");
    ui->CorelButton2->click();
    QCOMPARE(ui->eddbPath->text(), QStringLiteral("/chosen/db"));
    QCOMPARE(titles,
        (QStringList { QStringLiteral("Choose installation folder"), QStringLiteral("Choose database folder") }));
}

void TestSetupWindows::failedInstallationIsNoSuccess()
{
    InstallFixture f;
    // Without HorvoUninstall in the source, the install fails once Next is pressed on Ready.
    QVERIFY(QFile::remove(f.source + QStringLiteral("/HorvoUninstall")));
    Installer::TfrmMain w;
    Answers a;
    a.attach(w);
    w.setSourceFolder(f.source);
    const Controls c { w };
    const Controls *ui = &c;
    w.show();
    ui->btnNext->click();
    ui->cbAccept->click();
    ui->btnNext->click();
    ui->edInstallFolder->setText(f.installFolder());
    ui->eddbPath->setText(f.databaseFolder());
    ui->btnNext->click();
    ui->btnNext->click();

    // The wizard stays on Copying with one message, names the missing file in its error label and
    // leaves none of its four buttons usable.
    QCOMPARE(ui->nbMain->currentIndex(), int(Installer::TfrmMain::Copying));
    QCOMPARE(a.messages.size(), 1);
    QVERIFY2(a.messages.first().startsWith(QStringLiteral("The installation failed.")), qPrintable(a.messages.first()));
    QVERIFY(ui->lblInstallError->text().contains(QStringLiteral("HorvoUninstall")));
    QVERIFY(!ui->btnFinish->isVisible());
    QVERIFY(!ui->btnExit->isVisible());
    QVERIFY(!ui->btnNext->isEnabled());
    QVERIFY(!ui->btnPrior->isEnabled());
    shot(w, QStringLiteral("inst_4_failed"));

    // The close box still asks.
    bool asked = false;
    // Answers yes and records that it was asked; close() from the title bar must still ask.
    w.onAsk = [&asked](const QString &, const QString &) {
        asked = true;
        return true;
    };
    w.close();
    QVERIFY(asked);
}

void TestSetupWindows::uninstallerNoThenYes()
{
    InstallFixture f;
    InstallPlan plan = f.plan();
    // The installation record the uninstaller reads.
    QVERIFY(InstallSteps::run(plan, f.source).ok);

    {
        Uninstaller::TfrmMain w;
        Answers a;
        a.attach(w);
        w.show();
        shot(w, QStringLiteral("uninst_0_question"));
        // Button2 on the question answers No: the window closes, shows no message and leaves the
        // installed files.
        UninstallControls { w }.Button2->click();
        QVERIFY(!w.isVisible());
        QVERIFY(a.messages.isEmpty());
        QVERIFY(QFile::exists(f.installFolder() + QStringLiteral("Horvo")));
    }

    Uninstaller::TfrmMain w;
    Answers a;
    a.attach(w);
    const UninstallControls c { w };
    const UninstallControls *ui = &c;
    w.show();
    // Button1 removes Horvo and turns the window into its closing state, with Button2 as the only
    // control left.
    ui->Button1->click();
    QCOMPARE(a.messages, QStringList { QStringLiteral("Horvo has been uninstalled.") });
    QCOMPARE(ui->Label1->text(), QStringLiteral("Click Close to exit."));
    QVERIFY(!ui->Button1->isVisible());
    QVERIFY(!ui->Label2->isVisible());
    QCOMPARE(ui->Button2->text(), QStringLiteral("&Close"));
    QVERIFY(ui->Button2->isEnabled());
    QVERIFY(!QFileInfo::exists(f.installFolder()));
    shot(w, QStringLiteral("uninst_1_done"));
    ui->Button2->click();
    QVERIFY(!w.isVisible());

    // A second run finds no record, says so and ends.
    Uninstaller::TfrmMain again;
    // The record is gone after the removal, so the next run shows noRecordText and closes.
    Answers b;
    b.attach(again);
    again.show();
    UninstallControls { again }.Button1->click();
    QCOMPARE(b.messages, QStringList { UninstallSteps::noRecordText() });
    QVERIFY(!again.isVisible());
}

QTEST_MAIN(TestSetupWindows)
#include "tst_setupwindows.moc"
