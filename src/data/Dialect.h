// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The few places where the two engines need different SQL: column types in
// CREATE TABLE / ALTER TABLE and the auto-increment key. Everything else in the
// statement catalogue is written once for both.
enum class Engine { SQLite, PostgreSQL };

struct Dialect {
    Engine engine = Engine::SQLite;
    QString counter() const; // COUNTER: auto-increment integer key
    QString integer() const; // INT
    QString text(int n) const; // TEXT(n), compared without regard to letter case
    QString noCaseCollation() const; // the collation of text(n)
    QString memo() const; // MEMO
    QString dbl() const; // DOUBLE
    QString dateTime() const; // DATETIME: the day count as a double
    QString yesNo() const; // YESNO: boolean, never NULL, default false
};
