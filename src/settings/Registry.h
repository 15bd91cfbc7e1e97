// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QVariant;

// The settings store ("registry"): one SQLite file per machine with keys,
// value names and typed values. Key paths use single backslashes, no leading or
// trailing one ("Software\vimbrel\Horvo\Time"); paths and value names compare
// without regard to letter case. Every write is on disk when the call returns;
// a writer waits for another process instead of failing.
//
// Usage, one accessor per access:
//     auto reg = NewRegistry();
//     if (reg->OpenKey(Keys::Settings, true)) reg->WriteInteger("PosX", 10);
class TRegistry {
public:
    TRegistry();
    ~TRegistry();
    TRegistry(const TRegistry &) = delete;
    TRegistry &operator=(const TRegistry &) = delete;

    // Opens a key. canCreate = true ("for writing") creates it and its parents
    // when missing. False when the key is missing (for reading) or the store
    // cannot be opened; every value of an unopened key reads as missing.
    bool OpenKey(const QString &path, bool canCreate);
    void CloseKey();
    QString CurrentPath() const { return m_path; }

    bool KeyExists(const QString &path);
    bool CreateKey(const QString &path);
    // Deletes the key, its values and all its subkeys. True when the key is
    // gone afterwards, also when it was missing already.
    bool DeleteKey(const QString &path);

    bool ValueExists(const QString &name);
    // Missing value, or a value of another type: empty text.
    QString ReadString(const QString &name);
    // Missing, or not an integer: nullopt.
    std::optional<int> ReadInteger(const QString &name);
    // Missing or not an integer: nullopt; otherwise true when not 0.
    std::optional<bool> ReadBool(const QString &name);

    // Each answers false when the value could not be stored (no key open, the
    // store could not be opened or written); the caller decides what to tell.
    bool WriteString(const QString &name, const QString &value);
    bool WriteInteger(const QString &name, int value);
    bool WriteBool(const QString &name, bool value);
    // True when the value is gone afterwards, also when it was missing already.
    bool DeleteValue(const QString &name);
    // Text values written (a value) or deleted (nullopt) together: all or none,
    // for state that must never be seen half changed.
    bool WriteStrings(const QList<std::pair<QString, std::optional<QString>>> &changes);
    // Names of the values of the open key, in name order.
    QStringList GetValueNames();

    // Text of the last failure, for messages and logs.
    QString LastError() const { return m_error; }

private:
    bool readValue(const QString &name, QString &kind, QVariant &data);
    bool writeValue(const QString &name, const QString &kind, const QVariant &data);
    bool storeValue(const QString &name, const QString &kind, const QVariant &data);
    // ok, with a refusal logged (horvo.settings) naming what was not stored.
    bool written(bool ok, const QString &what) const;

    QString m_file; // the store file, fixed when the accessor is made
    QString m_path;
    bool m_open = false;
    QString m_error;
};

// A fresh accessor on the machine's store: $HORVO_REGISTRY when set, else
// $XDG_CONFIG_HOME/vimbrel/Horvo.registry (~/.config when unset).
std::unique_ptr<TRegistry> NewRegistry();
QString RegistryFilePath();
