// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Every key of the settings store and every value name, declared once.
namespace Keys {
// The store splits paths on backslashes and compares them without regard to case, so this key and
// the Reports and Time keys below it form one tree, and DeleteKey on this path removes all three.
inline const QString Settings = QStringLiteral("Software\\vimbrel\\Horvo");
// The report fonts' Title and Data values are stored under this subkey, not under the Settings
// key.
inline const QString Reports = QStringLiteral("Software\\vimbrel\\Horvo\\Reports");
inline const QString Time = QStringLiteral("Software\\vimbrel\\Horvo\\Time");
// These Windows-style paths are only names in the store, and their differing letter case
// ("SOFTWARE", "Software", "windows") still names the same keys.
inline const QString Run = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
inline const QString Uninstall = QStringLiteral("SOFTWARE\\Microsoft\\windows\\currentversion\\Uninstall\\Horvo");
inline const QString RunOnce = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce");
} // namespace Keys

// Value names of the settings key, with their defaults where one is fixed.
namespace Val {
// The store folder is created 0700 and the file 0600 because this value may hold a server
// password.
inline const QString dbPath = QStringLiteral("dbPath");
inline const QString UserId = QStringLiteral("UserId");
inline const QString DefaultOn = QStringLiteral("DefaultOn");
inline const QString DefaultCom = QStringLiteral("DefaultCom");
inline const QString DefaultProject = QStringLiteral("DefaultProject");
inline const QString PosX = QStringLiteral("PosX");
inline const QString PosY = QStringLiteral("PosY");
inline const QString ShowHint = QStringLiteral("ShowHint");
inline const QString Shortcuts = QStringLiteral("Shortcuts");
inline const QString HotKey = QStringLiteral("HotKey");
inline const QString Status = QStringLiteral("Status");
inline const QString PosStatX = QStringLiteral("PosStatX");
inline const QString PosStatY = QStringLiteral("PosStatY");
inline const QString Language = QStringLiteral("Language");
// ReadInteger reads colour values stored unsigned, up to 4294967295, back as the same 32-bit int.
inline const QString CurrentColor = QStringLiteral("CurrentColor");
inline const QString pnlColor = QStringLiteral("pnlColor");
inline const QString bkColor = QStringLiteral("bkColor");
inline const QString Currency = QStringLiteral("Currency");
inline const QString PrintDate = QStringLiteral("PrintDate");
inline const QString TimeStyle = QStringLiteral("TimeStyle");
inline const QString SyncPath = QStringLiteral("SyncPath");
inline const QString SyncPreview = QStringLiteral("SyncPreview");
inline const QString SyncType = QStringLiteral("SyncType");
inline const QString FirstSync = QStringLiteral("FirstSync");
inline const QString ImportPath = QStringLiteral("ImportPath");
inline const QString ImportNew = QStringLiteral("ImportNew");
// Away time: idle and sleep (on/off, minutes), forgotten periods (on/off, hours).
inline const QString IdleCheck = QStringLiteral("IdleCheck");
inline const QString IdleMinutes = QStringLiteral("IdleMinutes");
inline const QString ForgottenCheck = QStringLiteral("ForgottenCheck");
inline const QString ForgottenHours = QStringLiteral("ForgottenHours");
// Reports subkey
inline const QString TitleFontName = QStringLiteral("TitleFontName");
inline const QString TitleFontSize = QStringLiteral("TitleFontSize");
// The colour may be one of the SysColor codes below instead of a fixed colour.
inline const QString TitleFontColor = QStringLiteral("TitleFontColor");
inline const QString TitleFontStyle = QStringLiteral("TitleFontStyle");
inline const QString DataFontName = QStringLiteral("DataFontName");
inline const QString DataFontSize = QStringLiteral("DataFontSize");
inline const QString DataFontColor = QStringLiteral("DataFontColor");
inline const QString DataFontStyle = QStringLiteral("DataFontStyle");
// Run key, removal entry, RunOnce
inline const QString HorvoAutostart = QStringLiteral("HorvoAutostart");
inline const QString DisplayName = QStringLiteral("DisplayName");
inline const QString UninstallString = QStringLiteral("UninstallString");
inline const QString PathToHorvo = QStringLiteral("PathToHorvo");
// A value name is plain text in the store, so spaces are allowed.
inline const QString DeleteHorvoUninstall = QStringLiteral("Delete Horvo Uninstall");
} // namespace Val

// Windows colour encoding of the two system colours used as defaults.
namespace SysColor {
// With the high bit set, the int is negative: 0x80000008 becomes -2147483640. A value stored
// unsigned as 2147483656 reads back through int(quint32(v)) in ReadInteger as this same constant.
constexpr int clWindowText = int(0x80000008u);
constexpr int clBtnFace = int(0x8000000Fu);
} // namespace SysColor
