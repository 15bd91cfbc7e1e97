#pragma once
#include <QString>

// The program's numbered texts (messages, captions, column titles), in the
// language of the loaded language module. An unknown number gives empty text.
QString Str(int id);
