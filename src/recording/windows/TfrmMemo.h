// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <memory>

class NoteDebounce;

namespace Ui {
class TfrmMemo;
}

// The note window: one text field for the note of the running period. Each
// change the user makes is announced at once by noteTyped (the main window
// keeps it as the period's note) and, after a short pause of typing or at
// flushNote(), by noteEdited, which the main window writes to the store.
// The window flushes itself when it hides, loses the focus, or the program
// ends. Text put in by setNote is announced by neither.
class TfrmMemo : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMemo(QWidget *parent = nullptr);
    ~TfrmMemo() override;

    // Replaces the field's text, and drops an edit not yet written, unless
    // text is the very text this window last gave or was given (the periodic
    // refresh of an unchanged note).
    void setNote(const QString &text);
    QString note() const;
    // Writes an edit that waits for the pause of typing now.
    void flushNote();
    bool notePending() const;
    // Directly below the main window, as wide as it.
    void placeBelow(const QWidget *main);

signals:
    void noteTyped(const QString &text);
    void noteEdited(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmMemo> ui;
    NoteDebounce *m_debounce;
    QString m_given; // the text last given to or announced by the window
    bool m_settingNote = false;
};
