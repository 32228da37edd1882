// The type picture pop-up: one line per picture name (a missing file gives a blank line), the
// type names as hover tips, a press marks one picture, its release chooses it and closes the
// pop-up; a press beside the pictures only closes it.
#include "selection/PicListDlg.h"

#include "SelectionHome.h"
#include "foundation/FileSystemHelpers.h"
#include "shell/pictures/PictureStatic.h"

#include <QSignalSpy>
#include <QTest>

// Every test fills its own pop-up over a plain page widget that is not shown itself. The home is
// rebuilt around each test because linesOfPictures takes a picture out of it.
class PicListDlgTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_home = std::make_unique<SelectionHome>(); }
    void cleanup() { m_home.reset(); }

    void linesOfPictures()
    {
        m_home->RemovePicture("iu_slim_duct.bmp");
        QWidget page;
        CPicListDlg popup(&page);
        popup.SetPictures({"iu_wall_mounted.bmp", "iu_slim_duct.bmp", "iu_4way_cassette.bmp"},
                          {"Wall Mounted", "Slim Duct", "Four-way Cassette"});
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QCOMPARE(popup.PictureCount(), 3);
        for (int i = 0; i < 3; ++i) {
            CPictureStatic* picture = popup.Picture(i);
            QCOMPARE(picture->m_nIndex, i);
            QCOMPARE(picture->m_szPicturePath, GetBmpFolder() + popup.Names()[i]);
            QVERIFY(picture->isVisible());
            // Lines follow each other without gaps, the blank one included: picture 2 starts at
            // twice the picture height.
            QCOMPARE(picture->geometry().top(), i * CPicListDlg::kPictureHeight);
        }
        QVERIFY(!popup.Picture(0)->pixmap().isNull());
        QVERIFY(popup.Picture(1)->pixmap().isNull());
        QCOMPARE(popup.GetProductName(2), QString("Four-way Cassette"));
        // Index 3 is one past the last of three names and must give an empty string.
        QCOMPARE(popup.GetProductName(3), QString());

        // New pictures replace the old lines.
        QPointer<CPictureStatic> old = popup.Picture(0);
        popup.SetPictures({"iu_multi_wall.bmp"}, {"Multi Wall Mounted"});
        // QPointer turns null once its object is destroyed, so the old line has to be gone when
        // SetPictures returns, not merely scheduled for deletion.
        QVERIFY(!old);
        QCOMPARE(popup.PictureCount(), 1);
        QCOMPARE(popup.Names(), QStringList({"iu_multi_wall.bmp"}));
    }

    void releaseChoosesTheType()
    {
        QWidget page;
        CPicListDlg popup(&page);
        popup.SetPictures({"iu_wall_mounted.bmp", "iu_slim_duct.bmp", "iu_4way_cassette.bmp"}, {"a", "b", "c"});
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QSignalSpy chosen(&popup, &CPicListDlg::typeChosen);

        QTest::mousePress(popup.Picture(0), Qt::LeftButton);
        QVERIFY(popup.Picture(0)->HasSelectionFrame());
        // A second press without a release between moves the frame from picture 0 to picture 2,
        // and nothing is chosen until the button goes up.
        QTest::mousePress(popup.Picture(2), Qt::LeftButton);
        QVERIFY(!popup.Picture(0)->HasSelectionFrame());
        QVERIFY(popup.Picture(2)->HasSelectionFrame());
        QVERIFY(chosen.isEmpty());
        QTest::mouseRelease(popup.Picture(2), Qt::LeftButton);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0][0].toInt(), 2);
        QVERIFY(!popup.isVisible());
    }

    void pressBesideThePicturesCloses()
    {
        QWidget page;
        CPicListDlg popup(&page);
        popup.SetPictures({"iu_wall_mounted.bmp"}, {"a"});
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QSignalSpy chosen(&popup, &CPicListDlg::typeChosen);
        // QTest sends the press straight to the widget it is given, here the pop-up and not a
        // picture.
        QTest::mousePress(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QVERIFY(!popup.isVisible());
        QVERIFY(chosen.isEmpty());
    }

    void sizeFollowsTheLines()
    {
        QWidget page;
        CPicListDlg popup(&page);
        popup.SetPictures({"iu_wall_mounted.bmp", "iu_slim_duct.bmp"}, {"a", "b"});
        const int two = popup.sizeHint().height();
        QVERIFY(two >= 2 * CPicListDlg::kPictureHeight);
        QStringList many;
        for (int i = 0; i < 12; ++i)
            many << "iu_wall_mounted.bmp";
        popup.SetPictures(many, many);
        // More lines than shown at once scroll.
        QVERIFY(popup.sizeHint().height() < 7 * CPicListDlg::kPictureHeight);
        // Together with the check above this bounds the constant: the hint for 12 lines must reach
        // kVisibleLines heights yet stay below 7, so a kVisibleLines of 7 or more cannot pass.
        QVERIFY(popup.sizeHint().height() >= CPicListDlg::kVisibleLines * CPicListDlg::kPictureHeight);
    }

private:
    std::unique_ptr<SelectionHome> m_home;
};

QTEST_MAIN(PicListDlgTest)
#include "tst_PicListDlg.moc"
