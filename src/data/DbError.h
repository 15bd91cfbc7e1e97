// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <stdexcept>

// Every failure of the database layer is thrown as a DbError. Probes catch it
// and take it as absence; windows turn it into a message (DbMessage.h).
//
// message() is for the user: what went wrong in words, with the engine's
// reason where it helps ("Disken är full."), never a statement. detail()
// holds the engine's full text and the statement, for the log only.
class DbError : public std::runtime_error {
public:
    enum class Kind {
        General,
        NoConnection,
        FileMissing,
        NotADatabase,
        AccessFile,
        Locked,
        ServerUnreachable,
        AuthFailed,
        NoSchema
    };
    explicit DbError(QString message, Kind kind = Kind::General, QString detail = QString())
        : std::runtime_error(message.toStdString())
        , m_message(std::move(message))
        , m_kind(kind)
        , m_detail(std::move(detail))
    {
    }
    QString message() const { return m_message; }
    Kind kind() const { return m_kind; }
    QString detail() const { return m_detail; }

private:
    QString m_message;
    Kind m_kind;
    QString m_detail;
};
