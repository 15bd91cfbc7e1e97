// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

// The program's numbered texts (messages, captions, column titles), in the
// language of the loaded language module. An unknown number gives empty text.
QString Str(int id);

// A numbered text whose "%s" placeholders are filled in order; a value is
// never read as a placeholder itself.
QString StrArgs(int id, const QStringList &values);
