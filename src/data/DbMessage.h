// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "data/DbError.h"

#include <QLoggingCategory>
#include <QString>

class QSqlError;
enum class Engine;

// Turns database failures into texts for the user and lines for the log.
//
//   catch (const DbError &e) {
//       ui.message(DbMessage::report(lcRecording(), tr("Perioden kunde inte sparas."), e));
//   }
namespace DbMessage {

// What failed (a whole sentence in words) followed by the error's message,
// the engine's reason in words ("Disken är full."). Never a statement.
QString text(const QString &what, const DbError &e);

// Writes what failed and the error's detail (engine text, statement) to
// category as a warning, and returns text(what, e).
QString report(const QLoggingCategory &category, const QString &what, const DbError &e);

// The engine's reason for a failed statement in words for the user: disk
// full, no permission, read-only file, damaged file, a rule of the database
// broken, a missing table; otherwise the first line of the engine's text
// when it holds no statement, or a plain "the database reported an error".
QString reason(Engine engine, const QSqlError &error);

} // namespace DbMessage
