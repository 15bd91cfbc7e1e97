// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the offscreen window tests.
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// The named control of a window; a missing one ends the test run at once.
template <typename T> T *control(QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("control %s missing", name);
    return c;
}

// With HORVO_SHOTS_DIR set, saves the window there as <name>.png.
inline void saveShot(QWidget &w, const QString &name)
{
    const QString out = qEnvironmentVariable("HORVO_SHOTS_DIR");
    if (!out.isEmpty())
        w.grab().save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Answers every message box that comes up while it lives, with `answer`,
// and keeps the boxes' texts.
class BoxAnswerer {
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->done(answer);
            }
        });
        m_timer.start(10);
    }
    QStringList texts;

private:
    QTimer m_timer;
};
