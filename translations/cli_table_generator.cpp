// Build tool: turns the command line's messages in the Qt Linguist files into a C++ table, so
// that korvo-tavrel-cli speaks the same translations as the window without linking Qt.
//   korvo-cli-table OUTPUT.cpp FILE.ts...
// Only the "korvo-tavrel-cli" context is taken; an empty translation is left out (the English
// source stands), an unfinished one is kept, as lrelease keeps it for the window.
#include <QFile>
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

bool ReadFile(const QString& path, QList<Entry>& entries) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QXmlStreamReader xml(&file);
  QString language, context, source, translation;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == u"TS") language = xml.attributes().value("language").toString();
    else if (name == u"name") context = xml.readElementText();
    else if (name == u"source") source = xml.readElementText();
    else if (name == u"translation" && context == kContext) {
      translation = xml.readElementText();
      if (!translation.isEmpty()) entries.append({language, source, translation});
    }
  }
  return !xml.hasError() && !language.isEmpty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  QList<Entry> entries;
  for (int i = 2; i < argc; ++i) {
    if (!ReadFile(QString::fromLocal8Bit(argv[i]), entries)) {
      QTextStream(stderr) << "korvo-cli-table: cannot read " << argv[i] << "\n";
      return 1;
    }
  }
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
