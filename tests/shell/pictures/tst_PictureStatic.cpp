/*
 * Drives CPictureStatic through placing, moving, showing, clicking and hovering inside a plain
 * dialog, with two stand-alone owners that log the calls it makes to them. A picture is
 * constructed with its owner, file and size, placed with CreateAt and then shown, and it loads its
 * image only at that last step. Clicks and tips go through the owner, whose kind decides what a
 * press and a release do. The bitmap written in initTestCase serves the tests that need a readable
 * file.
 */
#include "shell/pictures/BitmapFile.h"
#include "shell/pictures/PictureStatic.h"
#include "shell/pictures/PictureOwners.h"

#include <QTemporaryDir>
#include <QToolTip>
#include <QTest>

class PictureStaticTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void placement();
    void moveKeepsConnectionPoints();
    void showingLoadsThePicture();
    void missingFileLeavesNoImage();
    void controllerPressHidesReleasePicks();
    void indoorPressMarksReleaseApplies();
    void hoverTips_data();
    void hoverTips();

private:
    QTemporaryDir m_dir;
    QString m_picture;
};

namespace {
// Logs popup and pick calls in one list, so their order can be checked, and supplies the tip text
// through description, which hoverTips changes for each row.
struct ControllerOwner : CControlPicListOwner {
    QStringList calls;
    QString description = "Wired remote";
    void HidePopup() override { calls << "hide"; }
    void OnPictureClicked(CPictureStatic* picture) override { calls << QString("picked %1").arg(picture->m_nIndex); }
    QString GetDescriptionText(int) const override { return description; }
};

// Keeps the selection the way an owner of several pictures must: one selected picture, and a list
// of pictures whose frames it can clear.
struct IndoorOwner : CPicListOwner {
    QStringList calls;
    QList<CPictureStatic*> pictures;
    CPictureStatic* selected = nullptr;
    void ClearSelection() override
    {
        // Removes the frame from every listed picture, including the one being pressed, so a
        // picture has to set its own frame after this call or lose it.
        calls << "clear";
        for (CPictureStatic* p : pictures)
            p->SetSelectionFrame(false);
    }
    void SetSelectedPicture(CPictureStatic* picture) override { selected = picture; }
    // Logs -1 if nothing was selected beforehand, so an expected "apply 0" also proves that
    // SetSelectedPicture came first.
    void ApplySelection() override { calls << QString("apply %1").arg(selected ? selected->m_nIndex : -1); }
    QString GetProductName(int) const override { return "Cassette"; }
};
}  // namespace

void PictureStaticTest::initTestCase()
{
    QImage image(64, 48, QImage::Format_RGB888);
    image.fill(QColor(52, 174, 204));
    m_picture = m_dir.filePath("unit.bmp");
    QVERIFY(WriteDIBFile(m_picture, DDBToDIB(image)));
}

void PictureStaticTest::placement()
{
    QWidget dialog;
    ControllerOwner owner;
    auto* picture = new CPictureStatic(&owner, m_picture, 64, 48);
    // The index stays -1 until the creator assigns one.
    QCOMPARE(picture->m_nIndex, -1);
    // The point given is the middle of the left edge, not the top left corner: with height 48, y =
    // 100 gives a top of 100 - 24 = 76 and a bottom of 124. The dialog becomes the parent and so
    // deletes the picture.
    picture->CreateAt(&dialog, 10, 100);
    QCOMPARE(picture->parentWidget(), &dialog);
    // A QRect built from two points includes the second one, hence the - 1 to get 64 x 48.
    QCOMPARE(picture->geometry(), QRect(QPoint(10, 76), QPoint(74 - 1, 124 - 1)));
    QCOMPARE(picture->m_ptLeft, QPoint(10, 100));
    QCOMPARE(picture->m_ptRight, QPoint(74, 100));
    QCOMPARE(picture->m_ptTop, QPoint(42, 76));
    QCOMPARE(picture->m_ptBottom, QPoint(42, 124));
    QVERIFY(picture->isHidden());
}

void PictureStaticTest::moveKeepsConnectionPoints()
{
    QWidget dialog;
    IndoorOwner owner;
    // Half of 21 rounds down to 10, so around y = 60 the picture runs from 50 to 70 and ends up 20
    // high, not 21.
    auto* picture = new CPictureStatic(&owner, m_picture, 30, 21);  // odd height: halves round down
    picture->CreateAt(&dialog, 0, 0);
    picture->MoveTo(50, 60);
    QCOMPARE(picture->geometry(), QRect(50, 50, 30, 20));
    QCOMPARE(picture->m_ptLeft, QPoint(50, 60));
    QCOMPARE(picture->m_ptBottom, QPoint(65, 70));
}

