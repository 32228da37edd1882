// The Word writer's documents read back from the written .docx: every part well-formed, content
// types and relationships that resolve, styles that exist, and the cell, picture, section and
// failure rules.
#include "WordPackage.h"
#include "platform/TextWidth.h"
#include "platform/WordDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {
// The report template already holds a table, which WriteFullDocument fills. The capacity template
// has none (its TableCount is 0), so a search for "w:tc" or "w:gridCol" in a document made from it
// finds just the cells and columns the test added itself.
const QString kReportTemplate = QStringLiteral("Calculate And Selection Result.dotx");
const QString kCapacityTemplate = QStringLiteral("Capacity Table.dotx");
// The unit table's column labels in Chinese, before their unit signs.
const QStringList kChineseUnitLabels = {"房间", "说明", "型号", "需冷", "需显冷", "可冷", "可显冷", "需热", "可热",
                                        "风量", "噪音", "尺寸", "重量", "静压"};

// A saved package read back: the raw parts by name, plus the parsed main part. The paragraph
// pointers point into the tree that document owns, so they are good only as long as this struct
// lives. Moving the struct keeps them valid, since the tree itself stays where it is. A null
// document means that saving, unzipping or parsing failed, and each test checks for it before it
// looks further.
struct WrittenDocument {
    ZipParts parts;
    std::unique_ptr<CXmlElement> document;
    QList<const CXmlElement*> paragraphs;  // of the body, in order

    // The paragraph's style id and text.
    static QString Style(const CXmlElement* paragraph)
    {
        // The paragraph must not be null. The result is the style's id, such as "ChapterHeading",
        // not the name "TITLE 2" that TypeText takes. A paragraph without "w:pPr" or without
        // "w:pStyle" gives an empty string, which the tests read as the template's default style.
        const CXmlElement* format = paragraph->FirstChild(QStringLiteral("w:pPr"));
        const CXmlElement* style = format ? format->FirstChild(QStringLiteral("w:pStyle")) : nullptr;
        return style ? style->Attribute(QStringLiteral("w:val")) : QString();
    }
    // Matches the whole text of a paragraph, not a part of it, and returns the first match. Text
    // typed in several pieces is found under the joined string, as "plain text" is after "plain"
    // and " text\n".
    const CXmlElement* ParagraphWithText(const QString& text) const
    {
        for (const CXmlElement* paragraph : paragraphs) {
            if (paragraph->InnerText() == text)
                return paragraph;
        }
        // Null when no paragraph has exactly this text. Style dereferences its argument, so the
        // result needs a check before it is handed on.
        return nullptr;
    }
};
}  // namespace

// Most tests share one path: open a built template, add content through CWordDocument, then let
// SaveAndRead write the .docx and parse it again, and compare elements and attributes of the
// written XML. The failure tests call Save themselves and check that it returns false and that no
// document appears. The "_data" slots supply the rows that QFETCH reads in the slot of the same
// name.
class TestWordDocument : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    // The tests share this folder and run one after another, so those that expect no file use
    // names of their own ("svg.docx", "none.docx"). A file left by an earlier test under the
    // default "out.docx" cannot be mistaken for theirs.
    QString Path(const QString& name) const { return m_folder.filePath(name); }

    // Saves the document and reads the written package back.
    WrittenDocument SaveAndRead(CWordDocument& document, const QString& name = QStringLiteral("out.docx"))
    {
        // QVERIFY expands to a bare return and cannot be used in a function that returns a value.
        // Failures here are therefore logged with qWarning, and the half-filled result goes back
        // with a null document, at which the caller's own QVERIFY stops the test.
        WrittenDocument written;
        if (!document.Save(Path(name))) {
            qWarning() << document.ErrorText();
            return written;
        }
        QString error;
        if (!ReadZipPackage(Path(name), &written.parts, &error)) {
            qWarning() << error;
            return written;
        }
        // Parsed from the bytes in the zip, not from the writer's tree in memory, so escaping and
        // serialising are tested along with the content. A missing part gives an empty array to
        // parse.
        written.document = CXmlElement::Parse(written.parts.value(QStringLiteral("word/document.xml")), &error);
        if (written.document) {
            const CXmlElement* body = written.document->FirstChild(QStringLiteral("w:body"));
            for (CXmlElement* paragraph : body->Children(QStringLiteral("w:p")))
                written.paragraphs.append(paragraph);
        }
        return written;
    }

    // A document with every kind of content: headings, legend, a table, a picture, sections.
    WrittenDocument WriteFullDocument()
    {
        CWordDocument document;
        if (!document.Open(BuiltTemplate(kReportTemplate)))
            return {};
        // Tables are counted from 1, so TableCount() is the index of the last one. This must be
        // taken before AddTable below, after which the last table would be the new one.
        CWordTable project = document.Table(document.TableCount());
        SetWordTableCell(1, 1, QStringLiteral("Project Name:"), project);
        // The same cell is addressed twice on purpose: cell (1,1) is occupied by the label now, so
        // this text goes to its empty right neighbour (1,2). The "<", ">" and "&" in it would
        // break the part if they were written unescaped.
        SetWordTableCell(1, 1, QStringLiteral("Tower <A> & B"), project);
        document.TypeText(QStringLiteral("2.Material List\n"), QStringLiteral("TITLE 2"));
        CWordTable table = document.AddTable(2, 3);
        SetWordTableCell(1, 1, QStringLiteral("Model"), table);
        document.TypeText(QStringLiteral("Legend\n"), QStringLiteral("TEXT"));
        // Two section starts give three sections: the template's portrait one, a landscape one
        // with the drawing, and a portrait one for the rest.
        // sectionsStartOnANewPageWithTheirOrientation relies on this count and order, and
        // contentTypesAndRelationshipsResolve on the single picture.
        document.StartSection(WordOrientation::Landscape);
        document.TypeText(QStringLiteral("3.4 Drawing\n"), QStringLiteral("TITLE 2"));
        document.InsertPicture(MakePng(3, 2));
        document.StartSection(WordOrientation::Portrait);
        document.TypeText(QStringLiteral("3.5 Optional controller\n"), QStringLiteral("TITLE 2"));
        return SaveAndRead(document);
    }

    // The unit sign of each header of a unit table after its label; the first three have none.
    static QStringList UnitSigns(const QString& loadUnit)
    {
        // Fourteen entries, matching the fourteen labels of a unit table by index: three empty
        // ones, six times the load unit, then flow, sound, dimension, weight and pressure. A label
        // list longer than this would index past the end in AddUnitTable.
        return {QString(), QString(), QString(), loadUnit, loadUnit, loadUnit, loadUnit, loadUnit, loadUnit,
                "m^3/h", "dBA", "mm", "kg", "Pa"};
    }

    // A landscape unit table of a header row, with the load unit's sign, and an outdoor unit's row.
    static CWordTable AddUnitTable(CWordDocument& document, const QStringList& labels, const QString& loadUnit,
                                   const QStringList& unitRow)
    {
        // Both labels and unitRow are read by the same column index, so unitRow needs at least as
        // many entries as labels, and labels at most the fourteen of UnitSigns.
        const QStringList units = UnitSigns(loadUnit);
        // The section comes before the table because the width the columns may share is that of
        // the page they stand on: 16838 - 2268 = 14570 twips in landscape against 11906 - 2268 =
        // 9638 in portrait.
        document.StartSection(WordOrientation::Landscape);
        CWordTable table = document.AddTable(2, int(labels.size()));
        for (int column = 0; column < labels.size(); ++column) {
            // The space between label and sign is an ordinary one, so a header may break there,
            // "RTC" over "kcal/h", while UnbreakableWord holds the sign itself together.
            const QString header = units[column].isEmpty()
                                       ? labels[column]
                                       : labels[column] + QLatin1Char(' ') + UnbreakableWord(units[column]);
            SetWordTableCell(1, column + 1, header, table);
            SetWordTableCell(2, column + 1, unitRow[column], table);
        }
        // The columns are not fitted yet. The caller may still replace a cell's text, as
        // shortTextsOfDataRowsKeepTheirLine does, and then calls FitColumnsToText, which has to
        // see the final texts.
        return table;
    }

