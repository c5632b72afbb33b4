// The screen border: Windows-1251 text to and from Qt's UTF-16, masks of the
// mask edits in Qt's notation, key codes, and the addresses the browser
// engine and the program use for the same page.
#pragma once

#include <QString>
#include <QUrl>

#include <string>

namespace qthost {

// The one conversion of every string handed to Qt, and back.
QString ToQt(const std::string& cp1251);
std::string FromQt(const QString& text);

// A mask edit's mask ("!99/99/00;1;_") as a QLineEdit input mask and the
// character that marks unfilled places; an empty mask gives "".
struct QtMask {
    QString mask;
    QChar blank = QLatin1Char(' ');
};
QtMask ToQtMask(const std::string& editMask);
// The model's text of a mask edit as the masked QLineEdit takes it: an
// unfilled place (a space) becomes the blank, so the widget keeps it where it
// is instead of moving the next digit into it (" 5.03.07" stays "_5.03.07").
QString MaskInput(const QtMask& mask, const std::string& text);
// The text a masked QLineEdit shows, with its blanks back as spaces, as the
// model keeps a mask edit's text ("  .  .  " for an empty date).
std::string MaskedText(const QString& displayText, QChar blank);

// Virtual key code of a Qt key (letters and digits: upper-case ASCII; 0 for
// keys the programs never look at).
int VirtualKey(int qtKey);

// The address the engine loads for a browser's LocationURL: a program path
// (Windows-1251, "\" or "/") with an optional "#anchor", a "file:" URL, or
// an address with another scheme. An empty location is about:blank.
QUrl EngineUrl(const std::string& location);
// What the engine reports, for the model's navigate path: a "file:" URL whose
// path, query and anchor are decoded and converted to Windows-1251 (a "%" of
// the decoded text is kept escaped, so the model's own decoding gives it
// back); other schemes as written.
std::string ModelUrl(const QUrl& url);

}  // namespace qthost
