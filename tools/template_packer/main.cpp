// Packs the XML text of a Word template into a .dotx:
//   lumra_template_packer <output.dotx> <languages.txt> <language> <folder>...
// Every file below the folders becomes a part (a later folder's file replaces an earlier one);
// "@LANG@", "@LATIN_LANG@", "@ASIAN_FONT@", "@TITLE@", "@CHAPTER@" and "@CAPACITY@" take the language's
// values. A part that is not well-formed XML stops the build.
#include "platform/ZipPackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {
// Returns the exit code as well as printing, so main can report and stop in one statement.
int Fail(const QString& message)
{
    QTextStream(stderr) << "lumra_template_packer: " << message << '\n';
    return 1;
}

// Makes a value fit for XML text: "A & B" becomes "A &amp; B". A bare ampersand would fail the
// well-formedness check in main.
QString Escape(const QString& text)
{
    return text.toHtmlEscaped();
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name is args[0], so five arguments mean at least one folder.
    if (args.size() < 5)
        return Fail(QStringLiteral("usage: <output.dotx> <languages.txt> <language> <folder>..."));

    QFile languages(args[2]);
    if (!languages.open(QIODevice::ReadOnly | QIODevice::Text))
        return Fail(languages.errorString());
    QStringList values;
    QTextStream lines(&languages);
    lines.setEncoding(QStringConverter::Utf8);
    while (!lines.atEnd()) {
        // A line counts only with exactly seven tab-separated fields; empty fields are kept by the
        // split and count too. If a language has several such lines, the last one wins.
        const QStringList fields = lines.readLine().split(QLatin1Char('\t'));
        if (fields.size() == 7 && fields[0] == args[3])
            values = fields;
    }
    if (values.isEmpty())
        return Fail(QStringLiteral("no line for language %1 in %2").arg(args[3], args[2]));
    // The pairs are applied in this order to the whole text, so a value that itself holds a later
    // placeholder has that replaced as well.
    const QList<QPair<QString, QString>> replacements = {{QStringLiteral("@LATIN_LANG@"), values[2]},
                                                         {QStringLiteral("@LANG@"), values[1]},
                                                         {QStringLiteral("@ASIAN_FONT@"), Escape(values[3])},
                                                         {QStringLiteral("@TITLE@"), Escape(values[4])},
                                                         {QStringLiteral("@CHAPTER@"), Escape(values[5])},
                                                         {QStringLiteral("@CAPACITY@"), Escape(values[6])}};

    ZipParts parts;
    for (int i = 4; i < args.size(); ++i) {
        const QDir folder(args[i]);
        // Hidden files are needed because a .dotx package keeps its root relationships in
        // "_rels/.rels", whose leading dot hides it on Unix.
        QDirIterator files(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return Fail(path + QStringLiteral(": ") + file.errorString());
            QString text = QString::fromUtf8(file.readAll());
            for (const auto& [placeholder, value] : replacements)
                text.replace(placeholder, value);
            // Parsing comes after the replacements, so the check covers the inserted values too.
            // The reader also reports atEnd() once it meets an error, which ends the loop.
            QXmlStreamReader reader(text);
            while (!reader.atEnd())
                reader.readNext();
            if (reader.hasError())
                return Fail(QStringLiteral("%1:%2: %3").arg(path).arg(reader.lineNumber()).arg(reader.errorString()));
            // The key is relative to its folder: "base/word/styles.xml" under "base" becomes
            // "word/styles.xml", the same key another folder's copy gets.
            parts.insert(folder.relativeFilePath(path), text.toUtf8());
        }
    }
    // The package is written only after all parts have passed, so a bad part stops the run before
    // the output is touched.
    QString error;
    if (!WriteZipPackage(args[1], parts, &error))
        return Fail(args[1] + QStringLiteral(": ") + error);
    return 0;
}
