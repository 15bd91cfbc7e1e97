#pragma once
#include <QString>
#include <stdexcept>

// Every failure of the database layer is thrown as a DbError. Probes catch it
// and take it as absence; windows turn it into a message.
class DbError : public std::runtime_error {
public:
    enum class Kind { General, NoConnection, FileMissing, NotADatabase, AccessFile, Locked, ServerUnreachable, AuthFailed, NoSchema };
    explicit DbError(QString message, Kind kind = Kind::General)
        : std::runtime_error(message.toStdString()), m_message(std::move(message)), m_kind(kind) {}
    QString message() const { return m_message; }
    Kind kind() const { return m_kind; }

private:
    QString m_message;
    Kind m_kind;
};
