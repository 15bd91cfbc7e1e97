// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace {
// The dynamic property that ApplyShowHint sets on a window and ShowHintOf reads back. A window
// that never got it counts as switched on.
const char kProperty[] = "horvoShowHint";
constexpr int kHintMs = 7000;

class HintStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Both tool-tip delays are 0, so a hint appears at once and the next hint follows at once
    // after one hides. Every other hint goes to the wrapped style.
    int styleHint(
        StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *ret) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 0;
        if (hint == SH_ToolTip_FallAsleepDelay)
            return 0;
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*'; // password fields show '*' on every platform style

        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

// Swallows the hints of switched-off windows and shows the others for 7 s.
class HintFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only tool-tip events on widgets are handled here; returning false lets every other event
        // reach its target unchanged.
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        // The setting is looked up on the control's top-level window, so one property on the
        // window governs all its controls, including those added later.
        if (!ShowHintOf(w->window())) {
            QToolTip::hideText();
            event->ignore();
            // Returning true consumes the event, so the widget's own handling never shows the
            // hint.
            return true;
        }
        if (w->toolTip().isEmpty())
            return false;
        auto *help = static_cast<QHelpEvent *>(event);
        // The empty rect ties the hint to no area; the last argument keeps it up for kHintMs (7000
        // ms).
        QToolTip::showText(help->globalPos(), w->toolTip(), w, QRect(), kHintMs);
        return true;
    }
};
} // namespace

void InstallHints(QApplication &app)
{
    // The proxy wraps a new style made from the current style's name. The application takes
    // ownership of it.
    app.setStyle(new HintStyle(app.style()->name()));
    // Parented to the application, so the filter lives as long as the application does.
    app.installEventFilter(new HintFilter(&app));
}

void ApplyShowHint(QWidget *window, bool on)
{
    if (window)
        window->setProperty(kProperty, on);
}

// A dialog made later by a window (fonts, import) follows its owner's setting.
bool ShowHintOf(const QWidget *window)
{
    // The walk goes from a window to the window of its parent widget. A dialog parented to a
    // control of the main window therefore follows the main window, and the first window in the
    // chain that has the property decides.
    for (const QWidget *w = window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        const QVariant v = w->property(kProperty);
        if (v.isValid())
            return v.toBool();
    }
    // No window in the chain has the property, so hints are on.
    return true;
}