void PictureStaticTest::showingLoadsThePicture()
{
    QWidget dialog;
    ControllerOwner owner;
    auto* picture = new CPictureStatic(&owner, m_picture, 64, 48);
    picture->CreateAt(&dialog, 10, 100);
    QVERIFY(picture->pixmap().isNull());
    // The dialog has to be visible first: Qt sends a child no show event while its parent is
    // hidden. The picture needs its own show call as well, since CreateAt leaves it hidden.
    dialog.show();
    picture->show();
    QCOMPARE(picture->pixmap().size(), QSize(64, 48));
}

void PictureStaticTest::missingFileLeavesNoImage()
{
    QWidget dialog;
    ControllerOwner owner;
    auto* picture = new CPictureStatic(&owner, m_dir.filePath("gone.bmp"), 64, 48);
    picture->CreateAt(&dialog, 10, 100);
    dialog.show();
    picture->show();
    // A missing file is not an error for the caller; the control just stays without an image.
    QVERIFY(picture->pixmap().isNull());
}

void PictureStaticTest::controllerPressHidesReleasePicks()
{
    QWidget dialog;
    ControllerOwner owner;
    auto* picture = new CPictureStatic(&owner, m_picture, 64, 48);
    picture->m_nIndex = 3;
    picture->CreateAt(&dialog, 10, 100);
    dialog.show();
    picture->show();
    // Press and release are sent separately so that the state between them can be checked: the
    // popup is hidden on the press, while the pick waits for the release.
    QTest::mousePress(picture, Qt::LeftButton);
    QCOMPARE(owner.calls, QStringList("hide"));
    QVERIFY(picture->m_bPressed);
    QTest::mouseRelease(picture, Qt::LeftButton);
    QCOMPARE(owner.calls, QStringList({"hide", "picked 3"}));
    QVERIFY(!picture->m_bPressed);
}

void PictureStaticTest::indoorPressMarksReleaseApplies()
{
    QWidget dialog;
    IndoorOwner owner;
    for (int i = 0; i < 2; ++i) {
        auto* picture = new CPictureStatic(&owner, m_picture, 64, 48);
        picture->m_nIndex = i;
        // Left edges at 10 and 90 keep the 64-pixel-wide pictures apart.
        picture->CreateAt(&dialog, 10 + 80 * i, 100);
        owner.pictures << picture;
    }
    dialog.show();
    for (CPictureStatic* p : owner.pictures)
        p->show();
    QTest::mouseClick(owner.pictures[0], Qt::LeftButton);
    QVERIFY(owner.pictures[0]->HasSelectionFrame());
    QTest::mouseClick(owner.pictures[1], Qt::LeftButton);
    QVERIFY(!owner.pictures[0]->HasSelectionFrame());
    QVERIFY(owner.pictures[1]->HasSelectionFrame());
    // Each click logs one clear and one apply, and the second moves the frame from picture 0 to
    // picture 1.
    QCOMPARE(owner.calls, QStringList({"clear", "apply 0", "clear", "apply 1"}));
}

void PictureStaticTest::hoverTips_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("expected");  // empty: no tip
    QTest::newRow("description shown") << 0 << "Wired remote" << "Wired remote";
    QTest::newRow("no index yet: no tip") << -1 << "Wired remote" << "";
    QTest::newRow("empty description: no tip") << 2 << "" << "";
    // Tips can be read as rich text, so the description must be escaped to appear literally.
    QTest::newRow("markup shown as written") << 1 << "<b>A&B</b>" << "&lt;b&gt;A&amp;B&lt;/b&gt;";
}

void PictureStaticTest::hoverTips()
{
    QFETCH(int, index);
    QFETCH(QString, description);
    QFETCH(QString, expected);
    // The tip is shared by the whole application, so one from an earlier row is dismissed first.
    QToolTip::hideText();
    QWidget dialog;
    dialog.resize(200, 200);
    ControllerOwner owner;
    owner.description = description;
    auto* picture = new CPictureStatic(&owner, m_picture, 64, 48);
    picture->m_nIndex = index;
    picture->CreateAt(&dialog, 10, 100);
    dialog.show();
    picture->show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Two different points, so that the second is a move within the picture and not just an
    // arrival on it.
    QTest::mouseMove(picture, QPoint(5, 5));
    QTest::mouseMove(picture, QPoint(20, 20));
    if (expected.isEmpty()) {
        QVERIFY(QToolTip::text().isEmpty());
    } else {
        // Looks for the text within the tip, which allows for wrapping around it, and prints the
        // real tip on failure.
        QVERIFY2(QToolTip::text().contains(expected), qPrintable(QToolTip::text()));
    }
}

QTEST_MAIN(PictureStaticTest)
#include "tst_PictureStatic.moc"
