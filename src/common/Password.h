// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Scrambled form of a user password as stored in Users.psw: the characters in
// reverse order, each followed by a random digit, every byte shifted by 10.
// Characters are taken as their Windows-1252 bytes.
QString EncodePassword(const QString &plain);
QString DecodePassword(const QString &stored);
