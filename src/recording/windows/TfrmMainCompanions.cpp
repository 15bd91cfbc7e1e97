// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the four companion windows: the hooks through
// which the period engine and the menus reach them.
#include "recording/windows/TfrmMain.h"

#include "recording/windows/TfrmMemo.h"
#include "recording/windows/TfrmShortcuts.h"
#include "recording/windows/TfrmShowPaused.h"
#include "recording/windows/TfrmStatus.h"
#include "ui_TfrmMain.h"

// Any of the four pointers may be null; signals are connected only for the windows that exist, and
// the hooks below check each pointer before use.
void TfrmMain::setCompanions(TfrmStatus *status, TfrmMemo *memo, TfrmShowPaused *paused, TfrmShortcuts *shortcuts)
{
    m_status = status;
    m_memo = memo;
    m_paused = paused;
    m_shortcuts = shortcuts;
    if (m_memo) {
        // The note follows every key; the store gets it after a pause of typing.
        connect(m_memo, &TfrmMemo::noteTyped, this, [this](const QString &text) { m_logic.noteText = text; });
        connect(m_memo, &TfrmMemo::noteEdited, this, [this](const QString &text) { m_logic.NoteChanged(text); });
        // When the logic changes, the memo shows the logic's current note text again.
        connect(&m_logic, &MainLogic::changed, m_memo, [this] { m_memo->setNote(m_logic.noteText); });
    }
    // The caption is copied once, as the user label reads at this call.
    if (m_paused)
        m_paused->setUserCaption(m_ui->lblUser->text());
    if (m_shortcuts) {
        connect(m_shortcuts, &TfrmShortcuts::reportClicked, this, &TfrmMain::Rapporter1Click);
        connect(m_shortcuts, &TfrmShortcuts::dbClicked, this, &TfrmMain::Databas1Click);
        connect(m_shortcuts, &TfrmShortcuts::statusClicked, this, &TfrmMain::Status1Click);
        connect(m_shortcuts, &TfrmShortcuts::correctClicked, this, &TfrmMain::Korrigera1Click);
        connect(m_shortcuts, &TfrmShortcuts::syncClicked, this, &TfrmMain::Synkronisera1Click);
        connect(m_shortcuts, &TfrmShortcuts::showPausedClicked, this, [this] {
            if (m_paused)
                m_paused->toggleShown();
        });
        // Closing the bar is the menu entry unchecked: hidden, and Shortcuts := 0.
        connect(m_shortcuts, &TfrmShortcuts::closeClicked, this, [this] {
            // Genvgar1Click toggles the bar, so it runs only while the bar is visible; a close of
            // a bar already hidden does nothing.
            if (m_shortcuts->isVisible())
                Genvgar1Click();
        });
    }
}

void TfrmMain::makeCompanions()
{
    if (!m_makeCompanions)
        return;
    // The maker is moved out and cleared before it runs, so it runs at most once, even if it calls
    // a hook that reaches makeCompanions again. The explicit nullptr is needed because a
    // moved-from std::function is not guaranteed to be empty.
    const auto make = std::move(m_makeCompanions);
    m_makeCompanions = nullptr;
    make();
}

bool TfrmMain::statusVisible() const
{
    return m_status && m_status->isVisible();
}

void TfrmMain::statusShow()
{
    // The companions may still be unmade; if the maker gave no status window, nothing is shown.
    makeCompanions();
    if (!m_status)
        return;
    // The text is set before showing, so the window never appears with an old status.
    m_status->setStatusText(m_logic.StatusText());
    m_status->show();
}

void TfrmMain::statusClose()
{
    if (m_status && m_status->isVisible())
        m_status->close();
}

void TfrmMain::statusSetText(const QString &text)
{
    if (m_status)
        m_status->setStatusText(text);
}

void TfrmMain::statusSetLabelVisible(bool on)
{
    if (m_status)
        m_status->setLabelVisible(on);
}

bool TfrmMain::statusLabelVisible() const
{
    // With no status window the label counts as visible.
    return !m_status || m_status->labelVisible();
}

void TfrmMain::noteFlush()
{
    if (m_memo)
        m_memo->flushNote();
}

void TfrmMain::noteClose()
{
    if (m_memo && m_memo->isVisible())
        m_memo->close();
}

void TfrmMain::noteToggle()
{
    makeCompanions();
    if (!m_memo)
        return;
    if (m_memo->isVisible()) {
        m_memo->close();
        return;
    }
    m_memo->placeBelow(this);
    // Opening reloads the stored note into noteText, replacing whatever it held, before the memo
    // shows it.
    m_logic.noteText = m_logic.StoredNote();
    m_memo->setNote(m_logic.noteText);
    m_memo->show();
    m_memo->raise();
    m_memo->activateWindow();
}

void TfrmMain::pausedRebuildIfVisible()
{
    if (m_paused && m_paused->isVisible())
        m_paused->RefreshPaused();
}

bool TfrmMain::shortcutsVisible() const
{
    return m_shortcuts && m_shortcuts->isVisible();
}

void TfrmMain::shortcutsShow()
{
    makeCompanions();
    if (m_shortcuts)
        m_shortcuts->show();
}

void TfrmMain::shortcutsHide()
{
    if (m_shortcuts)
        m_shortcuts->hide();
}

bool TfrmMain::pausedVisible() const
{
    return m_paused && m_paused->isVisible();
}

void TfrmMain::pausedHide()
{
    if (m_paused)
        m_paused->hide();
}

void TfrmMain::pausedDock()
{
    if (!m_paused)
        return;
    // The paused window takes the main window's height before it docks.
    m_paused->resize(m_paused->width(), height());
    m_paused->dock();
}
