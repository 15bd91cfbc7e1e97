// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// The user interface language: Swedish is built in, English comes from a
// language module beside the program ("Horvo.enu"; "Horvo.sve" for Swedish).
enum class Language { English, Swedish };

namespace Languages {
// "Swedish" in any letter case selects Swedish; anything else, or nothing, English.
Language fromSetting(const QString &value);
QString settingText(Language l); // "English" / "Swedish"
QString moduleCode(Language l); // "ENU" / "SVE"
// The module file for the program file: its extension replaced by the module
// code, else by the code's first two letters, matched without regard to letter
// case. Empty when there is none.
QString findModule(const QString &programPath, Language l);
// Language chosen in the settings store.
Language chosen();
} // namespace Languages
