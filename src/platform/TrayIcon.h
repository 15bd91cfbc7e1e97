// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QSystemTrayIcon>

// The notification-area icon. It opens no menu by itself: the main window
// decides what a right click does (a menu only while it is hidden).
class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(const QIcon &icon, QObject *parent = nullptr);
    void show() { m_icon.show(); }
    void hide() { m_icon.hide(); }
    bool isVisible() const { return m_icon.isVisible(); }
    static bool available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

signals:
    void doubleClicked();
    void rightClicked();

private:
    QSystemTrayIcon m_icon;
};
