// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/Clock.h"
#include "recording/Language.h"

#include <memory>

class TfrmMain;
class TDatabase;
class QWidget;
class TfrmPassword;
class TfrmShortcuts;
class Tfrmhelp;
class TfrmEditEmployee;
class TfrmEditCommissionear;
class TfrmEditProjects;
class TfrmAbout;
class TfrmReports;
class TfrmMemo;
class TfrmKorrigera;
class TfrmStatus;
class TfrmShowPaused;
class TfrmSync;
class TfrmdbSettings;
class TfrmCopyOldData;
class TfrmAwaySettings;
class AwayWatch;
class SleepNotifier;
class MonotonicClock;

// Every window of the program, living until the end; the main window is the
// hub that opens the others. Only the main window is made at start; the away
// watch right after its first showing (finishStart); every other window when
// first needed, so that the start shows the main window sooner and holds less.
class AppWindows {
public:
    AppWindows(const Clock &clock, Language language);
    ~AppWindows();

    TfrmMain &main() { return *frmMain; }
    // The desktop's idle and sleep sources and the away watch; once.
    void finishStart();
    AwayWatch &awayWatch();
    // Builds every window that is otherwise built when first opened (tests
    // that walk all windows).
    void buildAll();

private:
    TDatabase &db();
    void applyHint(QWidget *w) const;
    TfrmPassword &password();
    Tfrmhelp &help();
    TfrmAbout &about();
    void makeCompanions();
    TfrmAwaySettings &awaySettings();
    TfrmEditEmployee &editEmployee();
    TfrmEditCommissionear &editCommissionear();
    TfrmEditProjects &editProjects();
    TfrmKorrigera &korrigera();
    TfrmReports &reports();
    TfrmSync &sync();
    TfrmCopyOldData &copyOldData();
    TfrmdbSettings &dbSettings();

    const Clock &m_clock;
    bool m_showHint = true;
    std::unique_ptr<TfrmMain> frmMain;
    std::unique_ptr<TfrmPassword> frmPassword;
    std::unique_ptr<TfrmShortcuts> frmShortcuts;
    std::unique_ptr<Tfrmhelp> frmhelp;
    std::unique_ptr<TfrmEditEmployee> frmEditEmployee;
    std::unique_ptr<TfrmEditCommissionear> frmEditCommissionear;
    std::unique_ptr<TfrmEditProjects> frmEditProjects;
    std::unique_ptr<TfrmAbout> frmAbout;
    // The corrections window comes before the report window, which opens it.
    std::unique_ptr<TfrmKorrigera> frmKorrigera;
    std::unique_ptr<TfrmReports> frmReports;
    std::unique_ptr<TfrmMemo> frmMemo;
    std::unique_ptr<TfrmStatus> frmStatus;
    std::unique_ptr<TfrmShowPaused> frmShowPaused;
    std::unique_ptr<TfrmSync> frmSync;
    std::unique_ptr<TfrmCopyOldData> frmCopyOldData;
    std::unique_ptr<TfrmdbSettings> frmdbSettings;
    // Away time: the question, its settings and the desktop's idle and sleep sources.
    std::unique_ptr<TfrmAwaySettings> frmAwaySettings;
    std::unique_ptr<MonotonicClock> m_monotonic;
    std::unique_ptr<SleepNotifier> m_sleep;
    std::unique_ptr<AwayWatch> m_awayWatch;
};
