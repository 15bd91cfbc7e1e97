// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMetaType>
#include <QString>
#include <QStringList>

// The program's numbered texts (messages, captions, column titles). The
// numbers are the texts' lasting identities; the names say what they are.
enum class TextId : int {
    PausedHelpCaption = 65066,
    PausedHelpIntro = 65067,
    PausedHelpJump = 65068,
    ImportTasksChanged = 65072,
    ImportClientsAdded = 65073,
    ImportClientsChanged = 65074,
    PausedPeriodNr = 65089,
    NoPausedPeriods = 65090,
    ChosenDatabaseUnreachable = 65092,
    WantToContinue = 65100,
    RangeTo = 65101,
    SameDatabaseChosen = 65102,
    ImportTasksAdded = 65103,
    ColNumber = 65104,
    ColName = 65105,
    ColPricePerHour = 65106,
    ColTimeIn = 65107,
    ColTimeOut = 65108,
    ColWorked = 65109,
    ColPaused = 65110,
    ColClient = 65111,
    ColTask = 65112,
    ColFee = 65113,
    ColNote = 65114,
    ColDate = 65115,
    ColUser = 65116,
    HintStop = 65120,
    HintPause = 65121,
    HintResume = 65122,
    StatusWorksOn = 65123,
    AboutItem = 65125,
    StatusActive = 65127,
    StatusInactive = 65128,
    StatusPaused = 65129,
    NoneChosen = 65130,
    NoneLabel = 65131,
    GlobalTask = 65135,
    ClientNameMissing = 65136,
    NoClientChosen = 65137,
    ClientDeleted = 65138,
    DatabaseMustBeUpdated = 65139,
    DatabaseUpdateFailed = 65140,
    PasswordsDiffer = 65141,
    WrongPassword = 65142,
    QuitWithPaused = 65146,
    UserNotDeleted = 65147,
    MoreButton = 65149,
    LessButton = 65150,
    HintStart = 65151,
    Confirm = 65153,
    ChangeUserQuestion = 65154,
    DeleteUserQuestion = 65156,
    DeleteUserFinal = 65157,
    ChangeClientQuestion = 65158,
    DeleteClientQuestion = 65159,
    DeleteClientFinal = 65160,
    ChangeTaskQuestion = 65161,
    DeleteTaskQuestion = 65162,
    DeleteTaskFinal = 65163,
    ClientNumberInvalid = 65166,
    ClientChargeTypeMissing = 65167,
    TaskNameMissing = 65168,
    NoTaskChosen = 65169,
    TaskDeleted = 65170,
    FileNotFound = 65171,
    RestartToApply = 65173,
    AlreadyRunning = 65185,
    ConnectionLost = 65186,
    CouldNotConnect = 65187,
    NoConnection = 65192,
    StartNotSet = 65193,
    UserNumberInvalid = 65194,
    UserNameMissing = 65195,
    NoUserChosen = 65196,
    UserDeleted = 65197,
    InvalidValue = 65198,
    TaskNumberInvalid = 65199,
};
Q_DECLARE_METATYPE(TextId)

// A numbered text in the language of the loaded language module. An unknown
// number gives empty text.
QString Str(TextId id);

// A numbered text whose "%s" placeholders are filled in order; a value is
// never read as a placeholder itself.
QString StrArgs(TextId id, const QStringList &values);
