// The character substitution that stored connection settings (server, login, password,
// database) go through wherever they are kept. It keeps the length of the text, is undone
// exactly by UnscrambleText for every text the settings boxes take (Windows-1252 characters),
// and never yields a digit or an apostrophe, so a stored value can stand inside a quoted SQL
// literal.
#pragma once

#include <QChar>
#include <QString>

// The code of a character as the substitution reads it: a digit's value (0 to 9), otherwise
// its Windows-1252 code (its Unicode value when the code page has none).
int ScrambleCode(QChar c);

QChar ScrambleChar(int code);
QChar UnscrambleChar(int code);

QString ScrambleText(const QString& plain);
QString UnscrambleText(const QString& stored);

// True when every character of the text can be scrambled and unscrambled exactly.
bool IsScramblable(const QString& text);
