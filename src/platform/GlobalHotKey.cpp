// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GlobalHotKey.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace {
constexpr xcb_keysym_t kXK_F1 = 0xffbe; // F<n> is kXK_F1 + n - 1

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The key counts as "no modifiers" whatever the state of Caps Lock and Num Lock
// (Mod2 on every usual keymap), so it is grabbed in all four lock states.
const uint16_t kLockStates[] = { 0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2 };
} // namespace

GlobalHotKey::GlobalHotKey(QObject *parent)
    : QObject(parent)
{
    xcb_connection_t *c = x11Connection();
    if (!c)
        return;
    const xcb_setup_t *setup = xcb_get_setup(c);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    if (!it.rem)
        return;
    m_connection = c;
    m_root = it.data->root;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

GlobalHotKey::~GlobalHotKey()
{
    release();
    if (m_connection && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

int GlobalHotKey::functionKeyOf(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^F([5-9]|1[0-2])$"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

void GlobalHotKey::release()
{
    if (!m_connection || !m_keycode)
        return;
    auto *c = static_cast<xcb_connection_t *>(m_connection);
    for (uint16_t mods : kLockStates)
        xcb_ungrab_key(c, m_keycode, m_root, mods);
    xcb_flush(c);
    m_keycode = 0;
    m_function = 0;
    m_held = false;
}

bool GlobalHotKey::setKey(int functionNumber)
{
    release();
    if (!m_connection || functionNumber < 5 || functionNumber > 12)
        return false;
    auto *c = static_cast<xcb_connection_t *>(m_connection);
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(c);
    if (!symbols)
        return false;
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, kXK_F1 + xcb_keysym_t(functionNumber - 1));
    xcb_key_symbols_free(symbols);
    if (!codes)
        return false;
    const xcb_keycode_t code = codes[0];
    free(codes);
    if (code == XCB_NO_SYMBOL)
        return false;

    bool ok = true;
    for (uint16_t mods : kLockStates) {
        xcb_void_cookie_t cookie
            = xcb_grab_key_checked(c, 1, m_root, mods, code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t *error = xcb_request_check(c, cookie)) {
            ok = false; // BadAccess: another program holds the key
            free(error);
        }
    }
    if (!ok) {
        for (uint16_t mods : kLockStates)
            xcb_ungrab_key(c, code, m_root, mods);
        xcb_flush(c);
        return false;
    }
    m_keycode = code;
    m_function = functionNumber;
    return true;
}

bool GlobalHotKey::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (!m_keycode || eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    // Press and release events share one layout.
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
    const uint16_t others = key->state & ~uint16_t(XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2);
    if (key->detail != m_keycode)
        return false;
    // The grab reports the release to the window that has the focus when it
    // is one of ours (the grab keeps owner events): a release is the end of
    // the press wherever it is reported, or the next press would pass for a
    // repeat. One reported to our window goes on to it.
    if (type == XCB_KEY_RELEASE) {
        m_held = false;
        m_releaseTime = key->time;
        return key->event == m_root;
    }
    if (key->event != m_root)
        return false;
    if (others & (XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4))
        return false;
    // A held key repeats: either as presses without releases in between
    // (detectable auto-repeat) or as a release and a press with the same
    // time stamp. The window toggles once per press, not once per repeat.
    if (m_held || key->time == m_releaseTime) {
        m_held = true;
        ++m_repeats;
        emit repeated();
        return true;
    }
    m_held = true;
    ++m_presses;
    emit activated();
    return true;
}