private slots:
    // Qt Test calls this slot before the others and skips them when it fails, so no test runs
    // without a writable folder.
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void everyPartIsWellFormedWithDeclaredPrefixes()
    {
        // The full document is used so that the parts which change with content (main part,
        // relationships, content types) are all written with a table, a picture and several
        // sections in them.
        const WrittenDocument written = WriteFullDocument();
        QVERIFY(written.document);
        for (auto part = written.parts.cbegin(); part != written.parts.cend(); ++part) {
            // Pictures are parts too but no XML, so they are passed over by their extension.
            if (!part.key().endsWith(QLatin1String(".xml")) && !part.key().endsWith(QLatin1String(".rels")))
                continue;
            QXmlStreamReader reader(part.value());  // namespace processing finds undeclared prefixes
            while (!reader.atEnd())
                reader.readNext();
            // The loop above also ends at the first error, since atEnd() is then true. Only
            // hasError() tells a complete part from one that was cut short.
            QVERIFY2(!reader.hasError(), qPrintable(part.key() + QStringLiteral(": ") + reader.errorString()));
        }
    }

    void contentTypesAndRelationshipsResolve()
    {
        const WrittenDocument written = WriteFullDocument();
        QVERIFY(written.document);
        QString error;
        const auto types = CXmlElement::Parse(written.parts.value(QStringLiteral("[Content_Types].xml")), &error);
        QVERIFY2(types, qPrintable(error));
        // A part's type comes either from an Override for its full name or from a Default for its
        // extension. Both are collected first, since a part needs just one of them.
        QHash<QString, QString> overrides;
        QHash<QString, QString> defaults;
        for (const CXmlElement* entry : types->Children(QStringLiteral("Override")))
            overrides.insert(entry->Attribute(QStringLiteral("PartName")), entry->Attribute(QStringLiteral("ContentType")));
        for (const CXmlElement* entry : types->Children(QStringLiteral("Default")))
            defaults.insert(entry->Attribute(QStringLiteral("Extension")).toLower(),
                            entry->Attribute(QStringLiteral("ContentType")));
        // made from a template, written as a document
        QCOMPARE(overrides.value(QStringLiteral("/word/document.xml")),
                 QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"));
        // The type list itself is the one part that carries no type. For the others, Override
        // names begin with a slash and zip names do not, so "word/document.xml" is looked up as
        // "/word/document.xml". Extensions are compared in lower case on both sides.
        for (const QString& name : written.parts.keys()) {
            if (name == QLatin1String("[Content_Types].xml"))
                continue;
            const bool typed = overrides.contains(QLatin1Char('/') + name) ||
                               defaults.contains(QFileInfo(name).suffix().toLower());
            QVERIFY2(typed, qPrintable(name + QStringLiteral(" has no content type")));
        }

        // Relationship ids are unique within one .rels part only: an "rId1" of the package's own
        // "_rels/.rels" is another relationship than an "rId1" of the main part. Hence just the
        // ids of "word/_rels/document.xml.rels" go into this set.
        QSet<QString> relationshipIds;
        for (auto part = written.parts.cbegin(); part != written.parts.cend(); ++part) {
            if (!part.key().endsWith(QLatin1String(".rels")))
                continue;
            // "word/_rels/document.xml.rels" speaks for "word/document.xml": targets are relative to "word/"
            const QString sourceFolder = QFileInfo(QFileInfo(part.key()).path()).path();
            const auto relationships = CXmlElement::Parse(part.value(), &error);
            QVERIFY2(relationships, qPrintable(error));
            for (const CXmlElement* relationship : relationships->Children(QStringLiteral("Relationship"))) {
                // An external target would name something outside the package, so the search among
                // the parts below could not find it. A relationship without the attribute is
                // internal.
                QVERIFY(relationship->Attribute(QStringLiteral("TargetMode")) != QLatin1String("External"));
                // For "_rels/.rels" the source folder comes out as ".", which stands for the
                // package root and must add nothing, or the name would not match a zip entry.
                // cleanPath then folds steps upward: "word/" with "../docProps/app.xml" becomes
                // "docProps/app.xml".
                const QString target = QDir::cleanPath(
                    (sourceFolder == QLatin1String(".") ? QString() : sourceFolder + QLatin1Char('/')) +
                    relationship->Attribute(QStringLiteral("Target")));
                QVERIFY2(written.parts.contains(target), qPrintable(target + QStringLiteral(" is missing")));
                if (part.key() == QLatin1String("word/_rels/document.xml.rels"))
                    relationshipIds.insert(relationship->Attribute(QStringLiteral("Id")));
            }
        }
        // The picture is reached in two steps: "r:embed" in the drawing gives an id, and the id
        // leads to the image part. The loop above has shown that each target exists, so it is
        // enough here that the id is known.
        const QList<const CXmlElement*> blips = FindAll(*written.document, QStringLiteral("a:blip"));
        QCOMPARE(blips.size(), 1);
        QVERIFY(relationshipIds.contains(blips[0]->Attribute(QStringLiteral("r:embed"))));
    }

    void stylesUsedExistAndAreFoundByName()
    {
        const WrittenDocument written = WriteFullDocument();
        QVERIFY(written.document);
        QString error;
        const auto styles = CXmlElement::Parse(written.parts.value(QStringLiteral("word/styles.xml")), &error);
        QVERIFY2(styles, qPrintable(error));
        // The text refers to styles by id, while callers of TypeText give names. The map goes from
        // id to name, so that a test can ask whether the paragraph written for "TITLE 2" really
        // points to the style of that name.
        QHash<QString, QString> nameById;
        for (const CXmlElement* style : styles->Children(QStringLiteral("w:style")))
            nameById.insert(style->Attribute(QStringLiteral("w:styleId")),
                            style->FirstChild(QStringLiteral("w:name"))->Attribute(QStringLiteral("w:val")));
        for (const CXmlElement* used : FindAll(*written.document, QStringLiteral("w:pStyle")))
            QVERIFY2(nameById.contains(used->Attribute(QStringLiteral("w:val"))), qPrintable(used->Attribute(QStringLiteral("w:val"))));
        // The line feed that ended the typed text closes the paragraph and is not part of its
        // text, so the search leaves it out.
        const CXmlElement* heading = written.ParagraphWithText(QStringLiteral("2.Material List"));
        QVERIFY(heading);
        QCOMPARE(nameById.value(WrittenDocument::Style(heading)), QStringLiteral("TITLE 2"));
        const CXmlElement* legend = written.ParagraphWithText(QStringLiteral("Legend"));
        QVERIFY(legend);
        QCOMPARE(nameById.value(WrittenDocument::Style(legend)), QStringLiteral("TEXT"));
    }

    void styledParagraphLeavesTheNextInTheEarlierStyle()
    {
        // A style given to TypeText holds for the paragraph that a line feed in that text
        // completes. "Heading\n" becomes a ChapterHeading paragraph, and the next one falls back
        // to the style before it, here none, which Style reports as an empty string.
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kCapacityTemplate)));
        document.TypeText(QStringLiteral("Heading\n"), QStringLiteral("TITLE 2"));
        document.TypeText(QStringLiteral("plain"));
        document.TypeText(QStringLiteral(" text\n"));
        // a styled text without a line end leaves its paragraph in the earlier style
        document.TypeText(QStringLiteral("same line"), QStringLiteral("TEXT"));
        const WrittenDocument written = SaveAndRead(document);
        QVERIFY(written.document);
        QCOMPARE(WrittenDocument::Style(written.ParagraphWithText(QStringLiteral("Heading"))), QStringLiteral("ChapterHeading"));
        // The two calls without a style, "plain" and " text\n", must end up in one paragraph: a
        // call does not start a paragraph, only a line feed does. The check also rules out null
        // before Style is called on the result.
        QVERIFY(written.ParagraphWithText(QStringLiteral("plain text")));
        QCOMPARE(WrittenDocument::Style(written.ParagraphWithText(QStringLiteral("plain text"))), QString());
        QCOMPARE(WrittenDocument::Style(written.ParagraphWithText(QStringLiteral("same line"))), QString());
    }

    void unknownStyleFailsTheDocument()
    {
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kCapacityTemplate)));
        // The error is kept in the document, not returned by TypeText. Callers can type a whole
        // report and look once, at HasError or at the result of Save, which must then refuse to
        // write and name the missing style.
        document.TypeText(QStringLiteral("x\n"), QStringLiteral("Heading 9"));
        QVERIFY(document.HasError());
        QVERIFY(!document.Save(Path(QStringLiteral("unknown_style.docx"))));
        QVERIFY(document.ErrorText().contains(QStringLiteral("Heading 9")));
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("unknown_style.docx"))));
    }

    // Writes ("row,column,text") go into a fresh 2 x 2 table; the cells are then read row by row.
    void setWordTableCell_data()
    {
        // Each write is split at its commas, so a text here cannot contain one. The expected cells
        // are listed as (1,1), (1,2), (2,1), (2,2).
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("first write") << QStringList{"1,1,a"} << QStringList{"a", "", "", ""};
        // Traced: "a" goes into the empty cell (1,1). "b" finds it occupied, looks at (1,2), finds
        // that empty and is put there. This is what lets a label and its value be written with the
        // same address.
        QTest::newRow("occupied cell, empty neighbour: goes right")
            << QStringList{"1,1,a", "1,1,b"} << QStringList{"a", "b", "", ""};
        QTest::newRow("occupied cell and neighbour: overwrites the cell")
            << QStringList{"1,1,a", "1,2,c", "1,1,b"} << QStringList{"b", "c", "", ""};
        // Column 2 has no right neighbour in this table, so the second text replaces the first
        // instead of moving to the next row.
        QTest::newRow("occupied last column: overwrites") << QStringList{"2,2,a", "2,2,b"} << QStringList{"", "", "", "b"};
        QTest::newRow("white space counts as empty") << QStringList{"1,1, ", "1,1,b"} << QStringList{"b", "", "", ""};
        // In this row and the next three the address lies outside the table, which counts from 1.
        // Such a write is dropped without harm to the document: it still saves, and its four cells
        // stay empty.
        QTest::newRow("row 0") << QStringList{"0,1,a"} << QStringList{"", "", "", ""};
        QTest::newRow("column 0") << QStringList{"1,0,a"} << QStringList{"", "", "", ""};
        QTest::newRow("row beyond the table") << QStringList{"3,1,a"} << QStringList{"", "", "", ""};
        QTest::newRow("column beyond the table") << QStringList{"1,3,a"} << QStringList{"", "", "", ""};
    }

    void setWordTableCell()
    {
        QFETCH(QStringList, writes);
        QFETCH(QStringList, cells);
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kCapacityTemplate)));
        // The capacity template brings no table of its own, so the four "w:tc" elements found
        // later are those of this table, in row order.
        CWordTable table = document.AddTable(2, 2);
        for (const QString& write : writes) {
            const QStringList fields = write.split(QLatin1Char(','));
            SetWordTableCell(fields[0].toInt(), fields[1].toInt(), fields[2], table);
        }
        const WrittenDocument written = SaveAndRead(document);
        QVERIFY(written.document);
        const QList<const CXmlElement*> cellElements = FindAll(*written.document, QStringLiteral("w:tc"));
        QStringList texts;
        for (const CXmlElement* cell : cellElements)
            texts.append(cell->InnerText());
        QCOMPARE(texts, cells);
        // every cell keeps a paragraph, which Word requires
        for (const CXmlElement* cell : cellElements)
            QVERIFY(cell->FirstChild(QStringLiteral("w:p")));
    }

    void pictureFollowedByHeadingStartsANewParagraph()
    {
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kCapacityTemplate)));
        // The heading comes right after the picture without a line feed between them. The writer
        // has to close the picture's paragraph itself, otherwise the drawing and the title would
        // share one, and the drawing would take on the heading's style.
        document.InsertPicture(MakePng(4, 4));
        document.TypeText(QStringLiteral("3.5 Optional controller\n"), QStringLiteral("TITLE 2"));
        const WrittenDocument written = SaveAndRead(document);
        QVERIFY(written.document);
        // Stays -1 when no paragraph holds a drawing, which the check after the loop catches
        // before the value is used as an index.
        int pictureParagraph = -1;
        for (int i = 0; i < written.paragraphs.size(); ++i) {
            if (!FindAll(*written.paragraphs[i], QStringLiteral("w:drawing")).isEmpty())
                pictureParagraph = i;
        }
        QVERIFY(pictureParagraph >= 0);
        QCOMPARE(written.paragraphs[pictureParagraph]->InnerText(), QString());
        QVERIFY(pictureParagraph + 1 < written.paragraphs.size());
        const CXmlElement* heading = written.paragraphs[pictureParagraph + 1];
        QCOMPARE(heading->InnerText(), QStringLiteral("3.5 Optional controller"));
        QCOMPARE(WrittenDocument::Style(heading), QStringLiteral("ChapterHeading"));
        // The package must hold the image as a part of its own, numbered from 1, besides the
        // drawing that refers to it.
        QVERIFY(written.parts.contains(QStringLiteral("word/media/image1.png")));
    }

    void pictureSize_data()
    {
        // Sizes are in EMU, 914400 to the inch and 635 to the twip. At 96 dots per inch a picture
        // of 96 x 48 dots is 1 x 0.5 inch, which gives 914400 x 457200.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("dotsPerMetre");
        QTest::addColumn<qint64>("cx");
        QTest::addColumn<qint64>("cy");
        // 96 dots per inch unless the picture says otherwise; A4 less 2 cm margins is 9638 twips
        QTest::newRow("96 dpi") << 96 << 0 << qint64(914400) << qint64(457200);
        // 3780 dots per metre are 96.012 per inch, as the metre figure is a rounded one. The exact
        // width would be about 914286, some 114 less than expected here, which the tolerance of
        // 1000 in the test allows.
        QTest::newRow("stated 3780 dots per metre") << 96 << 3780 << qint64(914400) << qint64(457200);
        // 2000 dots at 96 per inch are 30000 twips, more than three times the 9638 of the text's
        // width. The width is cut to 9638 * 635 = 6120130 EMU and the height follows at half of
        // that, so the aspect is kept.
        QTest::newRow("wider than the text: shrunk") << 2000 << 0 << qint64(9638 * 635) << qint64(9638 * 635 / 2);
    }

    void pictureSize()
    {
        QFETCH(int, width);
        QFETCH(int, dotsPerMetre);
        QFETCH(qint64, cx);
        QFETCH(qint64, cy);
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kCapacityTemplate)));
        document.InsertPicture(MakePng(width, width / 2, dotsPerMetre));
        const WrittenDocument written = SaveAndRead(document);
        QVERIFY(written.document);
        const QList<const CXmlElement*> extents = FindAll(*written.document, QStringLiteral("wp:extent"));
        QCOMPARE(extents.size(), 1);
        // 1000 EMU are about 1.6 twips, or 0.08 of a point: room for rounding, far too little to
        // hide a wrong resolution or a wrong page width.
        QVERIFY(qAbs(extents[0]->Attribute(QStringLiteral("cx")).toLongLong() - cx) <= 1000);
        QVERIFY(qAbs(extents[0]->Attribute(QStringLiteral("cy")).toLongLong() - cy) <= 1000);
    }

    // Pictures in portrait and landscape sections (A4, 2 cm margins) stay inside the text area less
    // an inch for the heading above them, with their aspect kept.
    void picturesFitTheTextArea_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("dotsPerMetre");
        // 7874 dots per metre are 200 per inch, so this drawing is 9 x 7.015 inches, or 12960 x
        // 10102 twips. Its width fits into 14570, but its height exceeds 9638 - 1440 = 8198, so
        // here the height sets the scale.
        QTest::newRow("piping drawing, landscape") << true << 1800 << 1403 << 7874;
        // At 96 dots per inch this one is 45000 twips high against 14570 - 1440 = 13130, and the
        // next one 45000 twips wide against 9638. Between them they cover both limits of the
        // portrait page.
        QTest::newRow("tall drawing, portrait") << false << 400 << 3000 << 0;
        QTest::newRow("wide drawing, portrait") << false << 3000 << 400 << 0;
        QTest::newRow("small drawing keeps its size") << true << 300 << 200 << 0;
    }

    void picturesFitTheTextArea()
    {
        QFETCH(bool, landscape);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, dotsPerMetre);
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kCapacityTemplate)));
        // The section has to start before the picture goes in, because the picture is scaled to
        // the page that is current when it is inserted.
        if (landscape)
            document.StartSection(WordOrientation::Landscape);
        document.TypeText(QStringLiteral("4.4 Drawing\n"), QStringLiteral("TITLE 2"));
        document.InsertPicture(MakePng(width, height, dotsPerMetre));
        const WrittenDocument written = SaveAndRead(document);
        QVERIFY(written.document);
        const QList<const CXmlElement*> extents = FindAll(*written.document, QStringLiteral("wp:extent"));
        QCOMPARE(extents.size(), 1);
        const qint64 cx = extents[0]->Attribute(QStringLiteral("cx")).toLongLong();
        const qint64 cy = extents[0]->Attribute(QStringLiteral("cy")).toLongLong();
        // 16838 x 11906 twips are A4, and 2268 are the two margins of 2 cm together. Landscape
        // swaps the two sides, so the text area is 14570 x 9638 there and 9638 x 14570 in
        // portrait; times 635 it is in EMU.
        const qint64 textWidth = qint64(landscape ? 16838 - 2268 : 11906 - 2268) * 635;
        const qint64 textHeight = qint64(landscape ? 11906 - 2268 : 16838 - 2268) * 635;
        QVERIFY2(cx <= textWidth && cy <= textHeight - 1440 * 635, qPrintable(QStringLiteral("%1 x %2").arg(cx).arg(cy)));
        QVERIFY(qAbs(double(cx) / cy - double(width) / height) < 0.01);
        // A stated resolution of 0 means that the picture names none, and 96 dots per inch apply.
        // Otherwise dots per metre times 0.0254 give dots per inch.
        const double dpi = dotsPerMetre > 0 ? dotsPerMetre * 0.0254 : 96;
        // For the small drawing this is 300 * 914400 / 96 = 2857500 EMU, and the check below takes
        // it only if it is met exactly. A shrunk picture has to touch the width limit or the
        // height limit instead, so scaling it down further than needed fails as well.
        const qint64 natural = qint64(width * 914400.0 / dpi);
        // shrunk only as far as the page needs
        QVERIFY(cx == natural || qAbs(cx - textWidth) < 1000 || qAbs(cy - (textHeight - 1440 * 635)) < 1000);
    }

    // The unit table of a landscape page; in the second case one room's name is 200 letters
    // without a space, which only its own column may break.
    void tableColumnsFitTheirWordsAndHeaderRowsRepeat_data()
    {
        QTest::addColumn<QString>("longName");
        QTest::newRow("short words") << QString();
        QTest::newRow("one overlong name") << QString(200, QLatin1Char('W'));
    }

    void tableColumnsFitTheirWordsAndHeaderRowsRepeat()
    {
        QFETCH(QString, longName);
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kCapacityTemplate)));
        document.StartSection(WordOrientation::Landscape);
        const QStringList header = {"Room", "Description", "Model", "RTC kW", "RSC kW", "ATC kW", "ASC kW", "RTH kW",
                                    "ATH kW", "Air Flow m^3/h", "Sound dBA", "Dimension mm", "Weight kg", "Static Pressure Pa"};
        const QStringList unit = {"Outdoor", "Outdoor Unit", "LVX-224H", "20", "16.16", "22.4", "16.1", "24",
                                  "25", "600/510/420", "34/31/28", "930x1690x765", "215", "N/A"};
        // Forty rows, so that the rules for row splitting and the repeated header are checked on a
        // long table. The header counts as row 1, and rows 2 to 40 hold the same unit.
        CWordTable table = document.AddTable(40, int(header.size()));
        for (int column = 0; column < header.size(); ++column) {
            SetWordTableCell(1, column + 1, header[column], table);
            for (int row = 2; row <= 40; ++row)
                SetWordTableCell(row, column + 1, unit[column], table);
        }
        if (!longName.isEmpty())
            table.SetCellText(2, 2, longName);
        // Comes after all the cells are filled, the long name included, since the widths are
        // worked out from the texts present at this moment. The argument is the number of header
        // rows, whose titles may wrap where short texts of data rows may not.
        table.FitColumnsToText(1);
        table.RepeatHeaderRows(1);
        const WrittenDocument written = SaveAndRead(document);
        QVERIFY(written.document);
        const QList<const CXmlElement*> columns = FindAll(*written.document, QStringLiteral("w:gridCol"));
        QCOMPARE(columns.size(), header.size());
        int sum = 0;
        for (int column = 0; column < columns.size(); ++column) {
            const int width = columns[column]->Attribute(QStringLiteral("w:w")).toInt();
            sum += width;
            // every word as wide as Arial draws it at 10 points, plus the cell's margins
            int longest = 0;
            for (const QString& word : (header[column] + QLatin1Char(' ') + unit[column]).split(QLatin1Char(' ')))
                longest = qMax(longest, ArialTwips(word));
            // 114 twips are the cell's margins. The overlong name is not among the words measured
            // here, so its column is held just to "Description", "Outdoor" and "Unit", like any
            // other.
            QVERIFY2(width >= longest + 114, qPrintable(header[column] + QStringLiteral(": %1").arg(width)));
            // The column with the 200 letters must be narrower than that name, which proves that
            // the name breaks there. The check above shows for each column that its normal words
            // still fit, so the other columns do not pay for it.
            if (!longName.isEmpty() && column == 1)
                QVERIFY(width < ArialTwips(longName));
        }
        // The widths must add up to the text's width to the twip, 14570, so what rounding leaves
        // over has to be given to some column and not dropped.
        QCOMPARE(sum, 16838 - 2268);
        // cells carry the grid's widths; the layout keeps them
        const QList<const CXmlElement*> cellWidths = FindAll(*written.document, QStringLiteral("w:tcW"));
        // One cell stands for the rest: index 2 is the third cell of the first row, and it must
        // repeat the width of the third grid column. With the layout "fixed", office programs use
        // these widths and do not fit the columns anew.
        QCOMPARE(cellWidths[2]->Attribute(QStringLiteral("w:w")), columns[2]->Attribute(QStringLiteral("w:w")));
        QCOMPARE(FindAll(*written.document, QStringLiteral("w:tblLayout"))[0]->Attribute(QStringLiteral("w:type")), QStringLiteral("fixed"));
        // the header row repeats on every page; no row splits over two
        const QList<const CXmlElement*> rows = FindAll(*written.document, QStringLiteral("w:tr"));
        QCOMPARE(rows.size(), 40);
        for (int row = 0; row < rows.size(); ++row) {
            const CXmlElement* format = rows[row]->FirstChild(QStringLiteral("w:trPr"));
            QVERIFY(format && format->FirstChild(QStringLiteral("w:cantSplit")));
            // Compared with row == 0 instead of merely looked for, so a header mark on one of the
            // 39 data rows fails too.
            QCOMPARE(format->FirstChild(QStringLiteral("w:tblHeader")) != nullptr, row == 0);
            // The row's properties have to stand before its cells in the XML; after them the part
            // would break the format's element order.
            QCOMPARE(rows[row]->Child(0)->Name(), QStringLiteral("w:trPr"));
        }
    }

    // A portrait table whose words do not fit at 10 points: the text gets smaller until they
    // do, never below 7 points; where even that is not enough, the words without a digit break
    // and the figures stay whole, at the largest size that holds them.
    void tableTextShrinksBeforeAWordBreaks_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("size");      // half points the table ends at
        QTest::addColumn<int>("breaking");  // the column whose word breaks; -1 none
        const QString figure = QStringLiteral("1234567890");
        // Arial's digits are 0.556 em wide, so ten of them take 1112 twips at 10 points, 1226 with
        // the margins. Seven such columns need 8582 of the 9638 twips, but eight need 9808. By
        // these bare widths 19 half points would hold the eight, so the 17 expected here also
        // covers extra room left in each column.
        QTest::newRow("eight ten-digit figures") << QStringList(8, figure) << 17 << -1;
        QTest::newRow("seven fit at 10 points") << QStringList(7, figure) << 20 << -1;
        // The name of 300 letters could not fit at any allowed size, so it breaks, and the size is
        // chosen for the figures alone. Six of them need 6 * 1226 = 7356 twips and leave room
        // beside them, so the text stays at 10 points.
        QStringList withName(6, figure);
        withName.prepend(QString(300, QLatin1Char('W')));
        QTest::newRow("an overlong name beside six figures") << withName << 20 << 0;
        // Nine figures need 9 * 1226 = 11034 twips at 10 points, more than the page has even if
        // the name's column took nothing. The name breaks and the text gets smaller as well: at 15
        // half points a figure with its margins needs 834 + 114 = 948 twips, nine of them 8532.
        QStringList crowded(9, figure);
        crowded.prepend(QString(300, QLatin1Char('W')));
        QTest::newRow("an overlong name beside nine figures") << crowded << 15 << 0;
        // signs above the Latin range that are no CJK stay with their figure
        QTest::newRow("prices with their signs") << QStringList(8, QStringLiteral("€1234567–89")) << 14 << -1;
    }

    void tableTextShrinksBeforeAWordBreaks()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, size);
        QFETCH(int, breaking);
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kCapacityTemplate)));
        CWordTable table = document.AddTable(2, int(texts.size()));
        for (int column = 0; column < texts.size(); ++column) {
            table.SetCellText(1, column + 1, texts[column]);
            // A short second row, so that the first row's texts alone decide each column's width.
            table.SetCellText(2, column + 1, QStringLiteral("No %1").arg(column + 1));
        }
        table.FitColumnsToText();
        const WrittenDocument written = SaveAndRead(document);
        QVERIFY(written.document);
        // the template's size, 10 points, unless the table's runs were given a smaller one
        const QList<const CXmlElement*> sizes = FindAll(*written.document, QStringLiteral("w:sz"));
        // At 10 points the writer leaves the size to the template and writes no "w:sz" at all. One
        // found in the 20 case is an error, as is a missing one in the others.
        QCOMPARE(sizes.isEmpty(), size == 20);
        for (const CXmlElement* fontSize : sizes)
            QCOMPARE(fontSize->Attribute(QStringLiteral("w:val")).toInt(), size);
        const QList<const CXmlElement*> columns = FindAll(*written.document, QStringLiteral("w:gridCol"));
        QCOMPARE(columns.size(), texts.size());
        int sum = 0;
        for (int column = 0; column < columns.size(); ++column) {
            const int width = columns[column]->Attribute(QStringLiteral("w:w")).toInt();
            sum += width;
            // ArialTwips measures at 10 points, that is 20 half points, so the width is scaled by
            // size / 20. The margins are not scaled: they stay 114 twips at any text size.
            const int needed = ArialTwips(texts[column]) * size / 20 + 114;
            // The breaking column must really be too narrow for its text, and each other column
            // wide enough. With breaking at -1 no column index matches, so all of them have to
            // hold their text.
            QVERIFY2(column == breaking ? width < needed : width >= needed,
                     qPrintable(QStringLiteral("column %1: %2 of %3").arg(column).arg(width).arg(needed)));
        }
        QCOMPARE(sum, 11906 - 2268);
    }

    // The unit table of a landscape page in each load unit, in English and in Chinese, crowded
    // by long figures so that words without a digit give way: every header's unit sign keeps
    // its column at least as wide as itself, even above a capacity narrower than the sign or
    // an "N/A", and is written with a word joiner between its characters, so that no office
    // program breaks it ("kcal/" over "h", "k" over "g").
    void headerUnitSignsStayWhole_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("capacity");
        const QStringList english = {"Room", "Description", "Model", "RTC", "RSC", "ATC", "ASC", "RTH", "ATH",
                                     "Air Flow", "Sound", "Dimension", "Weight", "Static Pressure"};
        // Two languages by three units make six rows. The capacity belongs to its unit, so "2.8"
        // under "kW" is a value hardly wider than its sign, while under "Btu/h" the value has four
        // digits.
        for (const auto& [language, labels] : {std::pair{"English", english}, std::pair{"Chinese", kChineseUnitLabels}}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, kW").arg(language))) << labels << "kW" << "2.8";
            QTest::newRow(qPrintable(QStringLiteral("%1, kcal/h").arg(language))) << labels << "kcal/h" << "2408";
            QTest::newRow(qPrintable(QStringLiteral("%1, Btu/h").arg(language))) << labels << "Btu/h" << "9600";
        }
    }

    void headerUnitSignsStayWhole()
    {
        QFETCH(QStringList, labels);
        QFETCH(QString, unit);
        QFETCH(QString, capacity);
        const QStringList units = UnitSigns(unit);
        // long figures, and no weight or pressure in the catalogue
        const QStringList unitRow = {"Outdoor", "Outdoor Unit", "LVX-224H4K2-EU-R410A-VRF-T3",
                                     capacity, capacity, capacity, capacity, capacity, capacity,
                                     "16000/15100/14200/13300/12400/11500", "34/31/28/25/22/19/16",
                                     "1930x1690x1765/1930x1690x1765", "N/A", "N/A"};
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kCapacityTemplate)));
        CWordTable table = AddUnitTable(document, labels, unit, unitRow);
        table.FitColumnsToText(1);
        const WrittenDocument written = SaveAndRead(document);
        QVERIFY(written.document);
        const QList<const CXmlElement*> sizes = FindAll(*written.document, QStringLiteral("w:sz"));
        // No "w:sz" in the document means the template's 10 points, so 20 half points. Otherwise
        // the first one found stands for the table, as FitColumnsToText sets one size for its
        // runs.
        const int size = sizes.isEmpty() ? 20 : sizes.first()->Attribute(QStringLiteral("w:val")).toInt();
        const QList<const CXmlElement*> columns = FindAll(*written.document, QStringLiteral("w:gridCol"));
        const QList<const CXmlElement*> rows = FindAll(*written.document, QStringLiteral("w:tr"));
        QCOMPARE(columns.size(), labels.size());
        for (int column = 0; column < labels.size(); ++column) {
            // Room, description and model have no sign, so there is nothing to hold together in
            // them.
            if (units[column].isEmpty())
                continue;
            // as wide as Arial draws the sign at the table's size, plus the cell's margins
            const int width = columns[column]->Attribute(QStringLiteral("w:w")).toInt();
            const int needed = ArialTwips(units[column]) * size / 20 + 114;
            const QString shortfall = QStringLiteral("%1 %2: %3 of %4 twips at %5 half points")
                                          .arg(labels[column], units[column])
                                          .arg(width)
                                          .arg(needed)
                                          .arg(size);
            QVERIFY2(width >= needed, qPrintable(shortfall));
            // the written sign has a joiner between every two of its characters
            QString joined;
            // Builds the expected text by hand and not with UnbreakableWord, so that the helper is
            // tested too. A joiner goes before each character but the first: "kW" becomes "k",
            // U+2060, "W", and a sign of one character would get none.
            for (const QChar c : units[column])
                joined += joined.isEmpty() ? QString(c) : QStringLiteral("\u2060") + c;
            const QString header = rows[0]->Children(QStringLiteral("w:tc"))[column]->InnerText();
            QCOMPARE(header, labels[column] + QLatin1Char(' ') + joined);
        }
    }

    // The unit table in kcal/h of a Chinese and a Korean report with one text put in a cell: a
    // short text of the unit's row keeps its column as wide as its whole line, though a CJK text
    // may break after any character ("办公" over "室A"); a long text of that row and a column
    // title still wrap.
    void shortTextsOfDataRowsKeepTheirLine_data()
    {
        // Row and column count from 1, as SetCellText takes them. Row 1 is the header, row 2 the
        // outdoor unit's row.
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("oneLine");
        const QStringList korean = {"실", "설명", "모델", "RTC", "RSC", "ATC", "ASC", "RTH", "ATH",
                                    "풍량", "소음", "치수", "중량", "정압"};
        QTest::newRow("Chinese room") << kChineseUnitLabels << 2 << 2 << QStringLiteral("办公室A") << true;
        QTest::newRow("Chinese unit") << kChineseUnitLabels << 2 << 2 << QStringLiteral("室内机") << true;
        QTest::newRow("Korean unit") << korean << 2 << 2 << QStringLiteral("실내기") << true;
        QTest::newRow("Korean N/A") << korean << 2 << 14 << QStringLiteral("해당 없음") << true;
        QTest::newRow("English room") << kChineseUnitLabels << 2 << 2 << QStringLiteral("Meeting Room B") << true;
        // Here and in the next case the column has to stay narrower than the line, so the rule for
        // whole lines must not reach long texts or titles. A remark of this length on one line
        // would take the width the figures need.
        QTest::newRow("a long remark") << kChineseUnitLabels << 2 << 2
                                       << QStringLiteral("办公室A在三楼楼梯旁边朝北，吊顶上方有风管和检修口，靠近走廊") << false;
        QTest::newRow("a title") << kChineseUnitLabels << 1 << 14 << QStringLiteral("机外静压 Pa") << false;
    }

    void shortTextsOfDataRowsKeepTheirLine()
    {
        QFETCH(QStringList, labels);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(bool, oneLine);
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kCapacityTemplate)));
        const QStringList unitRow = {"Outdoor", "Outdoor Unit", "LVX-335H", "28891", "20842.8", "28805", "20722.4",
                                     "33018.2", "32244.4", "12000", "60", "1240x1690x765", "280", "N/A"};
        CWordTable table = AddUnitTable(document, labels, QStringLiteral("kcal/h"), unitRow);
        // Replaces what AddUnitTable wrote there. The result is checked because an address outside
        // the table would leave the old text, and the test would then measure a column that never
        // held the new one.
        QVERIFY(table.SetCellText(row, column, text));
        table.FitColumnsToText(1);
        const WrittenDocument written = SaveAndRead(document);
        QVERIFY(written.document);
        const QList<const CXmlElement*> sizes = FindAll(*written.document, QStringLiteral("w:sz"));
        const int size = sizes.isEmpty() ? 20 : sizes.first()->Attribute(QStringLiteral("w:val")).toInt();
        // The list of grid columns counts from 0, the test's column from 1.
        const int width = FindAll(*written.document, QStringLiteral("w:gridCol"))[column - 1]->Attribute(QStringLiteral("w:w")).toInt();
        // the whole line as Arial draws it at the table's size, plus the cell's margins
        const int line = ArialTwips(text) * size / 20 + 114;
        QVERIFY2(oneLine ? width >= line : width < line,
                 qPrintable(QStringLiteral("%1 of %2 twips at %3 half points").arg(width).arg(line).arg(size)));
    }

    // The unit table of a landscape page, its titles ending in unit signs as the report writes
    // them, with rooms named in English and in the language: in British units, the inch
    // dimensions and six-digit loads crowd it, yet every word of letters and every short text of
    // a data row keeps its line ("Restaurant", "Открытый офис", "Статическое"), and a column of
    // figures is no wider than its widest figure or its title's line needs.
    void columnsOfTextKeepTheirWordsBesideFigures_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("indoor");
        QTest::addColumn<QStringList>("outdoor");
        const QStringList russian = {"Помещение", "Описание", "Модель", "ТХТ", "ТХЯ", "ДХТ", "ДХЯ", "ТТТ", "ДТТ",
                                     "Расход воздуха", "Уровень шума", "Размеры", "Масса", "Статическое давление"};
        // Adds the signs the way a report does: the first three titles stay bare, columns 3 to 8
        // get the load unit, and columns 9 to 13 take signs[0] to signs[4]. So signs needs five
        // entries for the fourteen labels, and column 13, the pressure, gets "Па" or "Pa".
        const auto titles = [](const QStringList& labels, const QString& load, const QStringList& signs) {
            QStringList titled = labels.mid(0, 3);
            for (int column = 3; column < labels.size(); ++column)
                titled << labels[column] + QLatin1Char(' ') + UnbreakableWord(column < 9 ? load : signs[column - 9]);
            return titled;
        };
        QTest::newRow("Russian, Btu/h and inch")
            << titles(russian, "БТЕ/ч", {"м^3/ч", "дБА", "Inch", "lb", "Па"})
            << QStringList{"1", "", "LV4C-028", "9600", "6900", "9500", "6800", "10900", "10700", "600/510/420",
                           "34/31/28", "22-7/16*10-15/64*22-7/16", "38.8", "0"}
            << QStringList{"Наружный", "Наружный блок", "LVX-335H", "114600", "82700", "114300", "82200", "131000",
                           "127900", "12000", "60", "48-13/16*66-17/32*30-1/8", "617.3", "Н/Д"};
        QTest::newRow("Russian, kW and mm")
            << titles(russian, "кВт", {"м^3/ч", "дБА", "mm", "кг", "Па"})
            << QStringList{"1", "", "LV4C-028", "2.8", "2.02", "2.783", "2.004", "3.2", "3.129", "600/510/420",
                           "34/31/28", "570x260x570", "17.6", "0"}
            << QStringList{"Наружный", "Наружный блок", "LVX-335H", "33.6", "24.24", "33.5", "24.1", "38.4", "37.5",
                           "12000", "60", "1240x1690x765", "280", "Н/Д"};
        QTest::newRow("English, Btu/h and inch")
            << titles({"Room", "Description", "Model", "RTC", "RSC", "ATC", "ASC", "RTH", "ATH", "Air Flow",
                       "Sound", "Dimension", "Weight", "Static Pressure"},
                      "Btu/h", {"m^3/h", "dBA", "Inch", "lb", "Pa"})
            << QStringList{"1", "", "LV4C-028", "9600", "6900", "9500", "6800", "10900", "10700", "600/510/420",
                           "34/31/28", "22-7/16*10-15/64*22-7/16", "38.8", "0"}
            << QStringList{"Outdoor", "Outdoor Unit", "LVX-335H", "114600", "82700", "114300", "82200", "131000",
                           "127900", "12000", "60", "48-13/16*66-17/32*30-1/8", "617.3", "N/A"};
    }

    void columnsOfTextKeepTheirWordsBesideFigures()
    {
        QFETCH(QStringList, titles);
        QFETCH(QStringList, indoor);
        QFETCH(QStringList, outdoor);
        // Six rooms in two languages fill the description column, so that words of Latin and of
        // Cyrillic letters both have to fit in it, whatever the language of the titles is.
        const QStringList rooms = {"Lobby", "Restaurant", "Открытый офис", "Переговорная", "Внутренний блок", "Indoor Unit"};
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kCapacityTemplate)));
        document.StartSection(WordOrientation::Landscape);
        // One header row, one row for each room and one for the outdoor unit: 1 + 6 + 1 = 8. The
        // rooms take rows 2 to 7 and the outdoor unit row 8.
        CWordTable table = document.AddTable(int(rooms.size()) + 2, int(titles.size()));
        for (int column = 0; column < titles.size(); ++column) {
            SetWordTableCell(1, column + 1, titles[column], table);
            for (int row = 0; row < rooms.size(); ++row)
                table.SetCellText(row + 2, column + 1, column == 1 ? rooms[row] : indoor[column]);
            table.SetCellText(int(rooms.size()) + 2, column + 1, outdoor[column]);
        }
        table.FitColumnsToText(1);
        const WrittenDocument written = SaveAndRead(document);
        QVERIFY(written.document);
        const QList<const CXmlElement*> sizes = FindAll(*written.document, QStringLiteral("w:sz"));
        const int size = sizes.isEmpty() ? 20 : sizes.first()->Attribute(QStringLiteral("w:val")).toInt();
        const QList<const CXmlElement*> columns = FindAll(*written.document, QStringLiteral("w:gridCol"));
        QCOMPARE(columns.size(), titles.size());
        // as wide as Arial draws the text at the table's size (half points), plus the cell's margins
        const auto twips = [size](const QString& text) { return TextWidthMillis(text, false) * size / 100 + 114; };
        for (int column = 0; column < columns.size(); ++column) {
            const int width = columns[column]->Attribute(QStringLiteral("w:w")).toInt();
            QStringList texts{indoor[column], outdoor[column]};
            if (column == 1)
                texts = rooms + QStringList{outdoor[column]};
            // the words of the title; the data rows' texts whole
            for (const QString& text : titles[column].split(QLatin1Char(' ')) + texts)
                QVERIFY2(width >= twips(text),
                         qPrintable(QStringLiteral("%1: %2 of %3 twips at %4 half points").arg(text).arg(width).arg(twips(text)).arg(size)));
            // The upper limit below leaves out the room, the description and the last column. The
            // model column does count as one of figures.
            if (column < 2 || column == columns.size() - 1)
                continue;
            // a column of figures: a tenth more than its widest figure or title line, at most
            const int needed = qMax(qMax(twips(indoor[column]), twips(outdoor[column])), twips(titles[column]));
            // The tenth is added to the text alone: the margins are taken off first and put back
            // after, with one twip more for rounding. For needed = 1000 the limit is 886 * 11 / 10
            // + 115 = 974 + 115 = 1089.
            QVERIFY2(width <= (needed - 114) * 11 / 10 + 115,
                     qPrintable(QStringLiteral("%1: %2 twips for %3").arg(titles[column]).arg(width).arg(needed)));
        }
    }

    // Dimensions in inches ("33-5/64*11-11/32*33-5/64") in as many columns as the case has, beside a
    // column of room names, on a portrait page: each dimension stays whole where the table can hold
    // it at 7 points or more; otherwise it breaks after its "*" and, where even that is too wide,
    // after its "/" as well (a zero-width space, at which office programs break a line), and
    // nowhere else (word joiners between its other characters: LibreOffice breaks "11-" over
    // "11/32" otherwise); the room names' words stay whole.
    void longFiguresBreakAfterTheirSigns_data()
    {
        QTest::addColumn<int>("dimensions");
        // The signs after which a break is expected. An empty string means that the text stays as
        // it was written, without joiners as well.
        QTest::addColumn<QString>("breaksAfter");
        QTest::newRow("four: whole") << 4 << QString();
        QTest::newRow("six: after *") << 6 << QStringLiteral("*");
        QTest::newRow("twelve: after * and /") << 12 << QStringLiteral("*/");
    }

    void longFiguresBreakAfterTheirSigns()
    {
        QFETCH(int, dimensions);
        QFETCH(QString, breaksAfter);
        const QString dimension = QStringLiteral("33-5/64*11-11/32*33-5/64");
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kCapacityTemplate)));
        CWordTable table = document.AddTable(3, dimensions + 1);
        SetWordTableCell(1, 1, QStringLiteral("Room"), table);
        SetWordTableCell(2, 1, QStringLiteral("Restaurant"), table);
        SetWordTableCell(3, 1, QStringLiteral("Переговорная"), table);
        // Column 1 holds the rooms, so the dimensions fill columns 2 to dimensions + 1, each with
        // the same figure. With equal columns the outcome depends just on how many there are.
        for (int column = 2; column <= dimensions + 1; ++column) {
            SetWordTableCell(1, column, QStringLiteral("Inch"), table);
            SetWordTableCell(2, column, dimension, table);
        }
        table.FitColumnsToText(1);
        QString broken;
        for (qsizetype i = 0; i < dimension.size(); ++i) {
            broken += dimension[i];
            if (!breaksAfter.isEmpty() && i + 1 < dimension.size())
                broken += breaksAfter.contains(dimension[i]) ? QChar(0x200B) : QChar(0x2060);
        }
        for (int column = 2; column <= dimensions + 1; ++column)
            QCOMPARE(table.CellText(2, column), broken);
        const WrittenDocument written = SaveAndRead(document);
        QVERIFY(written.document);
        const QList<const CXmlElement*> sizes = FindAll(*written.document, QStringLiteral("w:sz"));
        const int size = sizes.isEmpty() ? 20 : sizes.first()->Attribute(QStringLiteral("w:val")).toInt();
        // 14 half points are the floor of 7 points. Breaking after the signs is there so that the
        // text need not go below it, even with twelve dimensions.
        QVERIFY(size >= 14);
        const auto twips = [size](const QString& text) { return TextWidthMillis(text, false) * size / 100 + 114; };
        const QList<const CXmlElement*> columns = FindAll(*written.document, QStringLiteral("w:gridCol"));
        // This is the longest word of the first column, so where it fits, "Room" and "Restaurant"
        // fit too.
        QVERIFY(columns[0]->Attribute(QStringLiteral("w:w")).toInt() >= twips(QStringLiteral("Переговорная")));
        // as wide as the longest piece between the breaks
        for (int column = 1; column <= dimensions; ++column)
            for (const QString& piece : broken.split(QChar(0x200B)))
                QVERIFY(columns[column]->Attribute(QStringLiteral("w:w")).toInt() >= twips(QString(piece).remove(QChar(0x2060))));
    }

    void orientationTurnsTheCurrentPage()
    {
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kCapacityTemplate)));
        // Unlike StartSection, this turns the page the document is on and starts no new one, so
        // the template's single "w:sectPr" must still be the only one.
        document.SetOrientation(WordOrientation::Landscape);
        const WrittenDocument written = SaveAndRead(document);
        QVERIFY(written.document);
        const QList<const CXmlElement*> sections = FindAll(*written.document, QStringLiteral("w:sectPr"));
        QCOMPARE(sections.size(), 1);
        const CXmlElement* size = sections[0]->FirstChild(QStringLiteral("w:pgSz"));
        QCOMPARE(size->Attribute(QStringLiteral("w:orient")), QStringLiteral("landscape"));
        // The page's sides have to be swapped along with the "orient" mark; the mark alone would
        // leave the page as wide as in portrait.
        QCOMPARE(size->Attribute(QStringLiteral("w:w")), QStringLiteral("16838"));
        QCOMPARE(size->Attribute(QStringLiteral("w:h")), QStringLiteral("11906"));
    }

    void notAPngFailsTheDocument()
    {
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kCapacityTemplate)));
        // InsertPicture reports nothing at the call. As with an unknown style, the document
        // remembers the failure, and Save refuses and leaves no file.
        document.InsertPicture(QByteArray("<svg/>"));
        QVERIFY(!document.Save(Path(QStringLiteral("svg.docx"))));
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("svg.docx"))));
    }

    void addedTablesCopyTheFirstTablesBorders()
    {
        const WrittenDocument written = WriteFullDocument();
        QVERIFY(written.document);
        const QList<const CXmlElement*> tables = FindAll(*written.document, QStringLiteral("w:tbl"));
        // The report template's one table and the one WriteFullDocument adds, in document order,
        // so tables[0] is the project table and tables[1] the added one.
        QCOMPARE(tables.size(), 2);
        QByteArray first;
        QByteArray added;
        const CXmlElement* firstBorders = tables[0]->FirstChild(QStringLiteral("w:tblPr"))->FirstChild(QStringLiteral("w:tblBorders"));
        const CXmlElement* addedBorders = tables[1]->FirstChild(QStringLiteral("w:tblPr"))->FirstChild(QStringLiteral("w:tblBorders"));
        QVERIFY(firstBorders && addedBorders);
        // Comparing the serialised elements covers each side and each attribute of the borders at
        // once, so the added table cannot differ in a detail the test does not name.
        QVERIFY(firstBorders->Write(&first) && addedBorders->Write(&added));
        QCOMPARE(added, first);
        // Border widths are in eighths of a point, so 6 is 0.75 point. This guards against two
        // tables that agree with each other but have lost the template's line.
        QCOMPARE(addedBorders->FirstChild(QStringLiteral("w:top"))->Attribute(QStringLiteral("w:sz")), QStringLiteral("6"));
        // the project table, the template's last, got the text
        QCOMPARE(FindAll(*tables[0], QStringLiteral("w:tc"))[0]->InnerText(), QStringLiteral("Project Name:"));
        // The second write to cell (1,1) went to its right neighbour, and the text comes back
        // unchanged after being escaped and parsed.
        QCOMPARE(FindAll(*tables[0], QStringLiteral("w:tc"))[1]->InnerText(), QStringLiteral("Tower <A> & B"));
    }

    void documentWithoutTablesKeepsTheFirstAddedTablesBorders()
    {
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kCapacityTemplate)));
        // States what the test depends on: with no table in the template, the first added one has
        // no borders to copy, and the second can only follow the first.
        QCOMPARE(document.TableCount(), 0);
        document.AddTable(1, 1);
        document.AddTable(1, 1);
        const WrittenDocument written = SaveAndRead(document);
        QVERIFY(written.document);
        const QList<const CXmlElement*> borders = FindAll(*written.document, QStringLiteral("w:tblBorders"));
        QCOMPARE(borders.size(), 2);
        // "insideV" is the line between columns. Each table here has a single cell, so the setting
        // is read from the properties and says nothing about what would be drawn.
        for (const CXmlElement* tableBorders : borders)
            QCOMPARE(tableBorders->FirstChild(QStringLiteral("w:insideV"))->Attribute(QStringLiteral("w:val")), QStringLiteral("single"));
    }

    void sectionsStartOnANewPageWithTheirOrientation()
    {
        const WrittenDocument written = WriteFullDocument();
        QVERIFY(written.document);
        const QList<const CXmlElement*> sections = FindAll(*written.document, QStringLiteral("w:sectPr"));
        // A section's properties stand at its end: the first two in the paragraph that closes the
        // section, the last directly in the body. Document order is therefore section order.
        QCOMPARE(sections.size(), 3);  // two ended by breaks, the last one in the body
        const QStringList orientations = {QStringLiteral("portrait"), QStringLiteral("landscape"), QStringLiteral("portrait")};
        for (int i = 0; i < sections.size(); ++i) {
            const CXmlElement* size = sections[i]->FirstChild(QStringLiteral("w:pgSz"));
            // The orientation is judged by the page's sides, which hold for all three sections.
            // The "orient" mark and the "nextPage" type are asked for from the second section on,
            // because the first is the template's own and may leave them out.
            const bool landscape = size->Attribute(QStringLiteral("w:w")).toInt() > size->Attribute(QStringLiteral("w:h")).toInt();
            QCOMPARE(landscape, orientations[i] == QLatin1String("landscape"));
            if (i > 0) {
                QCOMPARE(size->Attribute(QStringLiteral("w:orient")), orientations[i]);
                QCOMPARE(sections[i]->FirstChild(QStringLiteral("w:type"))->Attribute(QStringLiteral("w:val")), QStringLiteral("nextPage"));
            }
        }
        // the picture is in the landscape section, whose properties end it
        const CXmlElement* body = written.document->FirstChild(QStringLiteral("w:body"));
        // The body's own section properties must stay its last child. Text or tables added after
        // them would break the format's order, so the writer has to insert its content before this
        // element.
        QCOMPARE(body->Child(body->ChildCount() - 1)->Name(), QStringLiteral("w:sectPr"));
    }

    void forbiddenCharactersAreReplaced()
    {
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kCapacityTemplate)));
        // U+000B, the vertical tab, cannot stand in XML 1.0 even when escaped, so it would make
        // the whole part unreadable. It becomes a space, and the text stays in one paragraph.
        document.TypeText(QStringLiteral("line\u000Bbreak\n"), QStringLiteral("TEXT"));
        CWordTable table = document.AddTable(1, 1);
        // Three characters XML cannot hold: the vertical tab, the noncharacter U+FFFF and half of
        // a surrogate pair. Each is replaced by one space, which is why three are expected after
        // "cell", and the length of the text is kept.
        SetWordTableCell(1, 1, QStringLiteral("cell\u000B") + QChar(0xFFFF) + QChar(0xD800), table);
        const WrittenDocument written = SaveAndRead(document);
        QVERIFY(written.document);
        QVERIFY(written.ParagraphWithText(QStringLiteral("line break")));
        QCOMPARE(FindAll(*written.document, QStringLiteral("w:tc"))[0]->InnerText(), QStringLiteral("cell   "));
    }

    void failedWriteLeavesNoFile()
    {
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kReportTemplate)));
        document.TypeText(QStringLiteral("text\n"), QStringLiteral("TEXT"));
        // a folder that does not exist
        const QString missingFolder = Path(QStringLiteral("missing/out.docx"));
        // Save does not create the folder. It fails, and the reason can be read from ErrorText,
        // although the document itself was in order until then.
        QVERIFY(!document.Save(missingFolder));
        QVERIFY(!document.ErrorText().isEmpty());
        QVERIFY(!QFileInfo::exists(missingFolder));
    }

    void failedWriteKeepsTheOlderFileAndLeavesNoTemporary()
    {
        // A folder of its own, so that the listing at the end shows what this one Save left behind
        // and no files of other tests.
        const QString folder = Path(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        // a folder in the file's place cannot be replaced
        const QString target = folder + QStringLiteral("/out.docx");
        QVERIFY(QDir().mkpath(target));
        CWordDocument document;
        QVERIFY(document.Open(BuiltTemplate(kReportTemplate)));
        QVERIFY(!document.Save(target));
        QVERIFY(!document.ErrorText().isEmpty());
        QVERIFY(QFileInfo(target).isDir());
        // The folder "out.docx" must be the sole entry. Hidden files are listed as well, because a
        // temporary file with a dot at the start of its name would go unnoticed otherwise.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"out.docx"});
    }

    void missingTemplateIsReported()
    {
        CWordDocument document;
        // After a failed Open the document has no content to save. The later Save must fail too,
        // so that a caller who overlooks the first result does not get an empty file.
        QVERIFY(!document.Open(Path(QStringLiteral("none.dotx"))));
        QVERIFY(document.ErrorText().contains(QStringLiteral("none.dotx")));
        QVERIFY(!document.Save(Path(QStringLiteral("none.docx"))));
        QVERIFY(!QFileInfo::exists(Path(QStringLiteral("none.docx"))));
    }

    void everyLanguageTemplateOpens_data()
    {
        QTest::addColumn<QString>("fileName");
        // An empty name gives the folder of the built templates. The rows come from its listing,
        // so a template added for another language is tested without a change here.
        const QDir templates(BuiltTemplate(QString()));
        for (const QString& name : templates.entryList({QStringLiteral("*.dotx")}))
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyLanguageTemplateOpens()
    {
        QFETCH(QString, fileName);
        CWordDocument document;
        QVERIFY2(document.Open(BuiltTemplate(fileName)), qPrintable(document.ErrorText()));
        // A style the template lacks sets the document's error, so these two lines check that each
        // language's template keeps the style names "TITLE 2" and "TEXT" that the callers type
        // with.
        document.TypeText(QStringLiteral("x\n"), QStringLiteral("TITLE 2"));
        document.TypeText(QStringLiteral("y\n"), QStringLiteral("TEXT"));
        QVERIFY2(!document.HasError(), qPrintable(document.ErrorText()));
        if (fileName.startsWith(QLatin1String("Calculate"))) {
            // The project table is found by being the last one and is filled by row and column
            // number, so a template with another table after it, or with other than 12 x 2 cells,
            // would put the texts in the wrong place.
            const CWordTable project = document.Table(document.TableCount());
            QCOMPARE(project.RowCount(), 12);
            QCOMPARE(project.ColumnCount(), 2);
        }
    }

    // Every packed template names the font of its East Asian text: a Korean font in the Korean
    // templates, the Chinese one everywhere else.
    void languageTemplatesNameTheirAsianFont_data() { everyLanguageTemplateOpens_data(); }

    void languageTemplatesNameTheirAsianFont()
    {
        QFETCH(QString, fileName);
        ZipParts parts;
        QString error;
        QVERIFY2(ReadZipPackage(BuiltTemplate(fileName), &parts, &error), qPrintable(error));
        const auto styles = CXmlElement::Parse(parts.value(QStringLiteral("word/styles.xml")), &error);
        QVERIFY2(styles, qPrintable(error));
        const QList<const CXmlElement*> fonts = FindAll(*styles, QStringLiteral("w:rFonts"));
        // Without this check a part with no font elements would pass, since the loop below would
        // have nothing to compare.
        QVERIFY(!fonts.isEmpty());
        // Chosen by the file name, so a Korean template has to carry "_Korean" in its name. Each
        // "w:rFonts" must name the font: one without the attribute compares as an empty string and
        // fails.
        const QString font = fileName.contains(QLatin1String("_Korean")) ? QStringLiteral("Malgun Gothic")
                                                                         : QStringLiteral("SimSun");
        for (const CXmlElement* named : fonts)
            QCOMPARE(named->Attribute(QStringLiteral("w:eastAsia")), font);
    }
};

// Starts a QCoreApplication without a GUI, so the tests run without a display. Code under test
// must not come to need classes that want a QGuiApplication, such as QPixmap.
QTEST_GUILESS_MAIN(TestWordDocument)
#include "tst_WordDocument.moc"
