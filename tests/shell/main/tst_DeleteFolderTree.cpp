// Emptying the result picture folder when the program ends, and dropping it when a project is
// begun or opened.
#include "shell/main/DeleteFolderTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Creates the missing parent folders first, since opening a file for writing does not. A failed
// QVERIFY leaves only this helper, not the calling test, though the failure is still recorded.
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}
} // namespace

class DeleteFolderTreeTest : public QObject {
    Q_OBJECT
private slots:
    void emptiesFolderButKeepsIt();
    void linksAreRemovedNotFollowed();
    void folderThatIsALinkIsLeftAlone();
    void emptyPathDoesNothing();
    void linkedMiddleFolderIsLeftAlone();
    void folderOutsideIsLeftAlone();
    void droppedPicturesGoAtOnceAndLater();
    void droppedLinkedFolderIsLeftAlone();
};

// Covers a plain file, a hidden one and a nested folder, because each could survive a removal that
// lists too little.
void DeleteFolderTreeTest::emptiesFolderButKeepsIt()
{
    QTemporaryDir dir;
    const QString image = dir.filePath("result/image");
    Touch(image + "/a.svg");
    Touch(image + "/.hidden");
    Touch(image + "/sub/deeper/b.bmp");
    DeleteFolderTree(image, dir.path());
    QVERIFY(QFileInfo(image).isDir());
    // Without QDir::Hidden a leftover .hidden would go unnoticed and the folder would pass as
    // empty.
    QVERIFY(QDir(image).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

void DeleteFolderTreeTest::linksAreRemovedNotFollowed()
{
    QTemporaryDir dir;
    const QString image = dir.filePath("result/image");
    const QString outside = dir.filePath("outside");
    Touch(outside + "/precious.csp");
    Touch(image + "/a.svg");
    // One link leads to a folder and one to a file: following the first would empty outside,
    // following the second would hit the file itself.
    QVERIFY(QFile::link(outside, image + "/folder-link"));
    QVERIFY(QFile::link(outside + "/precious.csp", image + "/file-link"));
    DeleteFolderTree(image, dir.path());
    QVERIFY(QFile::exists(outside + "/precious.csp"));
    // QDir::System makes the listing include broken links, which would otherwise be missed here.
    QVERIFY(QDir(image).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty());
}

// Here the folder to be emptied is itself the link, so going through it would delete the files of
// outside.
void DeleteFolderTreeTest::folderThatIsALinkIsLeftAlone()
{
    QTemporaryDir dir;
    const QString outside = dir.filePath("outside");
    Touch(outside + "/precious.csp");
    QDir().mkpath(dir.filePath("result"));
    QVERIFY(QFile::link(outside, dir.filePath("result/image")));
    DeleteFolderTree(dir.filePath("result/image"), dir.path());
    QVERIFY(QFile::exists(outside + "/precious.csp"));
}

void DeleteFolderTreeTest::emptyPathDoesNothing()
{
    QTemporaryDir dir;
    Touch(dir.filePath("keep.txt"));
    const QString current = QDir::currentPath();
    // QDir takes an empty path as the current folder. Making the temporary folder current means
    // that such a reading would delete keep.txt, and the old folder is restored before the check.
    QDir::setCurrent(dir.path());
    DeleteFolderTree(QString(), dir.path());
    QDir::setCurrent(current);
    QVERIFY(QFile::exists(dir.filePath("keep.txt")));
}

void DeleteFolderTreeTest::linkedMiddleFolderIsLeftAlone()
{
    QTemporaryDir dir;
    const QString outside = dir.filePath("outside");
    Touch(outside + "/image/precious.csp");
    QVERIFY(QDir().mkpath(dir.filePath("program")));
    QVERIFY(QFile::link(outside, dir.filePath("program/result")));
    // The last part, image, is a real folder; the link sits one level higher, at result. Looking
    // at the last part alone would not reveal that the path leaves program.
    DeleteFolderTree(dir.filePath("program/result/image"), dir.filePath("program"));
    QVERIFY(QFile::exists(outside + "/image/precious.csp"));
}

void DeleteFolderTreeTest::folderOutsideIsLeftAlone()
{
    QTemporaryDir dir;
    Touch(dir.filePath("other/precious.csp"));
    Touch(dir.filePath("program/default.ini"));
    // As text this path begins with the program folder, yet it resolves to its sibling other, so
    // comparing unresolved prefixes would let it pass.
    DeleteFolderTree(dir.filePath("program/../other"), dir.filePath("program"));
    DeleteFolderTree(dir.filePath("program"), dir.filePath("program"));   // only below it
    QVERIFY(QFile::exists(dir.filePath("other/precious.csp")));
    QVERIFY(QFile::exists(dir.filePath("program/default.ini")));
}

// The pictures a folder holds below it, the folder's own sub-folders included.
int FilesBelow(const QString& folder)
{
    int count = 0;
    // The iterator advances in the loop's step, after the count, so each file found adds one and
    // an empty or missing folder gives 0.
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++count;
    return count;
}

void DeleteFolderTreeTest::droppedPicturesGoAtOnceAndLater()
{
    QTemporaryDir dir;
    // DropResultPictures takes no path, so the variable must name the temporary folder before the
    // call.
    qputenv("LUMRA_HOME", dir.path().toUtf8());
    const QString image = dir.filePath("result/image");
    // A set of 200 files gives the later removal some real work.
    for (int i = 0; i < 200; ++i)
        Touch(image + QStringLiteral("/System%1.bmp").arg(i));
    // A set an earlier run moved aside and did not finish removing.
    Touch(dir.filePath("result/image-dropped-1-1/System0.svg"));
    Touch(dir.filePath("result/result.htm"));
    DropResultPictures();
    // At once: an empty picture folder, ready for the new project's pictures.
    QVERIFY(QFileInfo(image).isDir());
    QVERIFY(QDir(image).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // Later: nothing of the old pictures, and nothing else touched.
    const QDir result(dir.filePath("result"));
    // Retries for up to 10 seconds while events are processed, since the removal may still be
    // running. The match is exact: a remaining image-dropped folder, this run's or the earlier
    // one, keeps it failing.
    QTRY_COMPARE_WITH_TIMEOUT(result.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                              (QStringList{QStringLiteral("image"), QStringLiteral("result.htm")}), 10000);
    // The one file left is result.htm: the 200 bitmaps and the leftover System0.svg are gone from
    // the whole temporary folder, not merely moved elsewhere in it.
    QCOMPARE(FilesBelow(dir.path()), 1);
    qunsetenv("LUMRA_HOME");
}

void DeleteFolderTreeTest::droppedLinkedFolderIsLeftAlone()
{
    QTemporaryDir dir;
    qputenv("LUMRA_HOME", dir.path().toUtf8());
    const QString outside = dir.filePath("outside");
    Touch(outside + "/precious.csp");
    QDir().mkpath(dir.filePath("result"));
    QVERIFY(QFile::link(outside, dir.filePath("result/image")));
    DropResultPictures();
    // The link must still be in place as well as its target's file, so moving the link aside would
    // also fail the test.
    QVERIFY(QFileInfo(dir.filePath("result/image")).isSymLink());
    QVERIFY(QFile::exists(outside + "/precious.csp"));
    qunsetenv("LUMRA_HOME");
}

// No test here shows a window, so a core application without a display is enough; its event
// processing still serves the timed wait.
QTEST_GUILESS_MAIN(DeleteFolderTreeTest)
#include "tst_DeleteFolderTree.moc"
