// Text between the engine (UTF-16, line breaks CR LF as in the data files)
// and the widgets (QString, line breaks LF).
#pragma once

#include <QString>
#include <string>

namespace kelvor::app {

inline QString ToQt(const std::u16string& s) {
  QString q = QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  q.replace(QChar(u'\r'), QChar(u'\n'));
  return q;
}

inline std::u16string FromQt(const QString& q) {
  QString t = q;
  t.replace(QChar(u'\n'), QStringLiteral("\r\n"));
  return std::u16string(reinterpret_cast<const char16_t*>(t.utf16()), static_cast<size_t>(t.size()));
}

// One-line texts (captions, fields) without line-break conversion.
inline QString Q(const std::u16string& s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }
inline std::u16string U16(const QString& q) {
  return std::u16string(reinterpret_cast<const char16_t*>(q.utf16()), static_cast<size_t>(q.size()));
}

}  // namespace kelvor::app
