// Build tool: turns the command line's messages in the Qt Linguist files into a C++ table, so
// that korvo-tavrel-cli speaks the same translations as the window without linking Qt.
//   korvo-cli-table OUTPUT.cpp FILE.ts...
// Only the "korvo-tavrel-cli" context is taken, but every context is checked. It reads what lrelease reads: <byte value=…/>
// inside a text, numerus forms (the first form is the table's: the command line's messages
// have no plural), and it drops what lrelease drops: vanished and obsolete entries. An empty
// translation is left out (the English source stands); an unfinished one is kept, as lrelease
// keeps it for the window. A translation whose %1, %2, … differ from its source's stops the
// build, naming the file and line: lrelease would ship it and the message would lose a value.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

constexpr char kContext[] = "korvo-tavrel-cli";

// A C++ string literal holding the text as UTF-8, each byte outside printable ASCII escaped.
QByteArray Literal(const QString& text) {
  QByteArray out = "\"";
  for (const char c : text.toUtf8()) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += c;
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += c;
    } else {
      out += "\\" + QByteArray::number(byte, 8).rightJustified(3, '0');
    }
  }
  return out + "\"";
}

struct Entry {
  QString language;
  QString source;
  QString translation;
};

// The text of the element the reader is on, with <byte value="x41"/> (hex) or <byte value="65"/>
// read as the character, as lrelease reads it; <numerusform> children are read into `forms`.
QString ElementText(QXmlStreamReader& xml, QStringList* forms = nullptr) {
  QString text;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isCharacters()) {
      text += xml.text();
    } else if (xml.isStartElement() && xml.name() == u"byte") {
      const QString value = xml.attributes().value("value").toString();
      bool ok = false;
      const uint code = value.startsWith(u'x') ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok, 10);
      if (ok) text += QChar(static_cast<char16_t>(code));
      xml.skipCurrentElement();
    } else if (xml.isStartElement() && (xml.name() == u"numerusform" || xml.name() == u"lengthvariant")) {
      const QString form = ElementText(xml);
      if (forms) forms->append(form);
    } else if (xml.isStartElement()) {
      xml.skipCurrentElement();
    } else if (xml.isEndElement()) {
      break;
    }
  }
  return text;
}

// The %1, %2, … of a text (%n of a numerus form is not one of them).
QSet<QString> Placeholders(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("%(\\d{1,2})"));
  QSet<QString> found;
  for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) found.insert(match.captured(0));
  return found;
}

QString Listed(const QSet<QString>& placeholders) {
  QStringList list(placeholders.begin(), placeholders.end());
  list.sort();
  return list.isEmpty() ? QStringLiteral("none") : list.join(u' ');
}

// Reads one file's entries of the context; false after telling what is wrong.
bool ReadFile(const QString& path, QList<Entry>& entries) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    QTextStream(stderr) << "korvo-cli-table: cannot read " << path << "\n";
    return false;
  }
  QXmlStreamReader xml(&file);
  QString language, context, source;
  bool good = true;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == u"TS") {
      language = xml.attributes().value("language").toString();
    } else if (name == u"name") {
      context = xml.readElementText();
    } else if (name == u"message") {
      source.clear();
    } else if (name == u"source") {
      source = ElementText(xml);
    } else if (name == u"translation") {
      const QString type = xml.attributes().value("type").toString();
      const qint64 line = xml.lineNumber();
      QStringList forms;
      const QString text = ElementText(xml, &forms);
      if (type == u"vanished" || type == u"obsolete") continue;  // lrelease drops them
      if (forms.isEmpty()) forms.append(text);
      for (const QString& form : forms) {
        if (form.isEmpty()) continue;
        if (Placeholders(form) != Placeholders(source)) {
          QTextStream(stderr) << path << ":" << line << ": the translation of \"" << source << "\" has "
                              << Listed(Placeholders(form)) << ", its source " << Listed(Placeholders(source)) << "\n";
          good = false;
        }
      }
      if (context == kContext && !forms.front().isEmpty()) entries.append({language, source, forms.front()});
    }
  }
  if (xml.hasError() || language.isEmpty()) {
    QTextStream(stderr) << path << ":" << xml.lineNumber() << ": "
                        << (xml.hasError() ? xml.errorString() : QStringLiteral("no language")) << "\n";
    return false;
  }
  return good;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    QTextStream(stderr) << "usage: korvo-cli-table OUTPUT.cpp FILE.ts...\n";
    return 2;
  }
  QList<Entry> entries;
  bool good = true;
  for (int i = 2; i < argc; ++i) good = ReadFile(QString::fromLocal8Bit(argv[i]), entries) && good;
  if (!good) return 1;
  QFile out(QString::fromLocal8Bit(argv[1]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  out.write("// Made by korvo-cli-table from translations/*.ts; edit those, not this.\n"
            "#include \"cli/messages.h\"\n\n"
            "const CliTranslation kCliTranslations[] = {\n");
  for (const Entry& entry : entries) {
    out.write("    {" + Literal(entry.language) + ", " + Literal(entry.source) + ", " + Literal(entry.translation) +
              "},\n");
  }
  out.write("    {nullptr, nullptr, nullptr},\n};\n");
  return out.error() == QFile::NoError ? 0 : 1;
}
