// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/FirstStart.h"

#include "data/DbError.h"
#include "data/RegisterLabels.h"

#include <QCoreApplication>
#include <QStringList>

namespace FirstStart {

namespace {
    QString text(const char *source)
    {
        // The literals are marked with QT_TRANSLATE_NOOP in the same context, so the translation
        // tools collect them while the lookup happens here at run time.
        return QCoreApplication::translate("FirstStart", source);
    }
} // namespace

Registers read(TDatabase &db)
{
    // Registers default to all filled.
    Registers r;
    try {
        r.users = !RegisterLabels::users(db).isEmpty();
        r.clients = !RegisterLabels::clients(db).isEmpty();
        r.tasks = !RegisterLabels::tasks(db).isEmpty();
    } catch (const DbError &) {
        // Any DbError returns all filled, so next() gives None and no guidance appears.
        return Registers {};
    }
    return r;
}

// The order is users, clients, tasks, and the first empty register wins. With users and tasks both
// empty the result is Users.
Step next(const Registers &r)
{
    if (!r.users)
        return Step::Users;
    if (!r.clients)
        return Step::Clients;
    if (!r.tasks)
        return Step::Tasks;
    return Step::None;
}

// The ampersand in each text marks the mnemonic. None falls through to an empty text, which the
// window can treat as no guidance.
QString guideLine(Step step)
{
    switch (step) {
    case Step::Users:
        return text(QT_TRANSLATE_NOOP("FirstStart", "&Börja: lägg till användare..."));
    case Step::Clients:
        return text(QT_TRANSLATE_NOOP("FirstStart", "&Börja: lägg till uppdragsgivare..."));
    case Step::Tasks:
        return text(QT_TRANSLATE_NOOP("FirstStart", "&Börja: lägg till arbetsuppgifter..."));
    case Step::None:
        break;
    }
    return QString();
}

// This has the same shape as guideLine(): one hint for each step and an empty text for None.
QString guideHint(Step step)
{
    switch (step) {
    case Step::Users:
        return text(QT_TRANSLATE_NOOP("FirstStart",
            "Det finns inga användare ännu. Klicka eller tryck Alt+B för att lägga till dem "
            "(senare under Mer >>> → Inställningar → Användare...)."));
    case Step::Clients:
        return text(QT_TRANSLATE_NOOP("FirstStart",
            "Det finns inga uppdragsgivare ännu. Klicka eller tryck Alt+B för att lägga till dem "
            "(senare under Mer >>> → Inställningar → Uppdragsgivare...)."));
    case Step::Tasks:
        return text(QT_TRANSLATE_NOOP("FirstStart",
            "Det finns inga arbetsuppgifter ännu. Klicka eller tryck Alt+B för att lägga till dem "
            "(senare under Mer >>> → Inställningar → Arbetsuppgifter...)."));
    case Step::None:
        break;
    }
    return QString();
}

// Each item that is not chosen adds one line. Its wording depends on whether its register has
// rows, telling the user either where to choose it or where to add it.
QString missingAtStart(bool userChosen, bool clientChosen, bool taskChosen, const Registers &r)
{
    QStringList lines;
    if (!userChosen) {
        lines << (r.users
                ? text(QT_TRANSLATE_NOOP("FirstStart", "Ingen användare är vald: välj en under Mer >>> (Alt+A)."))
                : text(QT_TRANSLATE_NOOP("FirstStart",
                    "Det finns inga användare: lägg till dem under Mer >>> → Inställningar → Användare...")));
    }
    if (!clientChosen) {
        lines << (r.clients
                ? text(QT_TRANSLATE_NOOP(
                    "FirstStart", "Ingen uppdragsgivare är vald: välj en i den första listan (Alt+1)."))
                : text(QT_TRANSLATE_NOOP("FirstStart",
                    "Det finns inga uppdragsgivare: lägg till dem under Mer >>> → Inställningar → Uppdragsgivare...")));
    }
    if (!taskChosen) {
        lines << (r.tasks ? text(QT_TRANSLATE_NOOP(
                      "FirstStart", "Ingen arbetsuppgift är vald: välj en i den andra listan (Alt+2)."))
                          : text(QT_TRANSLATE_NOOP("FirstStart",
                              "Det finns inga arbetsuppgifter: lägg till dem under Mer >>> → Inställningar → "
                              "Arbetsuppgifter...")));
    }
    // With everything chosen the list is empty, and the join gives an empty text. For example, a
    // chosen user, an unchosen client with clients on file and no tasks on file give two lines.
    return lines.join(QLatin1Char('\n'));
}

} // namespace FirstStart
