// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QString>

// One global hot key (identifier 1, no modifier keys), a function key from F5
// to F12, grabbed on the X11 root window. On a session without X11 (Wayland,
// offscreen) the hot key is unavailable and setKey registers nothing.
class GlobalHotKey : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit GlobalHotKey(QObject *parent = nullptr);
    ~GlobalHotKey() override;

    // True when the session can grab keys (an X11 connection exists).
    bool available() const { return m_connection != nullptr; }
    // "F5" .. "F12" to 5 .. 12; any other text to 0.
    static int functionKeyOf(const QString &text);
    // Releases the current key, then grabs F<number> (5..12). 0 releases only.
    // False when nothing could be grabbed: no X11, or another program holds it.
    bool setKey(int functionNumber);
    int key() const { return m_function; }
    // How often the key was pressed (each press toggles once) and how many
    // repeats of a held key were passed over.
    int presses() const { return m_presses; }
    int repeats() const { return m_repeats; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void activated();
    void repeated(); // a held key's repeat, passed over

private:
    void release();

    void *m_connection = nullptr; // xcb_connection_t
    quint32 m_root = 0;
    quint8 m_keycode = 0;
    int m_function = 0;
    bool m_held = false; // pressed and not yet released
    quint32 m_releaseTime = 0; // X server time of the last release
    int m_presses = 0;
    int m_repeats = 0;
};
