// Windows-1252, the single-byte character set of the model file and the airfoil files, from a
// table of its 256 bytes (no text codec library to load). The controls whose texts go
// into a model file accept only characters this set can hold; the window asks these functions
// as characters are typed or pasted.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace tarolin {

// True when the character (a Unicode code point) has a Windows-1252 byte.
bool InWindows1252(char32_t zeichen);
// True when every character of the text has a Windows-1252 byte.
bool InWindows1252(const QString& text);

// True when the text can be stored as one line of a model file: Windows-1252 only, and no
// carriage return, line feed or character 26, which would end the line or the file.
bool InModellzeile(const QString& text);

// Windows-1252 bytes to UTF-8. Every byte has a character, so this never fails.
std::string AusWindows1252(QByteArrayView bytes);

// UTF-8 to Windows-1252 bytes; nothing when a character has no byte there (or the UTF-8 is
// malformed). `fehlend` receives the first such character.
std::optional<QByteArray> NachWindows1252(std::string_view utf8, char32_t* fehlend = nullptr);

}  // namespace tarolin
