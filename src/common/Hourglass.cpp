// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

// The cursor belongs to a GUI application; a console program (a test, a tool)
// has none to change.
bool hasGui()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

void HourglassOn()
{
    if (hasGui())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void HourglassOff()
{
    if (hasGui())
        QGuiApplication::restoreOverrideCursor();
}

Hourglass::Hourglass()
{
    HourglassOn();
}
Hourglass::~Hourglass()
{
    HourglassOff();
}
