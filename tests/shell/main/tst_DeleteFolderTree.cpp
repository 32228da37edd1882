// Emptying the result picture folder when the program ends.
#include "shell/main/DeleteFolderTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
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
};

void DeleteFolderTreeTest::emptiesFolderButKeepsIt()
{
    QTemporaryDir dir;
    const QString image = dir.filePath("result/image");
    Touch(image + "/a.svg");
    Touch(image + "/.hidden");
    Touch(image + "/sub/deeper/b.bmp");
    DeleteFolderTree(image);
    QVERIFY(QFileInfo(image).isDir());
    QVERIFY(QDir(image).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

void DeleteFolderTreeTest::linksAreRemovedNotFollowed()
{
    QTemporaryDir dir;
    const QString image = dir.filePath("result/image");
    const QString outside = dir.filePath("outside");
    Touch(outside + "/precious.csp");
    Touch(image + "/a.svg");
    QVERIFY(QFile::link(outside, image + "/folder-link"));
    QVERIFY(QFile::link(outside + "/precious.csp", image + "/file-link"));
    DeleteFolderTree(image);
    QVERIFY(QFile::exists(outside + "/precious.csp"));
    QVERIFY(QDir(image).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty());
}

void DeleteFolderTreeTest::folderThatIsALinkIsLeftAlone()
{
    QTemporaryDir dir;
    const QString outside = dir.filePath("outside");
    Touch(outside + "/precious.csp");
    QDir().mkpath(dir.filePath("result"));
    QVERIFY(QFile::link(outside, dir.filePath("result/image")));
    DeleteFolderTree(dir.filePath("result/image"));
    QVERIFY(QFile::exists(outside + "/precious.csp"));
}

void DeleteFolderTreeTest::emptyPathDoesNothing()
{
    QTemporaryDir dir;
    Touch(dir.filePath("keep.txt"));
    const QString current = QDir::currentPath();
    QDir::setCurrent(dir.path());
    DeleteFolderTree(QString());
    QDir::setCurrent(current);
    QVERIFY(QFile::exists(dir.filePath("keep.txt")));
}

QTEST_GUILESS_MAIN(DeleteFolderTreeTest)
#include "tst_DeleteFolderTree.moc"
