// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// A freedesktop application entry (.desktop file) starting one program: the
// Linux form of a shortcut.
struct DesktopEntry {
    QString name;
    QString program; // absolute path, quoted into Exec
    QString workingFolder;
    QString icon; // absolute path of an image, an icon name of the theme, or empty
    // Desktop actions for the running program: show or hide, start or stop,
    // pause or resume (Horvo --toggle, --start-stop, --pause).
    bool controlActions = false;
    // The entry starts Horvo itself: it carries Horvo's generic name, comment,
    // keywords and categories like the installed .desktop file.
    bool startsHorvo = false;

    // Writes the entry atomically and makes it executable, as desktops want
    // of launchers they trust. False with error set when it failed.
    bool write(const QString &file, QString *error) const;
    QString text() const;
    // The Exec value as written for program.
    static QString execValue(const QString &program);
    // The Exec value of an entry file; empty when there is none.
    static QString readExec(const QString &file);
};
